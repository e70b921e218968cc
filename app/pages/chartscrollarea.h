#pragma once

#include <QScrollArea>

// The Timeline chart's scroll area. The toolkit's scroll area brings the
// child that last had the keyboard into view whenever Tab moves on, and the
// chart is as wide as the whole period: Tab or Shift+Tab out of it would
// scroll to its middle, away from the day the person was looking at. The
// chart scrolls to the days it selects itself.
class ChartScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override;
};
