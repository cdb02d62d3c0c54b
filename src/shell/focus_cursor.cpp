#include "shell/focus_cursor.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/deck.h"
#include "shell/announcer.h"
#include "shell/table_accessible.h"
#include "shell/table_names.h"
#include "shell/table_view.h"
#include "toolkit/qt_translate.h"

namespace {

// The most records one announcement reads: a key's move with what the game
// played after it by itself.
constexpr std::size_t kMostMovesSaid = 12;

// Where a pile sits: its own outline, or its bottom card when it has none.
clRect Home(const clSolitaireRules::clPileFace& face) {
    if (!face.place.IsEmpty() || face.cards.empty()) return face.place;
    return face.cards.front().rect;
}

// The cards from `position` up, or the pile's place when it is empty.
clRect Outline(const clSolitaireRules::clPileFace& face, int position) {
    if (position < 0 || face.cards.empty()) return Home(face);
    clRect rect;
    for (std::size_t i = static_cast<std::size_t>(position); i < face.cards.size(); ++i)
        rect = rect.IsEmpty() ? face.cards[i].rect : rect.Union(face.cards[i].rect);
    return rect.IsEmpty() ? Home(face) : rect;
}

int CentreX(const clRect& r) {
    return (r.left + r.right) / 2;
}

}  // namespace

clFocusCursor::clFocusCursor(clTableView& view, clAnnouncer& announcer,
                             std::function<clSolitaireRules*()> rules)
    : QObject(&view), view(view), announcer(announcer), rulesOf(std::move(rules)) {
    setObjectName(QStringLiteral("qarvel_focus_cursor"));
}

clSolitaireRules* clFocusCursor::Rules() const {
    clSolitaireRules* rules = rulesOf ? rulesOf() : nullptr;
    return rules != nullptr && rules->DealNumber() > 0 ? rules : nullptr;
}

std::vector<clSolitaireRules::clPileFace> clFocusCursor::Faces() const {
    const clSolitaireRules* rules = Rules();
    return rules != nullptr ? rules->PileFaces() : clFaces{};
}

int clFocusCursor::IndexOf(const clFaces& faces, const clPile* wanted) const {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].pile == wanted) return static_cast<int>(i);
    }
    return -1;
}

int clFocusCursor::PileIndex() const {
    if (!shown || Rules() != screen) return -1;
    return IndexOf(Faces(), pile);
}

int clFocusCursor::CardPosition() const {
    return PileIndex() < 0 ? -1 : card;
}

void clFocusCursor::Settle(const clFaces& faces) {
    if (faces.empty()) {
        pile = nullptr;
        card = -1;
        return;
    }
    int at = IndexOf(faces, pile);
    if (at < 0) {
        // A new screen or game: the first tableau pile, else the first pile.
        const auto first = std::ranges::find_if(
            faces, [](const auto& face) { return face.kind == clLocationKind::Tableau; });
        at = first != faces.end() ? static_cast<int>(first - faces.begin()) : 0;
        card = -1;
    }
    const auto& face = faces[static_cast<std::size_t>(at)];
    pile = face.pile;
    const int top = static_cast<int>(face.cards.size()) - 1;
    if (top < 0) {
        card = -1;
        return;
    }
    if (card < 0 || card > top) card = top;
    while (card < top && face.cards[static_cast<std::size_t>(card)].faceDown)
        ++card;
}

std::vector<std::vector<int>> clFocusCursor::Rows(const clFaces& faces) const {
    std::vector<int> order(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i)
        order[i] = static_cast<int>(i);
    const auto home = [&faces](int i) { return Home(faces[static_cast<std::size_t>(i)]); };
    std::ranges::stable_sort(order, [&](int a, int b) { return home(a).top < home(b).top; });
    // A pile starts a new row when it lies more than half a card below the
    // row's first pile.
    std::vector<std::vector<int>> rows;
    for (const int i : order) {
        const clRect r = home(i);
        if (rows.empty() || r.top - home(rows.back().front()).top > r.Height() / 2)
            rows.emplace_back();
        rows.back().push_back(i);
    }
    for (auto& row : rows)
        std::ranges::stable_sort(row, [&](int a, int b) { return home(a).left < home(b).left; });
    return rows;
}

