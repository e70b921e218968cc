#include "app/pages/wheelzoom.h"

#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// One notch of an ordinary wheel, in eighths of a degree.
constexpr double NOTCH = 120;
// A pinch's scale change that makes one zoom step.
constexpr double PINCH_STEP = 0.25;

} // namespace

WheelZoom::WheelZoom(QWidget *watched, std::function<void(int)> onStep)
    : QObject(watched)
    , step(std::move(onStep))
{
    watched->installEventFilter(this);
}

void WheelZoom::add(double &sum, double amount, double unit, int stepIn)
{
    if (amount == 0)
        return;
    if ((sum > 0 && amount < 0) || (sum < 0 && amount > 0))
        sum = 0;
    sum += amount;
    while (sum >= unit) {
        sum -= unit;
        step(stepIn);
    }
    while (sum <= -unit) {
        sum += unit;
        step(-stepIn);
    }
}

bool WheelZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Away from the reader (a positive angle) zooms in.
            add(angle, wheel->angleDelta().y(), NOTCH, -1);
            return true;
        }
        angle = 0;
    } else if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // Fingers apart (a growing scale) zooms in.
            add(pinch, gesture->value(), PINCH_STEP, -1);
            return true;
        }
        if (gesture->gestureType() == Qt::BeginNativeGesture || gesture->gestureType() == Qt::EndNativeGesture)
            pinch = 0;
    }
    return QObject::eventFilter(watched, event);
}
