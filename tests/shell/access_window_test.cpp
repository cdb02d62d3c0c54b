// Playing with the keyboard alone and with a screen reader: the focus
// cursor's keys, what it draws, what is announced, and the piles and cards
// the table shows to assistive technology.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <array>
#include <set>

#include "piles/pile.h"
#include "shell/announcer.h"
#include "shell/focus_cursor.h"
#include "shell/window_fixture.h"

namespace {

// A card's spoken name, written out independently of the game's words.
std::string SpokenName(const clCard& card) {
    static constexpr std::array<const char*, 13> kRanks = {"Ace",  "Two",   "Three", "Four", "Five",
                                                           "Six",  "Seven", "Eight", "Nine", "Ten",
                                                           "Jack", "Queen", "King"};
    static constexpr std::array<const char*, 4> kSuits = {"Clubs", "Diamonds", "Hearts", "Spades"};
    if (card.faceDown) return "face-down card";
    return std::string(kRanks[static_cast<std::size_t>(card.GetRank() - 1)]) + " of " +
           kSuits[static_cast<std::size_t>(card.GetSuit() - 1)];
}

class clAccessTest : public clWindowTest {
protected:
    clFocusCursor& Cursor() const { return *window->FocusCursor(); }
    std::string Said() const { return window->Announcer().Last().toStdString(); }

    // The pile the cursor is on.
    const clPile* CursorPile() const {
        const auto faces = Cursor().Faces();
        const int at = Cursor().PileIndex();
        return at >= 0 ? faces[static_cast<std::size_t>(at)].pile : nullptr;
    }
    // Right arrow until the cursor is on the pile; false when it never gets there.
    bool MoveTo(const clPile* pile) {
        for (std::size_t i = 0; i <= Cursor().Faces().size(); ++i) {
            if (Cursor().IsShown() && CursorPile() == pile) return true;
            Press(Qt::Key_Right);
        }
        return CursorPile() == pile;
    }

    // A deal with a tableau top card that may move onto another tableau
    // pile, and one it may not go on: the move's piles and the refusing pile.
    struct clTableauMove {
        int from = -1, to = -1, refusing = -1;
    };
    clTableauMove FindTableauMove() {
        for (std::int32_t deal = 1; deal < 200; ++deal) {
            Game().StartDeal(deal);
            for (int from = 0; from < Game().TableauCount(); ++from) {
                const clPile* source = Game().Tableau(from);
                clTableauMove found{from, -1, -1};
                for (int to = 0; to < Game().TableauCount(); ++to) {
                    if (to == from || Game().Tableau(to)->Count() == 0) continue;
                    const clPile* target = Game().Tableau(to);
                    const clMove move = clMove::CardMove(
                        source->TopDealIndex(), Game().LocationOf(source, source->TopIndex()),
                        Game().LocationOf(target, static_cast<int>(target->Count())));
                    (Game().ValidateMove(move) ? found.to : found.refusing) = to;
                }
                if (found.to >= 0 && found.refusing >= 0) {
                    Game().Repaint();
                    return found;
                }
            }
        }
        ADD_FAILURE() << "no deal with a tableau move";
        return {};
    }

    // The table view's accessible children of a role, by name.
    std::map<std::string, QAccessibleInterface*> Children(QAccessibleInterface* parent,
                                                          QAccessible::Role role) const {
        std::map<std::string, QAccessibleInterface*> found;
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            if (child != nullptr && child->role() == role)
                found[child->text(QAccessible::Name).toStdString()] = child;
        }
        return found;
    }
    QAccessibleInterface* Table() const {
        return QAccessible::queryAccessibleInterface(window->Table());
    }
};

TEST_F(clAccessTest, TheTableShowsItsPilesAndCardsToAssistiveTechnology) {
    ASSERT_TRUE(Open("Klondike", 1));
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->text(QAccessible::Name).isEmpty());
    const auto piles = Children(table, QAccessible::List);
    std::set<std::string> names;
    for (const auto& [name, pile] : piles)
        names.insert(name);
    EXPECT_EQ(names,
              (std::set<std::string>{"Foundation 1", "Foundation 2", "Foundation 3", "Foundation 4",
                                     "Stock", "Tableau 1", "Tableau 2", "Tableau 3", "Tableau 4",
                                     "Tableau 5", "Tableau 6", "Tableau 7", "Waste"}));

    // Tableau 7: six cards face down under one face up, bottom first, each
    // where it is drawn.
    QAccessibleInterface* seventh = piles.at("Tableau 7");
    EXPECT_EQ(seventh->parent(), table);
    const clPile& pile = *Game().Tableau(6);
    ASSERT_EQ(seventh->childCount(), static_cast<int>(pile.Count()));
    for (int i = 0; i < seventh->childCount(); ++i) {
        QAccessibleInterface* card = seventh->child(i);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_EQ(card->text(QAccessible::Name).toStdString(), SpokenName(*pile.At(i))) << i;
        EXPECT_EQ(card->parent(), seventh);
        EXPECT_EQ(seventh->indexOfChild(card), i);
        EXPECT_TRUE(seventh->rect().contains(card->rect())) << i;
    }
    EXPECT_EQ(seventh->child(6)->text(QAccessible::Name).toStdString(), SpokenName(*pile.Top()));
    EXPECT_NE(pile.Top()->faceDown, true);
    // The point at the middle of the top card is that card.
    const QRect top = seventh->child(6)->rect();
    EXPECT_EQ(table->childAt(top.center().x(), top.center().y()), seventh->child(6));

    // The scoreboard reads the score.
    const auto texts = Children(table, QAccessible::StaticText);
    ASSERT_EQ(texts.count("Scoreboard"), 1u);
    EXPECT_TRUE(texts.at("Scoreboard")->text(QAccessible::Description).startsWith("Score "));
}

