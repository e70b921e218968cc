/*
 * Runs a callback from an event filter when a resize changes the watched widget's width; the
 * widget owns the watcher.
 */
#include "app/widgets/widthwatcher.h"

#include <QResizeEvent>
#include <QWidget>

WidthWatcher::WidthWatcher(QWidget *watched, std::function<void()> onChange)
    : QObject(watched)
    , changed(std::move(onChange))
{
    watched->installEventFilter(this);
}

bool WidthWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // A change of height alone does not call back.
        if (resize->size().width() != resize->oldSize().width())
            changed();
    }
    return QObject::eventFilter(watched, event);
}
