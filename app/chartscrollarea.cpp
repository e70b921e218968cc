/*
 * Tab handling calls QAbstractScrollArea directly, passing over QScrollArea's own override.
 */
#include "app/chartscrollarea.h"

bool ChartScrollArea::focusNextPrevChild(bool next)
{
    return QAbstractScrollArea::focusNextPrevChild(next);
}
