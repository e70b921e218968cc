/*
 * Gives the chart its room back after a new room or a changed height, where both parts fit, and
 * resizes the report in steps.
 */
#include "app/pages/chartsplitter.h"

#include <QResizeEvent>

#include <algorithm>

void ChartSplitter::setChartRoom(int height)
{
    chartRoom = height;
    keepChartRoom();
}

void ChartSplitter::growReport(int steps)
{
    if (count() < 2)
        return;
    const QList<int> parts = sizes();
    const int total = parts.at(0) + parts.at(1);
    // A quarter of the split a step; neither side below the least it shows.
    const int leastChart = widget(0)->minimumSizeHint().height();
    const int leastReport = std::max(widget(1)->minimumSizeHint().height(), widget(1)->minimumHeight());
    // From 300 and 100, one step moves 100 and gives 200 each, if the minimums allow. The inner
    // min and max keep the lower bound from passing the upper, as std::clamp requires, even when
    // the total is too small for both.
    const int report = std::clamp(parts.at(1) + steps * std::max(1, total / 4), std::min(leastReport, total),
                                  std::max(leastReport, total - leastChart));
    setSizes({total - report, report});
}

void ChartSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    if (event->size().height() != event->oldSize().height())
        keepChartRoom();
}

void ChartSplitter::keepChartRoom()
{
    if (count() < 2)
        return;
    QList<int> parts = sizes();
    const int total = parts.at(0) + parts.at(1);
    const int report = widget(1)->minimumSizeHint().height();
    const int least = std::max(report, widget(1)->minimumHeight());
    // A chart already larger than its room is not shrunk back.
    if (parts.at(0) >= chartRoom || total < chartRoom + least)
        return;
    setSizes({chartRoom, total - chartRoom});
}
