/*
 * Calls back once after a paint or a time limit, with one timer for both: it starts with the limit
 * and the first paint restarts it at zero. The call therefore comes from the event loop, not from
 * inside the paint.
 */
#include "app/window/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class PaintWatch : public QObject
{
    Q_OBJECT

public:
    PaintWatch(QWidget *watched, int atMostMs, std::function<void()> call)
        : QObject(watched)
        , then(std::move(call))
    {
        watched->installEventFilter(this);
        latest.setSingleShot(true);
        connect(&latest, &QTimer::timeout, this, &PaintWatch::fire);
        latest.start(atMostMs);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // Once the paint is done and the frame on its way to the screen.
            latest.start(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fire()
    {
        // The call may delete the widget and this watcher with it, so it runs from a local copy
        // and no member is touched afterwards.
        const std::function<void()> call = then;
        deleteLater();
        call();
    }

    std::function<void()> then;
    QTimer latest;
    bool painted = false;
};

} // namespace

QObject *afterNextPaint(QWidget *widget, int atMostMs, std::function<void()> then)
{
    return new PaintWatch(widget, atMostMs, std::move(then));
}

#include "firstpaint.moc"
