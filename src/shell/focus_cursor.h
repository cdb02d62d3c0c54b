#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/solitaire_rules.h"

class QKeyEvent;
class QPainter;
class clAnnouncer;
class clTableView;

// The keyboard's place on the table of a playing screen. The arrow keys move
// it: left and right from pile to pile (row by row, as the piles lie), up and
// down along a pile's face-up cards and on to the row above or below. Enter
// (or Space while it shows) picks up the cards under it as a press would, and
// again drops them on the pile under it through the same validation as a
// mouse drop; a refused drop says why. Escape puts held cards back. It is
// off until one of its keys is used, and a press of the pointer hides it.
// What happens is announced; Ctrl+I announces the score.
class clFocusCursor final : public QObject {
public:
    // `rules` gives the playing screen, or null while there is none.
    clFocusCursor(clTableView& view, clAnnouncer& announcer,
                  std::function<clSolitaireRules*()> rules);

    // A key typed into the window; true when the cursor took it. Keys the
    // cursor leaves alone (Space and Escape while it has nothing to do) keep
    // their meaning in the window.
    bool HandleKey(const QKeyEvent& event);
    void Hide();
    bool IsShown() const { return shown; }
    const clAnnouncer& Announcer() const { return announcer; }

    // The playing screen, and its piles as shown (empty without a screen).
    clSolitaireRules* Rules() const;
    std::vector<clSolitaireRules::clPileFace> Faces() const;
    // Where the cursor stands in Faces(): the pile and the card position
    // (-1 on an empty pile); pile -1 while it is off.
    int PileIndex() const;
    int CardPosition() const;

    // Draws the cursor, and the outline of held cards, on the table view.
    void Paint(QPainter& painter) const;

    // After every deal, move and undo: a new move is announced.
    void PositionMaybeChanged();
    // A round ended with this score.
    void RoundOver(bool gameOver, std::int32_t score, std::int32_t round);
    // "Score 120, goal 500, time bonus 350, round 1".
    QString ScoreText() const;

private:
    using clFaces = std::vector<clSolitaireRules::clPileFace>;
    void Show(const clFaces& faces);
    void Step(int key, const clFaces& faces);
    void Act(const clFaces& faces);
    void Drop(const clFaces& faces);
    void Cancel();
    // Keeps the cursor on a pile that exists and a face-up card of it.
    void Settle(const clFaces& faces);
    int IndexOf(const clFaces& faces, const clPile* wanted) const;
    // The piles in reading order, row by row.
    std::vector<std::vector<int>> Rows(const clFaces& faces) const;
    QString Describe(const clFaces& faces) const;
    QString DescribeMove(const clMove& move) const;
    QString HeldText(const clFaces& faces) const;
    void Moved(const clFaces& faces);
    void ScrollIntoView(const clFaces& faces);
    void Say(const QString& text);
    void Update();

    clTableView& view;
    clAnnouncer& announcer;
    std::function<clSolitaireRules*()> rulesOf;
    bool shown = false;
    const void* screen = nullptr;
    const clPile* pile = nullptr;
    int card = -1;

    // The position the last announcement knew of.
    struct clSeen {
        const void* screen = nullptr;
        std::int32_t deal = 0;
        std::int32_t round = 0;
        std::size_t moves = 0;
        std::size_t parts = 0;
        friend bool operator==(const clSeen&, const clSeen&) = default;
    };
    clSeen seen;
};
