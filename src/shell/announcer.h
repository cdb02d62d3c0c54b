#pragma once

#include <QString>

class QLabel;
class QWidget;

// Speaks to the player's screen reader: what the game says (a move, a
// refusal, the score) becomes the text of a label that assistive technology
// watches (its name changes, and the table's description with it), without
// taking a place in the window's layout.
class clAnnouncer final {
public:
    // The label is made a child of `window`; the table's description follows
    // every announcement.
    clAnnouncer(QWidget* window, QWidget* table);

    void Announce(const QString& text);
    // The last announcement, for the table's accessible description.
    const QString& Last() const { return last; }
    QLabel* Label() const { return label; }

private:
    QLabel* label;
    QWidget* table;
    QString last;
};
