#include "timeline/timelinewidget.h"

#include "data/exportdata.h"

#include <QPainter>

#include <algorithm>

namespace {

// Left margin for the axis labels; right margin 24.
constexpr int CHART_LEFT = 56;
constexpr int HORIZONTAL_MARGINS = 80;
constexpr int CHART_TOP = 34;
constexpr int BAND_HEIGHT = 46;
// Each visible band takes its height plus the gap above it.
constexpr int BAND_STEP = 68;
constexpr int MIN_PIXELS_PER_DAY = 3;
constexpr int MAX_PIXELS_PER_DAY = 80;

} // namespace

TimelineWidget::TimelineWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QColor TimelineWidget::color(Series series)
{
    switch (series) {
    case WellBeing:
        return QColor(0x2e, 0x7d, 0x32);
    case Energy:
        return QColor(0x1e, 0x6f, 0xd9);
    case Stress:
        return QColor(0xd9, 0x6a, 0x1a);
    case Triggers:
        return QColor(0x8e, 0x5b, 0xb5);
    case EnergyPlan:
        return QColor(0x7a, 0x86, 0x8f);
    }
    return QColor(Qt::black);
}

void TimelineWidget::setData(const ExportData *source)
{
    exportData = source;
    selectedDay = QDate();
    hoveredDay = QDate();
    updateGeometry();
    update();
}

void TimelineWidget::setPixelsPerDay(int pixels)
{
    pixelsPerDay = std::clamp(pixels, MIN_PIXELS_PER_DAY, MAX_PIXELS_PER_DAY);
    updateGeometry();
    update();
}

void TimelineWidget::setSeriesVisible(Series series, bool show)
{
    if (show)
        visibleSeries |= series;
    else
        visibleSeries &= ~series;
    updateGeometry();
    update();
}

void TimelineWidget::selectDay(const QDate &day)
{
    selectedDay = day;
    update();
    emit daySelected(day);
}

bool TimelineWidget::hasData() const
{
    return exportData && exportData->loaded;
}

int TimelineWidget::visibleBands() const
{
    return (isShown(Triggers) ? 1 : 0) + (isShown(EnergyPlan) ? 1 : 0);
}

int TimelineWidget::fullWidth() const
{
    if (!hasData())
        return 600;
    return int(exportData->from.daysTo(exportData->to) + 1) * pixelsPerDay + HORIZONTAL_MARGINS;
}

QSize TimelineWidget::sizeHint() const
{
    return QSize(fullWidth(), 420);
}

QSize TimelineWidget::minimumSizeHint() const
{
    return QSize(fullWidth(), 230 + BAND_STEP * visibleBands());
}

QRect TimelineWidget::chartRect() const
{
    return QRect(CHART_LEFT, CHART_TOP, width() - HORIZONTAL_MARGINS, height() - 70 - BAND_STEP * visibleBands());
}

QRect TimelineWidget::triggerRect() const
{
    if (!isShown(Triggers))
        return QRect();
    const int below = isShown(EnergyPlan) ? BAND_STEP : 0;
    return QRect(CHART_LEFT, height() - 56 - below, width() - HORIZONTAL_MARGINS, BAND_HEIGHT);
}

QRect TimelineWidget::planRect() const
{
    if (!isShown(EnergyPlan))
        return QRect();
    return QRect(CHART_LEFT, height() - 56, width() - HORIZONTAL_MARGINS, BAND_HEIGHT);
}

int TimelineWidget::xForDay(const QDate &day) const
{
    if (!exportData)
        return CHART_LEFT;
    return CHART_LEFT + int(exportData->from.daysTo(day)) * pixelsPerDay + pixelsPerDay / 2;
}

QDate TimelineWidget::dayAt(int x) const
{
    if (!exportData || x < CHART_LEFT || !exportData->loaded)
        return QDate();
    const QDate day = exportData->from.addDays((x - CHART_LEFT) / pixelsPerDay);
    return day > exportData->to ? QDate() : day;
}

void TimelineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
}
