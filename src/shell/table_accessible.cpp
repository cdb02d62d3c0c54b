#include "shell/table_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <map>
#include <utility>

#include "engine/scoreboard.h"
#include "shell/announcer.h"
#include "shell/focus_cursor.h"
#include "shell/table_names.h"
#include "shell/table_view.h"
#include "toolkit/qt_translate.h"

namespace {

// The cursor has no meta-object of its own: it is found by its name.
clFocusCursor* CursorOf(const QWidget* view) {
    if (view == nullptr) return nullptr;
    return dynamic_cast<clFocusCursor*>(view->findChild<QObject*>(
        QStringLiteral("qarvel_focus_cursor"), Qt::FindDirectChildrenOnly));
}

// The scoreboard's place among the table's children: after the piles.
constexpr int kScoreboard = -1;

class clTableAccessible;

// A pile (card -1), one of its cards, or the scoreboard (pile kScoreboard),
// read afresh from the table at every question.
class clTableItem final : public QAccessibleInterface {
public:
    clTableItem(clTableView* view, int pile, int card) : view(view), pile(pile), card(card) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view ? view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    // The pile's face, when the item still names one.
    bool Face(clSolitaireRules::clPileFace& face) const;

    QPointer<clTableView> view;
    int pile;
    int card;
};

// The table view: its piles and the scoreboard as children.
class clTableAccessible final : public QAccessibleWidget {
public:
    explicit clTableAccessible(clTableView* view)
        : QAccessibleWidget(view, QAccessible::Pane), view(view) {}
    ~clTableAccessible() override {
        for (const auto& [key, id] : items)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The item's interface, made once and kept in the accessibility cache.
    QAccessibleInterface* Item(int pile, int card) {
        const auto key = std::pair{pile, card};
        if (const auto it = items.find(key); it != items.end()) {
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second))
                return known;
        }
        auto* made = new clTableItem(view, pile, card);
        items[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    int PileCount() const {
        const clFocusCursor* cursor = CursorOf(view);
        return cursor != nullptr ? static_cast<int>(cursor->Faces().size()) : 0;
    }
    bool HasScoreboard() const {
        const clFocusCursor* cursor = CursorOf(view);
        return cursor != nullptr && cursor->Rules() != nullptr;
    }

    // The view's own widgets first (the drawing area, which holds the
    // chooser's lists, and the scroll bars), then the piles and the scoreboard.
    int childCount() const override {
        return QAccessibleWidget::childCount() + PileCount() + (HasScoreboard() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        auto* self = const_cast<clTableAccessible*>(this);
        const int pile = index - widgets;
        const int piles = PileCount();
        if (pile < piles) return self->Item(pile, -1);
        if (pile == piles && HasScoreboard()) return self->Item(kScoreboard, -1);
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child->object() != nullptr)
            return QAccessibleWidget::indexOfChild(child);
        const int widgets = QAccessibleWidget::childCount();
        for (int i = widgets; i < childCount(); ++i) {
            if (this->child(i) == child) return i;
        }
        return -1;
    }
    // A card or pile under the point before the drawing area it lies on.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = QAccessibleWidget::childCount(); i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c != nullptr && c->rect().contains(x, y)) {
                if (QAccessibleInterface* inner = c->childAt(x, y)) return inner;
                return c;
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        const clFocusCursor* cursor = CursorOf(view);
        if (cursor == nullptr || cursor->PileIndex() < 0) return nullptr;
        auto* self = const_cast<clTableAccessible*>(this);
        return self->Item(cursor->PileIndex(), cursor->CardPosition());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && view->accessibleName().isEmpty())
            return Tr("clTableAccessible", "Card table");
        if (t == QAccessible::Description) {
            const clFocusCursor* cursor = CursorOf(view);
            if (cursor != nullptr && !cursor->Announcer().Last().isEmpty())
                return cursor->Announcer().Last();
        }
        return QAccessibleWidget::text(t);
    }

private:
    QPointer<clTableView> view;
    std::map<std::pair<int, int>, QAccessible::Id> items;
};

clTableAccessible* TableOf(clTableView* view) {
    return view != nullptr
               ? dynamic_cast<clTableAccessible*>(QAccessible::queryAccessibleInterface(view))
               : nullptr;
}

bool clTableItem::Face(clSolitaireRules::clPileFace& face) const {
    const clFocusCursor* cursor = CursorOf(view);
    if (cursor == nullptr || pile < 0) return false;
    auto faces = cursor->Faces();
    if (static_cast<std::size_t>(pile) >= faces.size()) return false;
    face = std::move(faces[static_cast<std::size_t>(pile)]);
    return card < 0 || static_cast<std::size_t>(card) < face.cards.size();
}

