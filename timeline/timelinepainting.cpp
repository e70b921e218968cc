// Painting of the Timeline chart.
//
// A paint draws only what reaches into the rectangle it repaints: the days
// whose columns, labels or line segments can touch it, and exactly what a
// paint of the whole widget would draw there. What does not change with the
// pointer or the scroll position (the grid, the labels of the days, the line
// series and the bands, all but texts) is kept as a layer in tiles a few columns wide, drawn
// once and then only copied, so hovering over a column, scrolling and
// repainting the visible width cost the same for a week as for ten years.
// The columns of the selected and the hovered day, whose tints lie under the
// lines, are drawn afresh over it, and the texts on top.

#include "data/exportdata.h"
#include "timeline/timelinegeometry.h"
#include "timeline/timelinewidget.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace TimelineGeometry;

namespace {

// Logical pixels per tile of the cached layer.
constexpr int TILE_WIDTH = 128;
// The cached tiles together never take more memory than this, whatever the
// period's length; tiles used longest ago give way first.
constexpr qint64 LAYER_BUDGET_BYTES = 48 * 1024 * 1024;
// The toolkit's raster engine hands a fill of many scan lines to helper
// threads, which for a narrow day column costs far more than the fill itself;
// filling such a column in shorter pieces keeps it on this thread.
constexpr int FILL_CHUNK_ROWS = 90;

// The logical rectangle of the device pixels that a rectangle touches.
QRectF coveredDevicePixels(const QRect &rect, qreal ratio)
{
    const QRectF device(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
    const QRect covered = device.toAlignedRect();
    return QRectF(covered.x() / ratio, covered.y() / ratio, covered.width() / ratio, covered.height() / ratio);
}

void fillColumn(QPainter &painter, const QRect &rect, const QColor &color)
{
    for (int top = rect.top(); top <= rect.bottom(); top += FILL_CHUNK_ROWS)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(FILL_CHUNK_ROWS, rect.bottom() - top + 1)),
                         color);
}

} // namespace

void TimelineWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    const QColor background = palette().color(QPalette::Base);
    if (!hasData()) {
        painter.fillRect(exposed, background);
        return;
    }

    const int firstTile = exposed.left() / TILE_WIDTH;
    const int lastTile = exposed.right() / TILE_WIDTH;
    if (layerCached && lastTile - firstTile + 1 <= maximumTiles() / 2) {
        const qreal ratio = devicePixelRatioF();
        for (int index = firstTile; index <= lastTile; ++index) {
            const QRect tile(index * TILE_WIDTH, 0, TILE_WIDTH, height());
            const QRect part = tile & exposed;
            const QRectF source((part.left() - tile.left()) * ratio, part.top() * ratio, part.width() * ratio,
                                part.height() * ratio);
            painter.drawImage(QRectF(part), layerTile(index), source);
        }
        // The selected and the hovered day are tinted under the lines: their
        // columns are drawn afresh over the layer.
        for (const QDate &day : {selectedDay, hoveredDay}) {
            if (!day.isValid() || day < exportData->from || day > exportData->to)
                continue;
            const QRect column = QRect(dayScale().columnLeft(day), measures.top, pixelsPerDay, height() - 44) & exposed;
            if (column.isEmpty())
                continue;
            // At a fractional scale factor the column's edges fall inside
            // device pixels, which the layer has already blended: those
            // pixels are drawn afresh whole, so that they come out as in a
            // paint of the whole chart.
            const QRectF whole = coveredDevicePixels(column, ratio);
            painter.save();
            painter.setClipRect(whole);
            painter.fillRect(whole, background);
            paintTints(painter, whole.toAlignedRect(), true);
            paintLayer(painter, whole.toAlignedRect());
            painter.restore();
        }
    } else {
        // Wider than the cache can hold (a paint of the whole widget): drawn
        // directly, without pushing out the tiles of the visible area.
        painter.fillRect(exposed, background);
        paintTints(painter, exposed, true);
        paintLayer(painter, exposed);
    }
    paintBudgetLine(painter, exposed);
    paintDayLabels(painter, exposed);
    paintEdgeLabels(painter);
    if (hasFocus()) {
        // The keyboard is here: a frame around what is visible of the chart.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(visibleRegion().boundingRect().adjusted(1, 1, -1, -1));
    }
}

