/*
 * Keeps the copy, cut and select-all keys from the watched object.
 */
#include "app/widgets/copyblocker.h"

#include <QKeyEvent>

bool CopyBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
            || key->matches(QKeySequence::SelectAll)) {
            // Accepting the override makes the key arrive as a KeyPress, which is swallowed.
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QObject::eventFilter(watched, event);
}