bool clTableItem::isValid() const {
    if (!view) return false;
    if (pile == kScoreboard) {
        const clFocusCursor* cursor = CursorOf(view);
        return cursor != nullptr && cursor->Rules() != nullptr;
    }
    clSolitaireRules::clPileFace face;
    return Face(face);
}

QAccessibleInterface* clTableItem::parent() const {
    clTableAccessible* table = TableOf(view);
    if (table == nullptr || card < 0) return table;
    return table->Item(pile, -1);
}

int clTableItem::childCount() const {
    clSolitaireRules::clPileFace face;
    if (card >= 0 || pile == kScoreboard || !Face(face)) return 0;
    return static_cast<int>(face.cards.size());
}

QAccessibleInterface* clTableItem::child(int index) const {
    clTableAccessible* table = TableOf(view);
    if (table == nullptr || index < 0 || index >= childCount()) return nullptr;
    return table->Item(pile, index);
}

int clTableItem::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child) return i;
    }
    return -1;
}

// The highest card under the point: later cards lie over earlier ones.
QAccessibleInterface* clTableItem::childAt(int x, int y) const {
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c != nullptr && c->rect().contains(x, y)) return c;
    }
    return nullptr;
}

QString clTableItem::text(QAccessible::Text t) const {
    const clFocusCursor* cursor = CursorOf(view);
    if (pile == kScoreboard) {
        if (t == QAccessible::Name) return Tr("clTableAccessible", "Scoreboard");
        if (t == QAccessible::Description && cursor != nullptr) return cursor->ScoreText();
        return {};
    }
    clSolitaireRules::clPileFace face;
    if (!Face(face)) return {};
    if (card >= 0) {
        const auto& shown = face.cards[static_cast<std::size_t>(card)];
        if (t == QAccessible::Name) return CardName(shown.value, shown.faceDown);
        if (t == QAccessible::Description) {
            //: Where a card lies: its place in the pile, counted from the bottom.
            return Tr("clTableAccessible", "Card %1 of %2 in %3")
                .arg(card + 1)
                .arg(face.cards.size())
                .arg(PileName(face));
        }
        return {};
    }
    if (t == QAccessible::Name) return PileName(face);
    if (t == QAccessible::Description) return PileContents(face);
    return {};
}

QRect clTableItem::rect() const {
    if (!view) return {};
    clRect area;
    if (pile == kScoreboard) {
        const clFocusCursor* cursor = CursorOf(view);
        const clSolitaireRules* rules = cursor != nullptr ? cursor->Rules() : nullptr;
        if (rules == nullptr || !rules->Scoreboard().IsLaidOut()) return {};
        const clScoreboard& board = rules->Scoreboard();
        for (int i = 0; i < board.PanelCount(); ++i)
            area = area.IsEmpty() ? board.PanelRect(i) : area.Union(board.PanelRect(i));
    } else {
        clSolitaireRules::clPileFace face;
        if (!Face(face)) return {};
        if (card >= 0) {
            area = face.cards[static_cast<std::size_t>(card)].rect;
        } else {
            area = face.place;
            for (const auto& c : face.cards)
                area = area.IsEmpty() ? c.rect : area.Union(c.rect);
        }
    }
    const QPoint topLeft = view->ToWidget({area.left, area.top});
    const QPoint bottomRight = view->ToWidget({area.right, area.bottom});
    const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft + origin, bottomRight + origin - QPoint(1, 1));
}

QAccessible::Role clTableItem::role() const {
    if (pile == kScoreboard) return QAccessible::StaticText;
    return card >= 0 ? QAccessible::ListItem : QAccessible::List;
}

QAccessible::State clTableItem::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (pile == kScoreboard) {
        state.readOnly = true;
        return state;
    }
    state.focusable = true;
    const clFocusCursor* cursor = CursorOf(view);
    if (cursor != nullptr && cursor->PileIndex() == pile && cursor->CardPosition() == card)
        state.focused = view->hasFocus() || view->viewport()->hasFocus();
    if (card >= 0) {
        state.selectable = true;
        const clSolitaireRules* rules = cursor != nullptr ? cursor->Rules() : nullptr;
        clSolitaireRules::clPileFace face;
        if (rules != nullptr && Face(face) && rules->HeldFrom() == face.pile &&
            card >= static_cast<int>(face.cards.size()) - rules->HeldCount()) {
            state.selected = true;
        }
    }
    return state;
}

// The table view has no meta-object of its own: it is known by its type.
QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<clTableView*>(object)) return new clTableAccessible(view);
    return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(TableFactory);
}

void NotifyTableFocus(clTableView& view) {
    if (!QAccessible::isActive()) return;
    clTableAccessible* table = TableOf(&view);
    if (table == nullptr) return;
    if (QAccessibleInterface* item = table->focusChild()) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
