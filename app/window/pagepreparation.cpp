/*
 * Runs a list of steps one after another in time slices, with `next` marking the step under way.
 * start() arms either the paint watch or the slices, and runSome() works through the steps until
 * the deadline or the end.
 */
#include "app/window/pagepreparation.h"

#include "app/window/firstpaint.h"

#include <QDeadlineTimer>
#include <QWidget>

namespace {

// The first slice starts once the view is painted, or after this long at the
// latest.
constexpr int FIRST_PAINT_WAIT_MS = 500;

} // namespace

PagePreparation::PagePreparation(QObject *parent)
    : QObject(parent)
    , slices([this](const QDeadlineTimer &deadline) { return runSome(deadline); })
{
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
    // A watch still waiting would otherwise start the slices after the stop.
    delete paintWatch;
    slices.stop();
    steps.clear();
    next = 0;
}

bool PagePreparation::runSome(const QDeadlineTimer &deadline)
{
    while (next < steps.size()) {
        // An unfinished step keeps its index, so the next slice calls it again.
        if (!steps[next](deadline))
            return false;
        ++next;
        if (next < steps.size() && deadline.hasExpired())
            return false;
    }
    // Cleared before the signal, so a slot may call start() again without losing its new steps.
    stop();
    emit finished();
    return true;
}
