/*
 * Keeps the chart's state (the export it reads, the zoom, the visible series, the selected and the
 * hovered day), works out its geometry and answers mouse, keyboard and tooltip events. Setters and
 * handlers change that state and then queue a repaint; paintEvent reads the same fields and
 * rectangles later. Cached tiles hold neither the selection nor the hover, so those changes need
 * only update(). A change of data, zoom, series or margins must also call invalidateLayer(), and
 * updateGeometry() where the size hints depend on it.
 */
#include "timeline/timelinewidget.h"

#include "data/exportdata.h"
#include "data/textlayout.h"
#include "timeline/timelinegeometry.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

using namespace TimelineGeometry;

TimelineWidget::TimelineWidget(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, and no column would be
    // tinted on hover.
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent has to cover the whole exposed
    // rectangle itself, even without data.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installAccessibility();
    measure();
}

// Stress also colours the plan bars of days over budget.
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

// The pointer is kept, so the export must stay alive until it is replaced here. Tiles and the
// plan's maximum are cached from it: call this again after its contents change. The selection is
// cleared without emitting daySelected.
void TimelineWidget::setData(const ExportData *source)
{
    exportData = source;
    selectedDay = QDate();
    hoveredDay = QDate();
    // Starts from the zoom asked for, so a shorter period gets back the width that a very long one
    // had to give up. Needs exportData set first.
    pixelsPerDay = fittingPixels(requestedPixels);
    invalidateLayer();
    updateGeometry();
    update();
}

void TimelineWidget::setPixelsPerDay(int pixels)
{
    requestedPixels = std::clamp(pixels, MIN_PIXELS_PER_DAY, MAX_PIXELS_PER_DAY);
    const int fitting = fittingPixels(requestedPixels);
    // Tiles are drawn for one column width; at an unchanged zoom they stay usable.
    if (fitting != pixelsPerDay)
        invalidateLayer();
    pixelsPerDay = fitting;
    updateGeometry();
    update();
}

// A widget can be at most 16,777,215 pixels wide: a period of more than about
// 1,100 years gets narrower days than asked for, so that its last day can
// still be reached. Never fewer than the smallest zoom's pixels, which even
// the longest period a file can hold (years 1 to 9999) fits.
int TimelineWidget::fittingPixels(int pixels) const
{
    if (!hasData())
        return pixels;
    const qint64 days = exportData->from.daysTo(exportData->to) + 1;
    // With the smallest margins, 1,000,000 days leave 16,777,135 / 1,000,000 = 16 pixels each: a
    // request for 80 becomes 16, one for 10 stays 10.
    const qint64 widest = (QWIDGETSIZE_MAX - measures.left - RIGHT_MARGIN) / std::max<qint64>(1, days);
    // The clamp needs pixels to be at least MIN_PIXELS_PER_DAY, which requestedPixels ensures.
    return int(std::clamp<qint64>(widest, MIN_PIXELS_PER_DAY, pixels));
}

void TimelineWidget::setLayerCached(bool cached)
{
    layerCached = cached;
    invalidateLayer();
    update();
}

void TimelineWidget::setSeriesVisible(Series series, bool show)
{
    if (show)
        visibleSeries |= series;
    else
        visibleSeries &= ~series;
    invalidateLayer();
    updateGeometry();
    update();
}

// The day is taken as given, without a check against the period; an invalid date clears the
// selection.
void TimelineWidget::selectDay(const QDate &day)
{
    selectedDay = day;
    update();
    announceSelection();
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
    // Both end days count: a one-day period at 16 pixels with the smallest margins is 16 + 56 + 24
    // = 96 wide.
    return int(exportData->from.daysTo(exportData->to) + 1) * pixelsPerDay + measures.left + RIGHT_MARGIN;
}

QSize TimelineWidget::sizeHint() const
{
    return QSize(fullWidth(), 420);
}

QSize TimelineWidget::minimumSizeHint() const
{
    // Leaves the chart itself 160 pixels at the smallest margins. With both bands the minimum is
    // 230 + 2 * 68 = 366, from which chartRect takes 70 and 136 off again.
    return QSize(fullWidth(), 230 + (measures.top - CHART_TOP) + (measures.bottom - CHART_BOTTOM)
                                  + measures.bandStep * visibleBands());
}

QRect TimelineWidget::chartRect() const
{
    return QRect(measures.left, measures.top, width() - measures.left - RIGHT_MARGIN,
                 height() - measures.bottom - measures.bandStep * visibleBands());
}

QRect TimelineWidget::triggerRect() const
{
    if (!isShown(Triggers))
        return QRect();
    // The trigger band moves down into the plan band's place when that is hidden. At height 420
    // its top is 296 with both bands shown, 364 alone.
    const int below = isShown(EnergyPlan) ? measures.bandStep : 0;
    return QRect(measures.left, height() - 56 - below, width() - measures.left - RIGHT_MARGIN, BAND_HEIGHT);
}

QRect TimelineWidget::planRect() const
{
    if (!isShown(EnergyPlan))
        return QRect();
    return QRect(measures.left, height() - 56, width() - measures.left - RIGHT_MARGIN, BAND_HEIGHT);
}

DayScale TimelineWidget::dayScale() const
{
    return {exportData ? exportData->from : QDate(), measures.left, pixelsPerDay};
}

int TimelineWidget::xForDay(const QDate &day) const
{
    if (!exportData)
        return measures.left;
    return dayScale().centre(day);
}

// An invalid date stands for both margins and for missing data; callers test for that.
QDate TimelineWidget::dayAt(int x) const
{
    if (!exportData || x < measures.left || !exportData->loaded)
        return QDate();
    const QDate day = dayScale().dayAt(x);
    return day > exportData->to ? QDate() : day;
}

