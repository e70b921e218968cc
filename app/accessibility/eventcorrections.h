#pragma once

#include <functional>

class QAccessibleEvent;

// A correction of what the toolkit tells assistive technology, made before
// the platform's bridge hears it: it passes the event on, as it is or a
// corrected copy, or drops it. Corrections run in the order added, each
// passing on to the next; the last passes on to the bridge.
using PassOn = std::function<void(QAccessibleEvent *)>;
using EventCorrection = std::function<void(QAccessibleEvent *event, const PassOn &passOn)>;

void addEventCorrection(EventCorrection correction);
