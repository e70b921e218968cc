#pragma once

#include "app/entries/slices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// The filter compares, and the tables are measured and sized, in the passes
// of the event loop after the event that asked for it: done once no sliced
// job is under way (false if that takes longer than the timeout).
[[nodiscard]] inline bool slicesDone(int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (SlicedJob::anyUnderWay()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}
