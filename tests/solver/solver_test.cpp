// The search on hand-laid positions: it finds the one winning move among
// others, proves a dead position lost, and stops when it is cancelled.
#include "solver/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cards/random.h"
#include "engine/table_text.h"
#include "solver/actions.h"
#include "solver/discard_solver.h"
#include "solver/family.h"
#include "solver/line_script.h"
#include "solver/position.h"
#include "solver/screen.h"
#include "solver/search.h"
#include "support/variant_fixture.h"
#include "toolkit/steady_clock.h"

namespace {

class SolverTest : public VariantTest {
protected:
    clSolveResult Search(const clSolveLimits& limits = {}) {
        clSearch search(*game, FamilyTraits(game->DisplayName()), limits, clSteadyClock::Program());
        return search.Run();
    }
};

// Every card on the foundations but the King of Spades, which lies alone
// with every cell and column free: of the moves it has, only the one to its
// foundation wins.
TEST_F(SolverTest, TheOneWinningMoveIsTheLine) {
    Start("FreeCell");
    ClearTable();
    int f = 0;
    for (const char suit : std::string_view("CDHS")) {
        std::string run;
        for (const char rank : std::string_view(suit == 'S' ? "A23456789TJQ" : "A23456789TJQK"))
            run += std::string{rank, suit, ' '};
        Put(game->Foundation(f++), run);
    }
    Put(game->Tableau(3), "KS");
    const std::string table = DescribeTable(*game);

    const clSolveResult result = Search();
    EXPECT_EQ(result.verdict, clVerdict::Won);
    ASSERT_EQ(result.line.size(), 1u);
    EXPECT_EQ(result.line[0], Move(game->Tableau(3), game->Foundation(3)));
    EXPECT_EQ(DescribeTable(*game), table) << "the search left the table elsewhere";
}

// Golf positions with no way to clear the table: nothing plays on a King,
// and the stock's last card helps no more than the waste's.
TEST_F(SolverTest, ADeadPositionIsLost) {
    struct Case {
        const char* waste;
        const char* stock;
    };
    for (const Case& c : {Case{"KS", ""}, Case{"5H", "9D"}, Case{"5H", "TD 4C"}}) {
        SCOPED_TRACE(c.stock);
        Start("Golf");
        ClearTable();
        Put(game->Waste(), c.waste);
        Put(game->Tableau(0), "2C");
        Put(game->Tableau(1), "JH 8S");
        Put(game->Stock(), c.stock);
        const clSolveResult result = Search();
        EXPECT_EQ(result.verdict, clVerdict::Lost);
        EXPECT_TRUE(result.line.empty());
    }
}

// The heap games' own solver proves dead positions lost the same: Golf's
// above, and a Black Hole whose last card has nothing to follow.
TEST_F(SolverTest, TheHeapGamesSolverProvesDeadPositionsLost) {
    struct Case {
        const char* game;
        const char* waste;
        const char* pile0;
        const char* pile1;
        const char* stock;
    };
    const Case cases[] = {
        {"Golf", "KS", "2C", "JH 8S", ""},
        {"Golf", "5H", "2C", "JH 8S", "TD 4C"},
        {"Driving Range", "5H", "2C 4D", "JH 8S", "9D"},
        {"Black Hole", "AS", "3C KD", "", ""},
        {"Black Hole", "AS", "2H 2D", "5C", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.pile0 + " / " + c.pile1);
        Start(c.game);
        ClearTable();
        Put(game->Waste(), c.waste);
        Put(game->Tableau(0), c.pile0);
        Put(game->Tableau(1), c.pile1);
        if (game->Stock()) Put(game->Stock(), c.stock);
        const std::optional<clSolveResult> result = SolveDiscardFamily(*game, {}, {});
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->verdict, clVerdict::Lost);
        EXPECT_TRUE(result->line.empty());
    }
}

TEST_F(SolverTest, ALineThatNeedsTheStockIsFound) {
    Start("Golf");
    ClearTable();
    Put(game->Waste(), "5H");
    Put(game->Tableau(0), "2C 3D");
    Put(game->Stock(), "4S 9D");  // the top card, 9D, is dealt first
    const clSolveResult result = Search();
    ASSERT_EQ(result.verdict, clVerdict::Won);
    EXPECT_EQ(result.line.size(), 4u);  // deal 9D, deal 4S, then 3D and 2C
}

// La Belle Lucie's redeal symbol gives two redeals: after them the search
// has no stock action left that plays, though the stock move on its own
// would still be valid.
TEST_F(SolverTest, TheStockActionsAreOnlyWhatTheClickAllows) {
    Start("La Belle Lucie");
    const clFamilyTraits traits = FamilyTraits(game->DisplayName());
    const clPositionView view(*game, traits);
    const auto stockActions = [&] {
        std::vector<clAction> found;
        for (const clAction& action : PossibleActions(*game, view, traits)) {
            if (action.kind == clAction::clKind::Deal || action.move.type == clMoveType::Stock) {
                found.push_back(action);
            }
        }
        return found;
    };
    for (int redeal = 0; redeal < 2; ++redeal) {
        const std::vector<clAction> actions = stockActions();
        ASSERT_EQ(actions.size(), 1u);
        ASSERT_TRUE(PlayAction(*game, actions.front()).has_value());
    }
    for (const clAction& action : stockActions())
        EXPECT_FALSE(PlayAction(*game, action).has_value());
}