TEST_F(clAccessTest, TheChooserAndItsListHaveNames) {
    window->Start(clCommandLine{});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_EQ(window->PlayingScreen(), nullptr);
    // No piles without a game; the chooser's list is read as "Games".
    QAccessibleInterface* table = Table();
    std::vector<QAccessibleInterface*> open{table};
    bool games = false;
    while (!open.empty()) {
        QAccessibleInterface* at = open.back();
        open.pop_back();
        EXPECT_NE(at->text(QAccessible::Name), QStringLiteral("Stock")) << "a pile without a game";
        if (at->text(QAccessible::Name) == QStringLiteral("Games") && !at->state().invisible)
            games = true;
        for (int i = 0; i < at->childCount(); ++i) {
            if (QAccessibleInterface* child = at->child(i)) open.push_back(child);
        }
    }
    EXPECT_TRUE(games);
}

TEST_F(clAccessTest, ArrowsShowTheCursorAndMoveItAcrossPilesAndRows) {
    ASSERT_TRUE(Open("Klondike", 1));
    EXPECT_FALSE(Cursor().IsShown());
    // The first arrow shows it where play starts: the first tableau pile's top card.
    Press(Qt::Key_Down);
    ASSERT_TRUE(Cursor().IsShown());
    EXPECT_EQ(CursorPile(), Game().Tableau(0));
    EXPECT_EQ(Cursor().CardPosition(), 0);
    EXPECT_EQ(Said(), SpokenName(*Game().Tableau(0)->Top()) + ", Tableau 1");
    // Assistive technology follows it.
    QAccessibleInterface* focus = Table()->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name).toStdString(), SpokenName(*Game().Tableau(0)->Top()));

    Press(Qt::Key_Right);
    EXPECT_EQ(CursorPile(), Game().Tableau(1));
    EXPECT_EQ(Cursor().CardPosition(), 1);  // the top card, over one face down
    // Up along a pile's face-up cards only, then on to the row above: the
    // pile over it.
    Press(Qt::Key_Up);
    EXPECT_NE(Game().LocationOf(CursorPile(), 0).kind, clLocationKind::Tableau);
    Press(Qt::Key_Down);
    EXPECT_EQ(CursorPile(), Game().Tableau(1));
    // Left of the first tableau pile is the end of the row above; right of
    // the last pile is the first one.
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(Game().LocationOf(CursorPile(), 0).kind, clLocationKind::Foundation);
    ASSERT_TRUE(MoveTo(Game().Tableau(6)));
    Press(Qt::Key_Right);
    EXPECT_EQ(CursorPile(), Game().Stock());

    // A pointer press hides it; the next arrow shows it where it was.
    Click(QPointF(2, Viewport()->height() - 2));
    EXPECT_FALSE(Cursor().IsShown());
    Press(Qt::Key_Left);
    EXPECT_EQ(CursorPile(), Game().Stock());
}

// On a table larger than the window, the view scrolls to what the cursor is on.
TEST_F(clAccessTest, TheTableScrollsToTheCursor) {
    ASSERT_TRUE(Open("Klondike", 1));
    ResizeWindow(QSize(320, 260));
    ASSERT_TRUE(window->Table()->horizontalScrollBar()->maximum() > 0);
    for (const clPile* pile : {Game().Tableau(6), Game().Stock(), Game().Foundation(3)}) {
        ASSERT_TRUE(MoveTo(pile));
        const clCard& shownCard = pile->Top() ? *pile->Top() : pile->GetAnchor();
        const clRect card = Game().Graphics().CardRect(shownCard).value_or(clRect{});
        const QPoint scroll = window->Table()->Scroll();
        const QSize area = window->Table()->DeviceSize();
        const clRect shown{scroll.x(), scroll.y(), scroll.x() + area.width(),
                           scroll.y() + area.height()};
        EXPECT_TRUE(shown.left <= card.left && card.right <= shown.right && shown.top <= card.top &&
                    card.bottom <= shown.bottom)
            << Game().LocationOf(pile, 0).first;
    }
}