bool clFocusCursor::HandleKey(const QKeyEvent& event) {
    clSolitaireRules* rules = Rules();
    if (rules == nullptr || rules->IsPaused() || rules->RoundEnded()) return false;
    if (rules != screen) {
        screen = rules;
        shown = false;
        pile = nullptr;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_I && modifiers == Qt::ControlModifier) {
        Say(ScoreText());
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const clFaces faces = Faces();
            if (!shown) {
                Show(faces);
            } else {
                Step(event.key(), faces);
            }
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            if (!shown && event.key() == Qt::Key_Space) return false;  // Take Score
            const clFaces faces = Faces();
            if (!shown) {
                Show(faces);
            } else {
                Act(faces);
            }
            return true;
        }
        case Qt::Key_Escape:
            if (rules->HeldCount() == 0) return false;  // Pause
            Cancel();
            return true;
        default:
            return false;
    }
}

void clFocusCursor::Show(const clFaces& faces) {
    if (faces.empty()) return;
    shown = true;
    Settle(faces);
    Moved(faces);
}

void clFocusCursor::Hide() {
    if (!shown) return;
    shown = false;
    Update();
}

void clFocusCursor::Step(int key, const clFaces& faces) {
    Settle(faces);
    const int at = IndexOf(faces, pile);
    if (at < 0) return;
    const auto& face = faces[static_cast<std::size_t>(at)];
    const int top = static_cast<int>(face.cards.size()) - 1;
    // Along the pile's face-up cards first.
    if (key == Qt::Key_Up && card > 0 && !face.cards[static_cast<std::size_t>(card - 1)].faceDown) {
        --card;
        Moved(faces);
        return;
    }
    if (key == Qt::Key_Down && card >= 0 && card < top) {
        ++card;
        Moved(faces);
        return;
    }
    const std::vector<std::vector<int>> rows = Rows(faces);
    std::size_t row = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (std::ranges::find(rows[r], at) != rows[r].end()) row = r;
    }
    int next = at;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Reading order, wrapping round from the last pile to the first.
        std::vector<int> order;
        for (const auto& r : rows)
            order.insert(order.end(), r.begin(), r.end());
        const auto it = std::ranges::find(order, at);
        const auto i = static_cast<std::size_t>(it - order.begin());
        const std::size_t n = order.size();
        next = order[key == Qt::Key_Right ? (i + 1) % n : (i + n - 1) % n];
    } else {
        const bool up = key == Qt::Key_Up;
        if ((up && row == 0) || (!up && row + 1 >= rows.size())) return;
        const auto& target = rows[up ? row - 1 : row + 1];
        const int x = CentreX(Home(face));
        next = *std::ranges::min_element(target, [&](int a, int b) {
            return std::abs(CentreX(Home(faces[static_cast<std::size_t>(a)])) - x) <
                   std::abs(CentreX(Home(faces[static_cast<std::size_t>(b)])) - x);
        });
    }
    pile = faces[static_cast<std::size_t>(next)].pile;
    card = -1;  // the pile's top card
    Settle(faces);
    Moved(faces);
}

void clFocusCursor::Act(const clFaces& faces) {
    clSolitaireRules* rules = Rules();
    Settle(faces);
    if (rules == nullptr || pile == nullptr) return;
    if (rules->HeldCount() > 0) {
        Drop(faces);
        return;
    }
    const std::size_t moves = rules->History().Position();
    const int selected = rules->SelectionCount();
    const bool held = rules->KeyPick(pile, std::max(card, 0));
    const clFaces now = Faces();
    Settle(now);
    Update();
    if (held) {
        Say(Tr("clFocusCursor", "Picked up %1.").arg(HeldText(now)));
    } else if (rules->History().Position() != moves || rules->SelectionCount() != selected ||
               rules->RoundEnded()) {
        // A move (announced as every move is) or a selection.
        if (rules->SelectionCount() > selected)
            Say(Tr("clFocusCursor", "Selected %1.").arg(Describe(now)));
    } else {
        const int at = IndexOf(faces, pile);
        const auto& face = faces[static_cast<std::size_t>(at)];
        if (face.cards.empty()) {
            Say(Tr("clFocusCursor", "%1 is empty.").arg(PileName(face)));
        } else {
            Say(Tr("clFocusCursor", "%1 cannot be picked up.").arg(Describe(faces)));
        }
    }
}

QString clFocusCursor::HeldText(const clFaces& faces) const {
    const clSolitaireRules* rules = Rules();
    if (rules == nullptr || rules->HeldCount() == 0) return {};
    const int at = IndexOf(faces, rules->HeldFrom());
    if (at < 0) return {};
    const auto& face = faces[static_cast<std::size_t>(at)];
    const int count = rules->HeldCount();
    const int bottom = static_cast<int>(face.cards.size()) - count;
    if (bottom < 0) return {};
    const QString name = CardName(face.cards[static_cast<std::size_t>(bottom)].value);
    if (count == 1) return name;
    //: Cards picked up: the lowest card's name and how many there are.
    return Tr("clFocusCursor", "%1 and %2 more cards").arg(name).arg(count - 1);
}

