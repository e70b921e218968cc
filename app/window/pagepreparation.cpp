#include "app/window/pagepreparation.h"

#include "app/window/firstpaint.h"

#include <QDeadlineTimer>
#include <QWidget>

namespace {

// The steps run in slices this long, between which the window answers; the
// first starts once the view is painted, or after this long at the latest.
constexpr int SLICE_MS = 12;
constexpr int FIRST_PAINT_WAIT_MS = 500;

} // namespace

PagePreparation::PagePreparation(QObject *parent)
    : QObject(parent)
{
    slices.setInterval(0);
    connect(&slices, &QTimer::timeout, this, &PagePreparation::runSome);
}

void PagePreparation::start(QWidget *painted, std::vector<Step> toRun)
{
    stop();
    steps = std::move(toRun);
    next = 0;
    if (!painted->isVisible())
        slices.start();
    else
        paintWatch = afterNextPaint(painted, FIRST_PAINT_WAIT_MS, [this] { slices.start(); });
}

void PagePreparation::stop()
{
    delete paintWatch;
    slices.stop();
    steps.clear();
    next = 0;
}

void PagePreparation::runSome()
{
    const QDeadlineTimer deadline(SLICE_MS);
    while (next < steps.size()) {
        if (!steps[next](deadline))
            return;
        ++next;
        if (next < steps.size() && deadline.hasExpired())
            return;
    }
    stop();
    emit finished();
}
