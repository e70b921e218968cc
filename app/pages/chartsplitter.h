#pragma once

#include <QSplitter>

// The Timeline page's split between the chart and the day report. Wherever
// the page is tall enough, the chart keeps the room for all its bands and
// the report takes the rest; a page too small for both (a small screen at a
// large scale) lets the chart scroll instead of making the window taller
// than the screen. The person can still drag the split anywhere.
class ChartSplitter : public QSplitter
{
    Q_OBJECT

public:
    using QSplitter::QSplitter;

    // The chart's full height with everything around it; applied at once.
    void setChartRoom(int height);
    // The report larger by a step (or smaller, for a negative step), as a
    // drag of the split would make it: from the keyboard. A chart made
    // smaller than its room scrolls.
    void growReport(int steps);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepChartRoom();

    int chartRoom = 0;
};