QString TimelineWidget::tooltip(const QDate &day) const
{
    const DaySummary summary = exportData ? exportData->days.value(day) : DaySummary();
    QStringList lines{QStringLiteral("<b>%1</b>").arg(QLocale().toString(day, QLocale::LongFormat).toHtmlEscaped())};
    if (summary.moodCount > 0) {
        lines << tr("Well-being: %1 %").arg(qRound(summary.wellBeing)) << tr("Energy: %1 %").arg(qRound(summary.energy))
              << tr("Stress: %1 %").arg(qRound(summary.stress)) << tr("%n mood(s)", nullptr, summary.moodCount);
    }
    if (!summary.triggerIntensity.isEmpty()) {
        QStringList items;
        // The tooltip is rich text, so a name containing "<" must be escaped or it would be read
        // as markup.
        for (auto it = summary.triggerIntensity.constBegin(); it != summary.triggerIntensity.constEnd(); ++it)
            items << QStringLiteral("%1 %2").arg(isolated(it.key()).toHtmlEscaped(), QString::number(it.value()));
        lines << tr("Triggers: %1").arg(items.join(QStringLiteral(", ")));
    }
    if (summary.activityCount > 0) {
        // Net of recharging, like the bar's colour, while its height is gross. Planned 12,
        // recharging 4, budget 10: this says 8 and the bar keeps the plan colour, though it rises
        // past the budget line.
        lines << tr("Planned energy: %1 (budget %2)")
                     .arg(QString::number(summary.planned - summary.recharging),
                          QString::number(exportData->energyBudget));
    }
    if (summary.routineSteps > 0)
        lines << tr("Routine steps done: %1").arg(summary.routineSteps);
    // Only the date heading has been added so far.
    if (lines.size() == 1)
        lines << tr("No entries");
    return lines.join(QStringLiteral("<br>"));
}

bool TimelineWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !hasData())
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QDate day = dayAt(help->pos().x());
    if (day.isValid())
        QToolTip::showText(help->globalPos(), tooltip(day), this);
    else
        QToolTip::showText(QPoint(), QString());
    return true;
}

void TimelineWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QDate day = dayAt(qFloor(event->position().x()));
    if (day != hoveredDay) {
        // The old column loses its tint and the new one gains it; moves within one column repaint
        // nothing.
        updateColumn(hoveredDay);
        hoveredDay = day;
        updateColumn(hoveredDay);
    }
}

// Left and Right step one day, Page Up and Page Down one week, Home and End go
// to the period's ends; each selects its day as a click does.
void TimelineWidget::keyPressEvent(QKeyEvent *event)
{
    if (!hasData()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With nothing selected, the first step already counts from lastEntry().
    const QDate current = selectedDay.isValid() ? selectedDay : exportData->lastEntry();
    QDate day;
    switch (event->key()) {
    case Qt::Key_Left:
        day = current.addDays(-1);
        break;
    case Qt::Key_Right:
        day = current.addDays(1);
        break;
    case Qt::Key_PageUp:
        day = current.addDays(-7);
        break;
    case Qt::Key_PageDown:
        day = current.addDays(7);
        break;
    case Qt::Key_Home:
        day = exportData->from;
        break;
    case Qt::Key_End:
        day = exportData->to;
        break;
    default:
        // Other keys go on to the parent widgets, which may use them, for scrolling say.
        QWidget::keyPressEvent(event);
        return;
    }
    // Page Up three days into the period lands on its first day. At an end the same day is
    // selected and announced again.
    selectByKey(std::clamp(day, exportData->from, exportData->to));
    event->accept();
}

void TimelineWidget::selectByKey(const QDate &day)
{
    selectedDay = day;
    update();
    // The page's scroll area, if the chart sits in one.
    for (QWidget *parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent)) {
            // Keeps at least 40 pixels, or one column if wider, between the day's centre and the
            // view's sides where there is room.
            area->ensureVisible(xForDay(day), height() / 2, std::max(pixelsPerDay, 40), 0);
            break;
        }
    }
    announceSelection();
    emit daySelected(day);
}

void TimelineWidget::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
    // The day it has selected, once the toolkit has told of the chart's own
    // focus (which it does after this handler): the later focus is the one
    // a screen reader keeps.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires.
        if (hasFocus())
            announceSelection();
    });
}

void TimelineWidget::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TimelineWidget::mousePressEvent(QMouseEvent *event)
{
    const QDate day = dayAt(qFloor(event->position().x()));
    // A click in a margin or with another button keeps the selection.
    if (!day.isValid() || event->button() != Qt::LeftButton)
        return;
    selectedDay = day;
    update();
    announceSelection();
    emit daySelected(day);
}

void TimelineWidget::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        // Must come before updateGeometry(), as the size hints read the measures. Changed margins
        // also shift the columns inside the tiles.
        measure();
        updateGeometry();
        invalidateLayer();
        update();
        break;
    case QEvent::LocaleChange:
    case QEvent::StyleChange:
        invalidateLayer();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TimelineWidget::leaveEvent(QEvent *)
{
    // The repaint is only queued, so it finds hoveredDay already cleared.
    updateColumn(hoveredDay);
    hoveredDay = QDate();
}

// The hover tint covers one column: only that strip needs painting again,
// with a pixel around it, where at a fractional scale factor the tint's edge
// shares a device pixel with its neighbour.
void TimelineWidget::updateColumn(const QDate &day)
{
    if (!day.isValid() || !hasData())
        return;
    // The rectangle must match the column in paintTints. With top 34 and height 420 it is 376 high
    // and ends 10 pixels above the widget's bottom.
    update(QRect(dayScale().columnLeft(day), measures.top, pixelsPerDay, height() - 44).adjusted(-1, -1, 1, 1));
}