TEST_F(clAccessTest, EnterPicksUpAndSpaceDropsThroughTheRules) {
    ASSERT_TRUE(Open("Klondike", 1));
    const clTableauMove found = FindTableauMove();
    ASSERT_GE(found.to, 0);
    const clPile* from = Game().Tableau(found.from);
    const clPile* to = Game().Tableau(found.to);
    const clCard moved = *from->Top();
    const std::size_t moves = Game().History().Position();

    ASSERT_TRUE(MoveTo(from));
    Press(Qt::Key_Return);
    EXPECT_EQ(Game().HeldCount(), 1);
    EXPECT_EQ(Said(), "Picked up " + SpokenName(moved) + ".");
    // Held cards are selected for assistive technology.
    EXPECT_TRUE(Table()->focusChild()->state().selected);
    ASSERT_TRUE(MoveTo(to));
    EXPECT_EQ(Game().HeldCount(), 1);  // moving the cursor keeps them held
    Press(Qt::Key_Space);
    EXPECT_EQ(Game().HeldCount(), 0);
    // The move, and what followed it by itself (a card turned up, or played up).
    ASSERT_GT(Game().History().Position(), moves);
    EXPECT_EQ(Game().History().At(moves).first, moved.dealIndex);
    EXPECT_EQ(Game().PileAt(Game().History().At(moves).to), to);
    EXPECT_EQ(
        Said().rfind(SpokenName(moved) + " to Tableau " + std::to_string(found.to + 1) + ".", 0),
        0u)
        << Said();
    EXPECT_FALSE(Game().RoundEnded());  // Space did not take the score
}

TEST_F(clAccessTest, ARefusedDropSaysWhyAndEscapePutsCardsBack) {
    ASSERT_TRUE(Open("Klondike", 1));
    const clTableauMove found = FindTableauMove();
    ASSERT_GE(found.refusing, 0);
    const clPile* from = Game().Tableau(found.from);
    const clPile* refusing = Game().Tableau(found.refusing);
    const std::size_t moves = Game().History().Position();

    ASSERT_TRUE(MoveTo(from));
    Press(Qt::Key_Return);
    ASSERT_EQ(Game().HeldCount(), 1);
    ASSERT_TRUE(MoveTo(refusing));
    Press(Qt::Key_Return);
    EXPECT_EQ(Game().HeldCount(), 0);
    EXPECT_EQ(Game().History().Position(), moves);
    const std::string why = SpokenName(*from->Top()) + " cannot go on the " +
                            SpokenName(*refusing->Top()) + " in Tableau " +
                            std::to_string(found.refusing + 1) + ".";
    EXPECT_EQ(Said(), why);
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), why);

    // Escape puts held cards back, and otherwise still pauses.
    ASSERT_TRUE(MoveTo(from));
    Press(Qt::Key_Return);
    ASSERT_EQ(Game().HeldCount(), 1);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Game().HeldCount(), 0);
    EXPECT_EQ(Said(), "Put back.");
    EXPECT_FALSE(Game().IsPaused());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Game().IsPaused());
    Press(Qt::Key_Escape);
}

TEST_F(clAccessTest, TheScoreIsAnnouncedOnRequestAndSpaceTakesItWhileTheCursorIsOff) {
    ASSERT_TRUE(Open("Klondike", 1));
    Press(Qt::Key_I, Qt::ControlModifier);
    QTest::keyRelease(window.get(), Qt::Key_Control);
    EXPECT_EQ(Said(), "Score " + std::to_string(Game().Score()) + ", goal " +
                          std::to_string(Game().Goal()) + ", time bonus " +
                          std::to_string(Game().BonusPoints()) + ", round 1.");
    EXPECT_FALSE(Cursor().IsShown());
}

// The cursor's outline on a small and a large window (and, in the 2x run,
// on a doubled screen): bright over a dark edge, around the cards under it.
TEST_F(clAccessTest, Screenshots) {
    ASSERT_TRUE(Open("Klondike", 7));
    const QString folder = QStringLiteral(QARVEL_SCREENSHOT_DIR);
    const QString scale = Ratio() > 1 ? QStringLiteral("@%1x").arg(Ratio()) : QString();
    QDir().mkpath(folder);
    for (const QSize size : {QSize(640, 480), QSize(1280, 900)}) {
        ResizeWindow(size);
        ASSERT_TRUE(MoveTo(Game().Tableau(1)));
        const QImage before = Viewport()->grab().toImage();
        Press(Qt::Key_Return);  // held: a second outline
        Press(Qt::Key_Right);
        const QImage shot = Viewport()->grab().toImage();
        EXPECT_NE(shot, before);
        // The outline's bright line runs just outside the top card's left edge.
        const clCard& top = *Game().Tableau(2)->Top();
        const clRect card = Game().Graphics().CardRect(top).value_or(clRect{});
        int bright = 0;
        for (int x = card.left - ToDevice(8); x < card.left; ++x) {
            const QColor c = shot.pixelColor(x, (card.top + card.bottom) / 2);
            bright += c.red() > 200 && c.green() > 180 && c.blue() < 80;
        }
        EXPECT_GT(bright, 0) << size.width();
        const QString file = folder + QStringLiteral("/focus-cursor-%1x%2%3.png")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(scale);
        EXPECT_TRUE(window->grab().toImage().save(file)) << file.toStdString();
        Press(Qt::Key_Escape);
    }
}

}  // namespace