// The solver runs on worker threads while the window plays: solves on two
// threads at once answer as the same solves one after the other do (a state
// the screens shared would show as a different line or node count).
TEST(SolvePositionTest, SolvesOnTwoThreadsAnswerAsOneAfterTheOther) {
    struct clCase {
        const char* name;
        std::int32_t deal;
    };
    const std::vector<clCase> cases{{"Klondike", 1},     {"Fast Fan", 1}, {"La Belle Lucie", 2},
                                    {"Canfield", 1},     {"Golf", 3},     {"Montana", 1},
                                    {"Fourteen Out", 2}, {"FreeCell", 5}};
    const clPlayOptions options{.autoSave = false, .autoPlay = true};
    const clSolveLimits limits{.nodes = 3000, .time = std::chrono::minutes(5)};
    const auto solveAll = [&] {
        std::vector<clSolveResult> results;
        for (const clCase& c : cases)
            results.push_back(SolvePosition(c.name, c.deal, {}, options, limits));
        return results;
    };
    const std::vector<clSolveResult> alone = solveAll();
    std::vector<clSolveResult> first;
    std::vector<clSolveResult> second;
    std::thread one([&] { first = solveAll(); });
    std::thread two([&] { second = solveAll(); });
    one.join();
    two.join();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        for (const std::vector<clSolveResult>* threaded : {&first, &second}) {
            const clSolveResult& result = (*threaded)[i];
            EXPECT_EQ(result.verdict, alone[i].verdict);
            EXPECT_EQ(result.line, alone[i].line);
            EXPECT_EQ(result.nodes, alone[i].nodes);
            EXPECT_EQ(result.bestGuess, alone[i].bestGuess);
        }
    }
}

// La Belle Lucie's deal 8 is won only by redealing: the line redeals as
// the symbol allows (at most twice), and plays to a won round.
TEST(SolvePositionTest, ARedealingFanIsWonWithinItsRedeals) {
    const clPlayOptions options{.autoSave = false};
    const clSolveResult result = SolvePosition("La Belle Lucie", 8, {}, options,
                                               {.nodes = 200'000, .time = std::chrono::minutes(1)});
    ASSERT_EQ(result.verdict, clVerdict::Won);
    const auto redeals = std::count_if(result.line.begin(), result.line.end(),
                                       [](const clMove& m) { return m.type == clMoveType::Stock; });
    EXPECT_GE(redeals, 1);
    EXPECT_LE(redeals, 2);
    EXPECT_TRUE(LineAsScript("La Belle Lucie", 8, {}, options, result.line).has_value());
}

// A search stopped before it tried anything (a hint's deadline on a busy
// machine) still has a move to suggest, whichever solver the game has.
TEST(SolvePositionTest, ACancelledSearchStopsUnknownWithAMoveToSuggest) {
    const std::atomic<bool> cancelled{true};
    const clSolveLimits limits{.time = std::chrono::milliseconds(60'000), .cancel = &cancelled};
    for (const char* game : {"Klondike", "FreeCell", "Golf", "Pyramid"}) {
        SCOPED_TRACE(game);
        const clSolveResult result = SolvePosition(game, 3, {}, {.autoSave = false}, limits);
        EXPECT_NE(result.verdict, clVerdict::Won);
        EXPECT_LT(result.nodes, 200);
        ASSERT_TRUE(result.bestGuess.has_value());
        // The suggestion is a move the rules take on the dealt table.
        clRandom generator;
        const auto screen = PositionScreen(game, 3, {}, {.autoSave = false}, generator);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->ValidateMove(*result.bestGuess) ||
                    result.bestGuess->type == clMoveType::Stock);
    }
}

TEST(SolvePositionTest, ANodeLimitStopsUnknownWithAGuess) {
    const clSolveResult result =
        SolvePosition("Spider", 1, {}, {.autoSave = false}, {.nodes = 500});
    EXPECT_EQ(result.verdict, clVerdict::Unknown);
    EXPECT_LE(result.nodes, 600);
    EXPECT_TRUE(result.bestGuess.has_value());
}

TEST(SolvePositionTest, AnUnknownGameOrRefusedMovesGiveUnknown) {
    EXPECT_EQ(SolvePosition("No Such Game", 1, {}, {}, {}).verdict, clVerdict::Unknown);
    const clMove stray = clMove::CardMove(0, clLocation::Pile(clLocationKind::Tableau, 0, 0),
                                          clLocation::Pile(clLocationKind::Tableau, 1, 0));
    EXPECT_EQ(SolvePosition("FreeCell", 1, std::span(&stray, 1), {}, {}).verdict,
              clVerdict::Unknown);
}

}  // namespace
