#include "app/pages/chartsplitter.h"

#include <QResizeEvent>

void ChartSplitter::setChartRoom(int height)
{
    chartRoom = height;
    keepChartRoom();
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
    if (parts.at(0) >= chartRoom || total < chartRoom + least)
        return;
    setSizes({chartRoom, total - chartRoom});
}
