/*
 * Draws the frame as a child widget laid over the view, and follows the view's focus, size and new
 * children through an event filter on it.
 */
#include "app/widgets/focusframe.h"

#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget *watched)
    : QWidget(watched)
    , view(watched)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // The view may have the focus already, and then no FocusIn comes to show the frame.
    setVisible(view->hasFocus());
    setGeometry(view->rect());
    view->installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view) {
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(view->rect());
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(view->rect());
            break;
        // Children the view adds later (its scroll bars) would lie above.
        case QEvent::ChildAdded:
            // A hidden frame can wait, since FocusIn raises it before showing it.
            if (isVisible())
                raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen, 2 wide, is centred on the line: one pixel inwards keeps the whole stroke inside the
    // widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
