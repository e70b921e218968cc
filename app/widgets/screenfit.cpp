#include "app/widgets/screenfit.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

QSize fitOnScreen(QWidget *window, const QSize &wanted)
{
    const QScreen *shown = window->screen();
    if (!shown)
        return window->size();
    const QRect available = shown->availableGeometry();
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
    // At a fractional scale the frame and the window round to the screen's
    // pixels either way (a frame of one pixel is none in the toolkit's at
    // 2.5): a pixel more on every side keeps the whole of it on the screen.
    const qreal ratio = window->devicePixelRatioF();
    const QMargins rounding = qFuzzyCompare(ratio, std::round(ratio)) ? QMargins() : QMargins(1, 1, 1, 1);
    frame += rounding;
    const QSize inside = available.size().shrunkBy(frame);
    window->resize(wanted.boundedTo(inside));
    const QSize framed = window->size().grownBy(frame);
    // The toolkit places its own idea of the frame, within the pixel kept.
    window->move(available.left() + rounding.left() + (available.width() - framed.width()) / 2,
                 available.top() + rounding.top() + (available.height() - framed.height()) / 2);
    return window->size();
}

namespace {

class FramedFit : public QObject
{
    Q_OBJECT

public:
    FramedFit(QWidget *fitted, const QSize &wantedSize, const QSize &given)
        : QObject(fitted)
        , window(fitted)
        , wanted(wantedSize)
        , fittedSize(given)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && window->isVisible() && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            // A smaller size is the window manager's own, keeping it on the screen.
            if (window->size().boundedTo(fittedSize) == window->size())
                fitOnScreen(window, wanted);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
    QSize wanted;
    QSize fittedSize;
};

} // namespace

void fitOnScreenOnceFramed(QWidget *window, const QSize &wanted)
{
    new FramedFit(window, wanted, fitOnScreen(window, wanted));
}

#include "screenfit.moc"
