#pragma once

// A language of marks for the tests: every text that passes through
// translation, the window's and the core's, comes back between "‹" and "›",
// so a text that shows without them was never marked for translation.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/product.h"
#include "toolkit/translation.h"

class clTranslationMarks {
public:
    clTranslationMarks() {
        QCoreApplication::installTranslator(&marking);
        InstallTranslator(&core);
    }
    ~clTranslationMarks() {
        QCoreApplication::removeTranslator(&marking);
        InstallTranslator(nullptr);
    }
    clTranslationMarks(const clTranslationMarks&) = delete;
    clTranslationMarks& operator=(const clTranslationMarks&) = delete;

    // Whether a shown text is a text of the game that was not translated.
    // Data is not: a text without letters (figures, dates in digits), a
    // text inside a marked one, and the program's name.
    static bool IsUnmarked(const QString& text) {
        const bool letters =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        return letters && !text.contains(QChar(0x2039)) && text != QLatin1String(kProductName);
    }

private:
    class clMarking final : public QTranslator {
    public:
        QString translate(const char*, const char* source, const char*, int) const override {
            return QStringLiteral("\u2039%1\u203a").arg(QString::fromUtf8(source));
        }
        bool isEmpty() const override { return false; }
    };
    class clCore final : public clTranslator {
    public:
        std::string Translate(const char* context, const char* text) const override {
            return QCoreApplication::translate(context, text).toStdString();
        }
        std::string Language() const override { return "marks"; }
    };
    clMarking marking;
    clCore core;
};

// The texts a player reads in a shown window that did not pass through
// translation: labels, buttons, group and tab captions, column headers and
// the title. The cells of lists and the edit boxes hold data and are not
// looked at.
inline std::vector<std::string> UnmarkedTexts(QWidget& window) {
    std::vector<std::string> unmarked;
    const auto check = [&unmarked](const QWidget* widget, const QString& text) {
        if (clTranslationMarks::IsUnmarked(text)) {
            unmarked.push_back(std::string(widget->metaObject()->className()) + ": \"" +
                               text.toStdString() + "\"");
        }
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.push_back(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window) && widget != &window) continue;
        if (widget->isWindow()) check(widget, widget->windowTitle());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(button, button->text());
            check(button, button->toolTip());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            check(group, group->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i));
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            if (header->model() == nullptr) continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                check(header, header->model()
                                  ->headerData(i, header->orientation(), Qt::DisplayRole)
                                  .toString());
            }
        }
    }
    return unmarked;
}

// The same for menus and their items, through every submenu; `skip` names
// menus whose items are data (the card sets' names).
inline void CollectUnmarkedActions(const QList<QAction*>& actions, const QMenu* skip,
                                   std::vector<std::string>& unmarked) {
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        if (clTranslationMarks::IsUnmarked(action->text()))
            unmarked.push_back("menu item \"" + action->text().toStdString() + "\"");
        if (const QMenu* menu = action->menu(); menu != nullptr && menu != skip)
            CollectUnmarkedActions(menu->actions(), skip, unmarked);
    }
}