void clFocusCursor::Drop(const clFaces& faces) {
    clSolitaireRules* rules = Rules();
    if (rules->HeldFrom() == pile) {
        Cancel();
        return;
    }
    const QString held = HeldText(faces);
    const auto& target = faces[static_cast<std::size_t>(IndexOf(faces, pile))];
    if (rules->KeyDrop(pile)) {
        Settle(Faces());
        Update();
        return;  // announced as every move is
    }
    Update();
    QString why;
    if (!target.receives) {
        why = Tr("clFocusCursor", "%1 takes no cards.").arg(PileName(target));
    } else if (target.cards.empty()) {
        //: A refused drop: the cards, then the empty pile ("the Seven of Hearts
        //: cannot go on the empty Foundation 1").
        why = Tr("clFocusCursor", "%1 cannot go on the empty %2.").arg(held, PileName(target));
    } else {
        //: A refused drop: the cards, the card they were dropped on, its pile.
        why = Tr("clFocusCursor", "%1 cannot go on the %2 in %3.")
                  .arg(held, CardName(target.cards.back().value, target.cards.back().faceDown),
                       PileName(target));
    }
    if (rules->Host() != nullptr) rules->Host()->ShowStatus(why.toStdString());
    Say(why);
}

void clFocusCursor::Cancel() {
    clSolitaireRules* rules = Rules();
    if (rules == nullptr || rules->HeldCount() == 0) return;
    rules->ReleasePick();
    Update();
    Say(Tr("clFocusCursor", "Put back."));
}

QString clFocusCursor::Describe(const clFaces& faces) const {
    const int at = IndexOf(faces, pile);
    if (at < 0) return {};
    const auto& face = faces[static_cast<std::size_t>(at)];
    if (card < 0 || face.cards.empty()) {
        //: The cursor on a pile with no cards: "Tableau 3: empty".
        return Tr("clFocusCursor", "%1: %2").arg(PileName(face), PileContents(face));
    }
    const auto& shownCard = face.cards[static_cast<std::size_t>(card)];
    //: The cursor on a card: its name, then its pile ("Seven of Hearts, Tableau 3").
    return Tr("clFocusCursor", "%1, %2")
        .arg(CardName(shownCard.value, shownCard.faceDown), PileName(face));
}

void clFocusCursor::Moved(const clFaces& faces) {
    ScrollIntoView(faces);
    Update();
    Say(Describe(faces));
    NotifyTableFocus(view);
}

// On a table larger than the window the view scrolls, as little as it
// can, so that the cards under the cursor show.
void clFocusCursor::ScrollIntoView(const clFaces& faces) {
    const int at = IndexOf(faces, pile);
    if (at < 0) return;
    const clRect rect = Outline(faces[static_cast<std::size_t>(at)], card);
    const QSize area = view.DeviceSize();
    const auto follow = [](QScrollBar* bar, int low, int high, int length) {
        int value = bar->value();
        if (high > value + length) value = high - length;
        if (low < value) value = low;
        bar->setValue(value);
    };
    follow(view.horizontalScrollBar(), rect.left, rect.right, area.width());
    follow(view.verticalScrollBar(), rect.top, rect.bottom, area.height());
}

void clFocusCursor::Say(const QString& text) {
    announcer.Announce(text);
}

void clFocusCursor::Update() {
    view.viewport()->update();
}

