/*
 * Calls QAbstractScrollArea directly, skipping QScrollArea's scroll to the focused child.
 */
#include "app/pages/chartscrollarea.h"

bool ChartScrollArea::focusNextPrevChild(bool next)
{
    return QAbstractScrollArea::focusNextPrevChild(next);
}
