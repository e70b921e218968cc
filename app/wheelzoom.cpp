/*
 * Turns wheel events with Ctrl held into single steps for a callback; other events pass on to the
 * widget.
 */
#include "app/wheelzoom.h"

#include <QWheelEvent>
#include <QWidget>

WheelZoom::WheelZoom(QWidget *watched, std::function<void(int)> onStep)
    : QObject(watched)
    , step(std::move(onStep))
{
    watched->installEventFilter(this);
}

bool WheelZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            // Only the sign counts: 120 gives -1, -240 gives 1.
            if (delta != 0)
                step(delta > 0 ? -1 : 1);
            // Consumed even without vertical movement.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