// The dashes one by one, 4 pixels on and 2 off from the band's left edge, as
// the toolkit's dashed 1-pixel pen draws them on an unclipped line (half a
// pixel on each of two rows). The toolkit itself starts the pattern anew
// wherever a line enters the painting device, which would make the dashes
// crawl as the chart scrolls and break at the edges of tiles.
void TimelineWidget::paintBudgetLine(QPainter &painter, const QRect &exposed) const
{
    if (!isShown(EnergyPlan))
        return;
    const QRect band = planRect();
    // A budget below zero keeps its line on the band's bottom line rather
    // than drawing it over the axis labels below.
    const int y =
        band.bottom() - int(qint64(band.height()) * std::max<qint64>(0, exportData->energyBudget) / planScaleMaximum());
    QColor text = palette().color(QPalette::Text);
    text.setAlpha(255);
    // The pattern starts a pixel before the band; the line with its square
    // caps reaches half a pixel beyond both of its ends.
    constexpr int DASH = 4;
    constexpr int PERIOD = 6;
    const int origin = band.left() - 1;
    const qreal begin = band.left() - 0.5;
    const qreal end = band.right() + 0.5;
    const int first = std::max(0, (exposed.left() - origin) / PERIOD - 1);
    for (int x = origin + first * PERIOD; x <= std::min(band.right(), exposed.right() + 1); x += PERIOD) {
        const qreal left = std::max<qreal>(x, begin);
        const qreal right = std::min<qreal>(x + DASH, end);
        if (right > left)
            painter.fillRect(QRectF(left, y - 0.5, right - left, 1), text);
    }
}

qint64 TimelineWidget::planScaleMaximum() const
{
    if (planMaximum < 0) {
        planMaximum = std::max<qint64>(1, exportData->energyBudget);
        for (const DaySummary &day : exportData->days)
            planMaximum = std::max(planMaximum, day.planned);
    }
    return planMaximum;
}

void TimelineWidget::paintTints(QPainter &painter, const QRect &exposed, bool marks) const
{
    const QColor text = palette().color(QPalette::Text);
    const QColor weekend = withAlpha(text, 0.035);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor selection = withAlpha(highlight, 0.18);
    const QColor hover = withAlpha(highlight, 0.08);
    const QDate last = lastDayBefore(exposed.right());
    for (QDate day = firstDayFrom(exposed.left()); day <= last; day = day.addDays(1)) {
        const QRect column(dayScale().columnLeft(day), measures.top, pixelsPerDay, height() - 44);
        if (day.dayOfWeek() >= 6)
            fillColumn(painter, column, weekend);
        if (!marks)
            continue;
        if (day == selectedDay)
            fillColumn(painter, column, selection);
        else if (day == hoveredDay)
            fillColumn(painter, column, hover);
    }
}

const QImage &TimelineWidget::layerTile(int index) const
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != layerRatio || layerSize != size()) {
        layerTiles.clear();
        layerOrder.clear();
        layerRatio = ratio;
        layerSize = size();
    }
    auto found = layerTiles.find(index);
    if (found != layerTiles.end()) {
        layerOrder.removeOne(index);
        layerOrder.append(index);
        return *found;
    }
    while (layerOrder.size() >= maximumTiles()) {
        layerTiles.remove(layerOrder.takeFirst());
    }

    QImage tile(int(std::ceil(TILE_WIDTH * ratio)), int(std::ceil(height() * ratio)),
                QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(ratio);
    // Texts in the tile are as large as on the screen.
    tile.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    tile.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    tile.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-index * TILE_WIDTH, 0);
        const QRect area(index * TILE_WIDTH, 0, TILE_WIDTH, height());
        paintTints(painter, area, false);
        paintLayer(painter, area);
    }
    layerOrder.append(index);
    return *layerTiles.insert(index, tile);
}

int TimelineWidget::maximumTiles() const
{
    const qreal ratio = devicePixelRatioF();
    const qint64 bytes = qint64(std::ceil(TILE_WIDTH * ratio)) * qint64(std::ceil(std::max(1, height()) * ratio)) * 4;
    return int(std::clamp<qint64>(LAYER_BUDGET_BYTES / bytes, 2, 100000));
}

void TimelineWidget::invalidateLayer()
{
    layerTiles.clear();
    layerOrder.clear();
    planMaximum = -1;
}

QDate TimelineWidget::firstDayFrom(int x) const
{
    return std::max(exportData->from, dayScale().dayAt(x));
}

QDate TimelineWidget::lastDayBefore(int x) const
{
    if (x < measures.left)
        return exportData->from.addDays(-1);
    return std::min(exportData->to, dayScale().dayAt(x));
}

