/*
 * Speaks a focus that is already in place. A widget is announced at once, or a filter owned by the
 * dialog waits for the window's activation and then announces whatever widget has the focus in it.
 */
#include "app/accessibility/announcement.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class ActivationAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit ActivationAnnouncer(QWidget *dialog)
        : QObject(dialog)
        , window(dialog)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::WindowActivate) {
            // Once the activation has reached the platform.
            QTimer::singleShot(0, this, [this] {
                if (QWidget *focused = window->focusWidget())
                    announceFocused(focused);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
};

} // namespace

void announceFocused(QWidget *widget)
{
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    // Has to precede the event: with the old interface deleted, the next query builds a new one
    // under a new id.
    if (QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(shown));
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void announceWhenActive(QWidget *dialog)
{
    // The dialog is the parent and deletes the filter. One call per dialog is enough, as each adds
    // a filter that speaks.
    new ActivationAnnouncer(dialog);
}

#include "announcement.moc"
