#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <memory>

#include "cards/random.h"
#include "engine/solitaire_rules.h"
#include "engine/table_script.h"
#include "engine/table_snapshot.h"
#include "solver/actions.h"
#include "solver/discard_solver.h"
#include "solver/family.h"
#include "solver/freecell_solver.h"
#include "solver/line_script.h"
#include "solver/position.h"
#include "solver/screen.h"
#include "solver/search.h"
#include "toolkit/steady_clock.h"
#include "variants/registry.h"

namespace {

// Solvers of a family of their own, tried before the general search: each
// answers for the games it models and gives nothing for the others.
using clFamilySolver = std::optional<clSolveResult> (*)(clSolitaireRules& game,
                                                        const clPlayOptions& options,
                                                        const clSolveLimits& limits);
constexpr std::array<clFamilySolver, 2> kFamilySolvers{SolveFreeCellFamily, SolveDiscardFamily};

// A family solver that gives nothing may have spent part of the limits:
// the general search has what is left.
clSolveResult FamilyOrGeneral(clSolitaireRules& game, const clPlayOptions& options,
                              const clSolveLimits& limits) {
    const std::uint32_t start = clSteadyClock::Program().TickCount();
    for (const clFamilySolver solve : kFamilySolvers) {
        if (std::optional<clSolveResult> result = solve(game, options, limits)) return *result;
    }
    clSolveLimits rest = limits;
    const std::chrono::milliseconds spent(clSteadyClock::Program().TickCount() - start);
    rest.time = std::max(limits.time - spent, std::chrono::milliseconds(1));
    clSearch search(game, FamilyTraits(game.DisplayName()), rest, clSteadyClock::Program());
    return search.Run();
}

// Whether the record at `at` of the history is `move`, and the last one.
bool Recorded(const clSolitaireRules& game, std::size_t at, const clMove& move) {
    return game.History().Position() == at + 1 && game.History().At(at) == move;
}

// Plays each record as the player made it (a move through the rules, or a
// click on the stock). False when one cannot be made so.
bool ReplayRecords(clSolitaireRules& game, std::span<const clMove> played) {
    clTableSnapshot before;
    for (const clMove& move : played) {
        if (game.RoundEnded()) return false;
        const std::size_t at = game.History().Position();
        game.SaveSnapshot(before);
        const bool stock = move.type == clMoveType::Stock;
        if (game.ValidateMove(move) && game.CommitPlayedMove(move, stock) &&
            Recorded(game, at, move)) {
            continue;
        }
        game.RestoreSnapshot(before);
        clPile* pile = DealPile(game);
        if (pile == nullptr) return false;
        game.PressPile(*pile, pile->TopIndex());
        game.ReleasePick();
        if (!Recorded(game, at, move)) return false;
    }
    return true;
}

// Plays the records on the fresh deal as the player made them, so that the
// screen's score is the one they earned: a round is won by its goal, and
// the points of the moves already made count towards it. Automatic play is
// off on the way: what it made is in the records already.
bool ReplayScored(clSolitaireRules& game, std::span<const clMove> played,
                  const clPlayOptions& options) {
    clPlayOptions manual = options;
    manual.autoPlay = false;
    game.SetOptions(manual);
    const bool made = ReplayRecords(game, played);
    game.SetOptions(options);
    return made;
}

// A move to suggest when the search gave none (it was stopped before it
// played one): the first the rules allow on the position, the way the
// family orders them. Nothing when no move is left.
std::optional<clMove> FirstMove(std::string_view displayName, std::int32_t deal,
                                std::span<const clMove> played, const clPlayOptions& options) {
    clRandom generator;
    const std::unique_ptr<clSolitaireRules> game =
        PositionScreen(displayName, deal, played, options, generator);
    if (!game || game->RoundEnded()) return std::nullopt;
    const clFamilyTraits traits = FamilyTraits(game->DisplayName());
    const clPositionView view(*game, traits);
    clTableSnapshot position;
    game->SaveSnapshot(position);
    for (const clAction& action : PossibleActions(*game, view, traits)) {
        if (std::optional<clMove> record = PlayAction(*game, action)) return record;
        game->RestoreSnapshot(position);
    }
    return std::nullopt;
}

}  // namespace

const char* VerdictName(clVerdict verdict) {
    switch (verdict) {
        case clVerdict::Won:
            return "won";
        case clVerdict::Lost:
            return "lost";
        case clVerdict::Unknown:
            break;
    }
    return "unknown";
}

std::unique_ptr<clSolitaireRules> PositionScreen(std::string_view displayName, std::int32_t deal,
                                                 std::span<const clMove> played,
                                                 const clPlayOptions& options,
                                                 clRandom& generator) {
    std::unique_ptr<clSolitaireType> screen = CreateVariant(displayName);
    auto* game = dynamic_cast<clSolitaireRules*>(screen.get());
    if (game == nullptr || deal <= 0 || played.size() > clHistory::kCapacity) return nullptr;
    screen.release();
    std::unique_ptr<clSolitaireRules> owned(game);
    game->SetGenerator(generator);
    clPlayOptions own = options;
    own.promptBeforeResign = false;
    own.autoSave = false;
    game->SetOptions(own);
    game->StartRound(deal);
    if (played.empty()) return owned;
    clTableSnapshot dealt;
    game->SaveSnapshot(dealt);
    if (ReplayScored(*game, played, own)) return owned;
    // Records the commit path does not make again (a history from an older
    // program): the table rebuilt from them, without their points.
    game->RestoreSnapshot(dealt);
    game->History().Clear();
    for (const clMove& move : played) {
        if (!game->History().Push(move)) return nullptr;
    }
    if (!game->CheckedRebuild()) return nullptr;
    return owned;
}

clSolveResult SolvePosition(std::string_view displayName, std::int32_t deal,
                            std::span<const clMove> played, const clPlayOptions& options,
                            const clSolveLimits& limits) {
    const std::uint32_t start = clSteadyClock::Program().TickCount();
    clRandom generator;
    clSolveResult result;
    const std::unique_ptr<clSolitaireRules> game =
        PositionScreen(displayName, deal, played, options, generator);
    if (game) result = FamilyOrGeneral(*game, options, limits);
    // A line is Won only when it replays to a won round on a fresh screen.
    if (result.verdict == clVerdict::Won &&
        !LineAsScript(displayName, deal, played, options, result.line)) {
        result.verdict = clVerdict::Unknown;
        result.line.clear();
    }
    // A search stopped at once (a hint's deadline on a busy machine) still
    // has a move to show.
    if (result.verdict != clVerdict::Won && !result.bestGuess)
        result.bestGuess = FirstMove(displayName, deal, played, options);
    const std::uint32_t elapsed = clSteadyClock::Program().TickCount() - start;
    result.elapsed = std::chrono::milliseconds(elapsed);
    return result;
}