void clFocusCursor::Paint(QPainter& painter) const {
    const clSolitaireRules* rules = Rules();
    if (rules == nullptr || rules->IsPaused()) return;
    const clFaces faces = Faces();
    const auto toWidget = [this](const clRect& r) {
        const QPoint topLeft = view.ToWidget({r.left, r.top});
        const QPoint bottomRight = view.ToWidget({r.right, r.bottom});
        return QRectF(QPointF(topLeft), QPointF(bottomRight));
    };
    // The line grows with the cards: a tenth of the gap between piles, at
    // least two units.
    const clRect sample = faces.empty() ? clRect{} : Home(faces.front());
    const double width = std::max(2.0, view.ToWidgetLength(sample.Width()) / 24.0);
    const auto outline = [&painter, width](QRectF r, const QColor& colour, Qt::PenStyle style) {
        r.adjust(-width, -width, width, width);
        painter.setBrush(Qt::NoBrush);
        // A dark edge around a bright line: it shows on light and dark tables.
        painter.setPen(QPen(Qt::black, width * 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRoundedRect(r, width * 2, width * 2);
        painter.setPen(QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin));
        painter.drawRoundedRect(r, width * 2, width * 2);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (rules->HeldCount() > 0) {
        const int at = IndexOf(faces, rules->HeldFrom());
        if (at >= 0) {
            const auto& face = faces[static_cast<std::size_t>(at)];
            const int bottom = static_cast<int>(face.cards.size()) - rules->HeldCount();
            outline(toWidget(Outline(face, std::max(0, bottom))), QColor(0, 220, 255),
                    Qt::DashLine);
        }
    }
    if (shown && screen == rules) {
        const int at = IndexOf(faces, pile);
        if (at >= 0) {
            outline(toWidget(Outline(faces[static_cast<std::size_t>(at)], card)),
                    QColor(255, 214, 0), Qt::SolidLine);
        }
    }
    painter.restore();
}

void clFocusCursor::PositionMaybeChanged() {
    const clSolitaireRules* rules = Rules();
    clSeen now;
    if (rules != nullptr) {
        const clMove* last = rules->History().Last();
        now = {rules, rules->DealNumber(), rules->Round(), rules->History().Position(),
               last != nullptr && last->type == clMoveType::Compound ? last->parts.size() : 0};
    }
    if (now == seen) return;
    const clSeen before = std::exchange(seen, now);
    // The piles' cards changed: assistive technology reads them afresh.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&view, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    if (rules == nullptr || rules->HeldCount() > 0) return;
    if (shown) {
        Settle(Faces());
        Update();
    }
    if (now.screen != before.screen || now.deal != before.deal || now.round != before.round) {
        if (now.screen == before.screen) Say(Tr("clFocusCursor", "Deal %1.").arg(now.deal));
        return;
    }
    if (now.moves < before.moves) {
        Say(Tr("clFocusCursor", "Move undone."));
        return;
    }
    // Every record since, and the last one again when a move was chained to it.
    const clHistory& history = rules->History();
    std::size_t first = before.moves;
    if (now.parts != before.parts && first > 0) --first;
    // A game loaded over this one is not read out move by move.
    if (now.moves - first > kMostMovesSaid) return;
    QStringList said;
    for (std::size_t i = first; i < now.moves; ++i)
        said << DescribeMove(history.At(i));
    said.removeAll(QString());
    if (!said.isEmpty()) Say(said.join(QLatin1Char(' ')));
}

QString clFocusCursor::DescribeMove(const clMove& move) const {
    const clSolitaireRules* rules = Rules();
    const auto name = [rules](std::int32_t dealIndex) {
        const clCard* c = rules->Deck().CardAt(dealIndex);
        return c != nullptr ? CardName(c->value) : QString();
    };
    switch (move.type) {
        case clMoveType::Card:
            //: A move: the card moved and where it went ("Seven of Hearts to Tableau 3").
            return Tr("clFocusCursor", "%1 to %2.").arg(name(move.first), PileName(move.to));
        case clMoveType::Pair:
            if (move.first == move.second)
                return Tr("clFocusCursor", "%1 removed.").arg(name(move.first));
            return Tr("clFocusCursor", "%1 and %2 removed.")
                .arg(name(move.first), name(move.second));
        case clMoveType::Set:
            return Tr("clFocusCursor", "%1 cards removed.").arg(move.count);
        case clMoveType::Stock: {
            const clPile* waste = rules->Waste();
            if (waste != nullptr && waste->Top() != nullptr && !waste->Top()->faceDown)
                return Tr("clFocusCursor", "Stock: %1 turned up.")
                    .arg(CardName(waste->Top()->value));
            return Tr("clFocusCursor", "Stock used.");
        }
        case clMoveType::Compound: {
            QStringList parts;
            for (const clMove& part : move.parts)
                parts << DescribeMove(part);
            return parts.join(QLatin1Char(' '));
        }
        case clMoveType::None:
            break;
    }
    return {};
}

QString clFocusCursor::ScoreText() const {
    const clSolitaireRules* rules = Rules();
    if (rules == nullptr) return {};
    return Tr("clFocusCursor", "Score %1, goal %2, time bonus %3, round %4.")
        .arg(rules->Score())
        .arg(rules->Goal())
        .arg(rules->BonusPoints())
        .arg(rules->Round());
}

void clFocusCursor::RoundOver(bool gameOver, std::int32_t score, std::int32_t round) {
    Hide();
    if (gameOver) {
        Say(Tr("clFocusCursor", "Game over in round %1. Score %2.").arg(round).arg(score));
    } else {
        Say(Tr("clFocusCursor", "Round %1 won. Score %2.").arg(round).arg(score));
    }
}
