#include "shell/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

clAnnouncer::clAnnouncer(QWidget* window, QWidget* table)
    : label(new QLabel(window)), table(table) {
    label->setObjectName(QStringLiteral("qarvel_announcer"));
    label->setAccessibleDescription(
        QCoreApplication::translate("clAnnouncer", "Game announcements"));
    // Shown (a hidden widget is reported invisible and not read) but with no
    // size, so it never covers the table.
    label->setGeometry(0, 0, 0, 0);
    label->show();
}

// The same text twice is still announced twice: the label is emptied first,
// so its name changes each time.
void clAnnouncer::Announce(const QString& text) {
    if (text.isEmpty()) return;
    last = text;
    label->clear();
    label->setText(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(table, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}
