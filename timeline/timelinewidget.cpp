#include "timeline/timelinewidget.h"

#include "data/exportdata.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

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
// Mood days further apart than this are not joined by a line.
constexpr int MAX_BRIDGED_DAYS = 3;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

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
        for (auto it = summary.triggerIntensity.constBegin(); it != summary.triggerIntensity.constEnd(); ++it)
            items << QStringLiteral("%1 %2").arg(it.key().toHtmlEscaped(), QString::number(it.value()));
        lines << tr("Triggers: %1").arg(items.join(QStringLiteral(", ")));
    }
    if (summary.activityCount > 0) {
        lines << tr("Planned energy: %1 (budget %2)")
                     .arg(QString::number(summary.planned - summary.recharging),
                          QString::number(exportData->energyBudget));
    }
    if (summary.routineSteps > 0)
        lines << tr("Routine steps done: %1").arg(summary.routineSteps);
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
    const QDate day = dayAt(qRound(event->position().x()));
    if (day != hoveredDay) {
        hoveredDay = day;
        update();
    }
}

void TimelineWidget::mousePressEvent(QMouseEvent *event)
{
    const QDate day = dayAt(qRound(event->position().x()));
    if (!day.isValid() || event->button() != Qt::LeftButton)
        return;
    selectedDay = day;
    update();
    emit daySelected(day);
}

void TimelineWidget::leaveEvent(QEvent *)
{
    hoveredDay = QDate();
    update();
}

void TimelineWidget::drawBandFrame(QPainter &painter, const QRect &band, const QString &title, int visibleLeft) const
{
    const QColor text = palette().color(QPalette::Text);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(withAlpha(text, 0.10));
    painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());
    QColor opaque = text;
    opaque.setAlpha(255);
    painter.setPen(opaque);
    // The title stays at the visible left edge while the chart scrolls.
    painter.drawText(QPoint(visibleLeft + band.left() + 4, band.top() - 6), title);
}

void TimelineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette().color(QPalette::Base);
    painter.fillRect(rect(), background);
    if (!hasData())
        return;

    const ExportData &shown = *exportData;
    const int W = width();
    const int H = height();
    const int ppd = pixelsPerDay;
    const int cb = chartRect().bottom();
    const int CH = cb - 33;
    const int visibleLeft = visibleRegion().boundingRect().left();
    QColor text = palette().color(QPalette::Text);
    text.setAlpha(255);
    const QColor label = withAlpha(text, 0.55);
    const QColor grid = withAlpha(text, 0.10);
    const QColor weekend = withAlpha(text, 0.035);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor selection = withAlpha(highlight, 0.18);
    const QColor hover = withAlpha(highlight, 0.08);
    auto columnLeft = [&](const QDate &day) { return CHART_LEFT + int(shown.from.daysTo(day)) * ppd; };

    for (QDate day = shown.from; day <= shown.to; day = day.addDays(1)) {
        const QRect column(columnLeft(day), CHART_TOP, ppd, H - 44);
        if (day.dayOfWeek() >= 6)
            painter.fillRect(column, weekend);
        if (day == selectedDay)
            painter.fillRect(column, selection);
        else if (day == hoveredDay)
            painter.fillRect(column, hover);
    }

    painter.setPen(grid);
    for (int y : {cb, cb - CH / 4, cb - CH / 2, cb - CH * 75 / 100, 33})
        painter.drawLine(CHART_LEFT, y, W - 25, y);

    QFont labelFont = font();
    if (labelFont.pointSizeF() > 0)
        labelFont.setPointSizeF(labelFont.pointSizeF() * 0.85);
    else
        labelFont.setPixelSize(qMax(1, qRound(labelFont.pixelSize() * 0.85)));
    painter.setFont(labelFont);

    const QLocale locale;
    for (QDate day = shown.from; day <= shown.to; day = day.addDays(1)) {
        const int left = columnLeft(day);
        if (day.day() == 1 || day == shown.from) {
            painter.setPen(grid);
            painter.drawLine(left, 26, left, H - 10);
            painter.setPen(text);
            painter.drawText(QPoint(left + 4, 20), locale.toString(day, QStringLiteral("MMMM yyyy")));
        }
        const bool numbered = ppd >= 22 || (ppd >= 10 && day.dayOfWeek() == 1);
        if (numbered) {
            painter.setPen(label);
            painter.drawText(QRect(xForDay(day) - 20, cb + 4, 40, 20), Qt::AlignHCenter | Qt::AlignTop,
                             QString::number(day.day()));
        }
    }

    // Well-being last, so it lies on top.
    for (Series series : {Stress, Energy, WellBeing}) {
        if (!isShown(series))
            continue;
        QPainterPath path;
        QList<QPointF> points;
        QDate previous;
        for (auto it = shown.days.constBegin(); it != shown.days.constEnd(); ++it) {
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

    if (isShown(Triggers)) {
        const QRect band = triggerRect();
        drawBandFrame(painter, band, tr("Strongest trigger of the day (0–10)"), visibleLeft);
        painter.setPen(Qt::NoPen);
        for (auto it = shown.days.constBegin(); it != shown.days.constEnd(); ++it) {
            const int intensity = it->maxIntensity;
            if (intensity <= 0)
                continue;
            painter.fillRect(bar(band, it.key(), intensity * band.height() / 10),
                             withAlpha(color(Triggers), 0.35 + 0.065 * intensity));
        }
    }

    if (isShown(EnergyPlan)) {
        const QRect band = planRect();
        drawBandFrame(painter, band, tr("Planned energy (line: daily budget %1)").arg(shown.energyBudget), visibleLeft);
        // 64-bit throughout: a day's plan sums stored costs, and the budget is
        // taken as stored, so either can lie far outside the band's scale.
        qint64 maximum = std::max<qint64>(1, shown.energyBudget);
        for (const DaySummary &day : shown.days)
            maximum = std::max(maximum, day.planned);
        const qint64 bandHeight = band.height();
        painter.setPen(Qt::NoPen);
        for (auto it = shown.days.constBegin(); it != shown.days.constEnd(); ++it) {
            if (it->activityCount == 0)
                continue;
            // The height follows the gross plan, the colour the plan after recharging.
            const QColor fill = it->planned - it->recharging > shown.energyBudget ? color(Stress) : color(EnergyPlan);
            const int height = int(std::max<qint64>(1, std::max<qint64>(0, it->planned) * bandHeight / maximum));
            painter.fillRect(bar(band, it.key(), height), fill);
        }
        // A budget below zero keeps its line on the band's bottom line
        // rather than drawing it over the axis labels below.
        const int y = band.bottom() - int(bandHeight * std::max<qint64>(0, shown.energyBudget) / maximum);
        painter.setPen(QPen(text, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(band.left(), y, band.right(), y);
    }

    painter.fillRect(QRect(visibleLeft, 30, 50, cb - 25), background);
    painter.setPen(label);
    for (int v : {0, 25, 50, 75, 100}) {
        const int y = cb - CH * v / 100;
        painter.drawText(QRect(visibleLeft, y - 8, 44, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 %").arg(v));
    }
}