// Everything but the texts that does not depend on the pointer or the scroll
// position, for the days that can reach into `area`. The texts are drawn
// directly, so that they are rendered for the screen as it is (subpixel
// antialiasing, say); nothing of the layer overlaps them.
void TimelineWidget::paintLayer(QPainter &painter, const QRect &area) const
{
    const ExportData &shown = *exportData;
    const int W = width();
    const int H = height();
    const int ppd = pixelsPerDay;
    const int cb = chartRect().bottom();
    const int top = measures.top - 1;
    const int CH = cb - top;
    QColor text = palette().color(QPalette::Text);
    text.setAlpha(255);
    const QColor grid = withAlpha(text, 0.10);

    // The grid, and a line at the start of every month.
    painter.setPen(grid);
    for (int y : {cb, cb - CH / 4, cb - CH / 2, cb - CH * 75 / 100, top})
        painter.drawLine(measures.left, y, W - 25, y);

    // An antialiased line on a column's left edge covers half a pixel of the
    // column before it.
    const QDate lastMarked = lastDayBefore(area.right() + 1);
    for (QDate day = firstDayFrom(area.left()); day <= lastMarked; day = day.addDays(1)) {
        if (day.day() == 1 || day == shown.from)
            painter.drawLine(dayScale().columnLeft(day), measures.top - 8, dayScale().columnLeft(day), H - 10);
    }

    // The mood days whose points or line segments can reach the area: those
    // within it widened by a dot's radius and a pen's width, and those a
    // segment entering it can come from, with one more each side, so that
    // every such segment is drawn from where it starts, with the same joins.
    // Segments join mood days at most MAX_BRIDGED_DAYS apart, so no day
    // further out matters, however sparse the moods of a long period are.
    constexpr int REACH = 8;
    constexpr int NEIGHBOURS = 2 * (MAX_BRIDGED_DAYS + 1);
    const auto moodDays = shown.days.lowerBound(dayScale().dayAt(area.left() - REACH).addDays(-NEIGHBOURS));
    const auto moodDaysEnd = shown.days.upperBound(dayScale().dayAt(area.right() + REACH).addDays(NEIGHBOURS));

    // Well-being last, so it lies on top.
    for (Series series : {Stress, Energy, WellBeing}) {
        if (!isShown(series))
            continue;
        QPainterPath path;
        QList<QPointF> points;
        QDate previous;
        for (auto it = moodDays; it != moodDaysEnd; ++it) {
            if (it->moodCount == 0)
                continue;
            const double value = series == Stress ? it->stress : series == Energy ? it->energy : it->wellBeing;
            const QPointF point(xForDay(it.key()), cb - value * CH / 100.0);
            if (!previous.isValid() || previous.daysTo(it.key()) > MAX_BRIDGED_DAYS)
                path.moveTo(point);
            else
                path.lineTo(point);
            points.append(point);
            previous = it.key();
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(color(series), series == WellBeing ? 2.6 : 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        if (ppd >= 6) {
            const double r = ppd >= 14 ? 3.2 : 2.2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(color(series));
            for (const QPointF &p : std::as_const(points))
                painter.drawEllipse(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
        }
    }

    const int inset = ppd >= 5 ? 1 : 0;
    const int barWidth = std::max(1, ppd - 2 * inset);
    auto bar = [&](const QRect &band, const QDate &day, int height) {
        return QRect(xForDay(day) - ppd / 2 + inset, band.bottom() - height, barWidth, height);
    };
    const auto barsFrom = shown.days.lowerBound(dayScale().dayAt(area.left()));
    const auto barsTo = shown.days.upperBound(dayScale().dayAt(area.right()));

    if (isShown(Triggers)) {
        const QRect band = triggerRect();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(grid);
        painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());
        painter.setPen(Qt::NoPen);
        for (auto it = barsFrom; it != barsTo; ++it) {
            const int intensity = it->maxIntensity;
            if (intensity <= 0)
                continue;
            painter.fillRect(bar(band, it.key(), intensity * band.height() / 10),
                             withAlpha(color(Triggers), 0.35 + 0.065 * intensity));
        }
    }

    if (isShown(EnergyPlan)) {
        const QRect band = planRect();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(grid);
        painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());
        // 64-bit throughout: a day's plan sums stored costs, and the budget is
        // taken as stored, so either can lie far outside the band's scale.
        const qint64 maximum = planScaleMaximum();
        const qint64 bandHeight = band.height();
        painter.setPen(Qt::NoPen);
        for (auto it = barsFrom; it != barsTo; ++it) {
            if (it->activityCount == 0)
                continue;
            // The height follows the gross plan, the colour the plan after recharging.
            const QColor fill = it->planned - it->recharging > shown.energyBudget ? color(Stress) : color(EnergyPlan);
            const int height = int(std::max<qint64>(1, std::max<qint64>(0, it->planned) * bandHeight / maximum));
            painter.fillRect(bar(band, it.key(), height), fill);
        }
    }
}

// The month names and the day numbers.
void TimelineWidget::paintDayLabels(QPainter &painter, const QRect &exposed) const
{
    const ExportData &shown = *exportData;
    const int ppd = pixelsPerDay;
    const int cb = chartRect().bottom();
    QColor text = palette().color(QPalette::Text);
    text.setAlpha(255);
    const QColor label = withAlpha(text, 0.55);
    const QFont font = labelFont();
    painter.setFont(font);

    // A month's name runs to the right of its first column, a day number 20
    // pixels to either side of its column's centre. A name that would run
    // into the next month's is left out: the period's first day's when the
    // first of a month follows a few days later, and any at the narrowest
    // zooms. Whether a name fits depends on nothing but its own month, so a
    // paint of a part of the chart decides as a paint of the whole.
    const QLocale locale;
    const QFontMetrics metrics(font);
    const int monthLabelWidth = metrics.horizontalAdvance(QStringLiteral("W")) * 24 + 8;
    const int labelGap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    const QDate last = lastDayBefore(exposed.right() + 20);
    for (QDate day = firstDayFrom(exposed.left() - monthLabelWidth); day <= last; day = day.addDays(1)) {
        if (day.day() == 1 || day == shown.from) {
            const QString name = locale.toString(day, QStringLiteral("MMMM yyyy"));
            const QDate nextMonth = QDate(day.year(), day.month(), 1).addMonths(1);
            const bool crowded =
                nextMonth.isValid() && nextMonth <= shown.to
                && qint64(day.daysTo(nextMonth)) * ppd < 4 + metrics.horizontalAdvance(name) + labelGap;
            if (!crowded) {
                painter.setPen(text);
                painter.drawText(QPoint(dayScale().columnLeft(day) + 4, measures.top - 14), name);
            }
        }
        const bool numbered = ppd >= 22 || (ppd >= 10 && day.dayOfWeek() == 1);
        if (numbered) {
            painter.setPen(label);
            painter.drawText(QRect(xForDay(day) - measures.dayLabelWidth / 2, cb + 4, measures.dayLabelWidth,
                                   measures.dayLabelHeight),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(day.day()));
        }
    }
}

// The band titles and the percent scale stay at the visible left edge while
// the chart scrolls, over whatever the chart shows there.
void TimelineWidget::paintEdgeLabels(QPainter &painter) const
{
    const int visibleLeft = visibleRegion().boundingRect().left();
    QColor text = palette().color(QPalette::Text);
    text.setAlpha(255);
    painter.setFont(labelFont());
    painter.setPen(text);
    if (isShown(Triggers)) {
        const QRect band = triggerRect();
        painter.drawText(QPoint(visibleLeft + band.left() + 4, band.top() - 6),
                         tr("Strongest trigger of the day (0–10)"));
    }
    if (isShown(EnergyPlan)) {
        const QRect band = planRect();
        painter.drawText(QPoint(visibleLeft + band.left() + 4, band.top() - 6),
                         tr("Planned energy (line: daily budget %1)").arg(exportData->energyBudget));
    }

    const int cb = chartRect().bottom();
    const int top = measures.top - 1;
    const int CH = cb - top;
    const int half = measures.labelHeight / 2;
    painter.fillRect(QRect(visibleLeft, measures.top - 4, measures.left - 6, cb - measures.top + 4 + std::max(5, half)),
                     palette().color(QPalette::Base));
    painter.setPen(withAlpha(text, 0.55));
    for (int v : {0, 25, 50, 75, 100}) {
        const int y = cb - CH * v / 100;
        painter.drawText(QRect(visibleLeft, y - half, measures.percentWidth, measures.labelHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(v));
    }
}

// The margins and label boxes for the labels' font: at the smallest the
// fixed ones, larger with a larger font, so that no label is cut.
void TimelineWidget::measure()
{
    const QFontMetrics metrics(labelFont());
    measures.labelHeight = std::max(16, metrics.height());
    measures.percentWidth = std::max(44, metrics.horizontalAdvance(QStringLiteral("100 %")) + 4);
    measures.left = std::max(CHART_LEFT, measures.percentWidth + 12);
    measures.top = std::max(CHART_TOP, measures.labelHeight + 18);
    measures.bandStep = BAND_HEIGHT + std::max(BAND_GAP, measures.labelHeight + 6);
    measures.dayLabelWidth = std::max(40, 2 * metrics.horizontalAdvance(QStringLiteral("28")));
    measures.dayLabelHeight = std::max(20, metrics.height() + 2);
    measures.bottom = CHART_BOTTOM + measures.dayLabelHeight - 20;
}

QFont TimelineWidget::labelFont() const
{
    QFont labelFont = font();
    if (labelFont.pointSizeF() > 0)
        labelFont.setPointSizeF(labelFont.pointSizeF() * 0.85);
    else
        labelFont.setPixelSize(qMax(1, qRound(labelFont.pixelSize() * 0.85)));
    return labelFont;
}
