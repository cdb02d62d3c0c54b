#pragma once

#include <QCoreApplication>
#include <QString>

// A text of the window in the player's language. `context` and `text` are
// literals, where scripts/update-translations finds them.
inline QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}
