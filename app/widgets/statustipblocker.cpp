/*
 * Swallows the watched object's status tip events and passes on others.
 */
#include "app/widgets/statustipblocker.h"

#include <QEvent>

bool StatusTipBlocker::eventFilter(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::StatusTip || QObject::eventFilter(watched, event);
}
