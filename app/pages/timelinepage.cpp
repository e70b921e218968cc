#include "app/pages/timelinepage.h"

#include "analysis/analysis.h"
#include "app/accessibility/announcement.h"
#include "app/dialogs/gotodatedialog.h"
#include "app/pages/chartscrollarea.h"
#include "app/pages/chartsplitter.h"
#include "app/pages/readingview.h"
#include "app/pages/reportview.h"
#include "app/pages/wheelzoom.h"
#include "app/widgets/choicebox.h"
#include "app/widgets/flowlayout.h"
#include "app/widgets/readablecolours.h"
#include "app/widgets/widthwatcher.h"
#include "data/exportdata.h"
#include "timeline/timelinewidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace {

// A line of the series' colour, as the chart draws it, on a clear square.
QIcon seriesSwatch(const QColor &color, int size)
{
    QIcon icon;
    for (int scale : {1, 2, 3}) {
        QPixmap swatch(size * scale, size * scale);
        swatch.setDevicePixelRatio(scale);
        swatch.fill(Qt::transparent);
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(0, size * 0.3, size, size * 0.4), size * 0.2, size * 0.2);
        icon.addPixmap(swatch);
    }
    return icon;
}

} // namespace

TimelinePage::TimelinePage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 0);

    // The controls wrap onto a second row in a narrow window; the zoom and
    // its button stay together.
    auto *row = new FlowLayout(14, 4);
    auto *zoomGroup = new QWidget(this);
    auto *zoomRow = new QHBoxLayout(zoomGroup);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    auto *zoomLabel = new QLabel(tr("Zoom:"), zoomGroup);
    zoomRow->addWidget(zoomLabel);
    zoomBox = new ChoiceBox(zoomGroup);
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    zoomBox->addItems({tr("Days"), tr("Weeks"), tr("Months"), tr("Whole period")});
    Q_ASSERT(zoomBox->count() == ZoomCount);
    zoomBox->setCurrentIndex(WeeksZoom); // before any connection, so nothing is applied yet
    // Named with its choice ("Zoom: Weeks"); the label is its name's first
    // part, not a second name beside it.
    zoomBox->setAccessibleName(zoomWords());
    zoomRow->addWidget(zoomBox);
    auto *goToButton = new QPushButton(tr("&Go to date..."), zoomGroup);
    goToButton->setObjectName(QStringLiteral("goToDateButton"));
    goToButton->setAccessibleName(tr("Go to date"));
    connect(goToButton, &QPushButton::clicked, this, &TimelinePage::goToDate);
    zoomRow->addWidget(goToButton);
    row->addWidget(zoomGroup);

    timeline = new TimelineWidget;
    timeline->setObjectName(QStringLiteral("timeline"));

    const std::pair<const char *, TimelineWidget::Series> series[] = {
        {QT_TR_NOOP("Well-being"), TimelineWidget::WellBeing},   {QT_TR_NOOP("Energy"), TimelineWidget::Energy},
        {QT_TR_NOOP("Stress"), TimelineWidget::Stress},          {QT_TR_NOOP("Triggers"), TimelineWidget::Triggers},
        {QT_TR_NOOP("Energy plan"), TimelineWidget::EnergyPlan},
    };
    for (const auto &[text, value] : series) {
        auto *box = new QCheckBox(tr(text), this);
        box->setChecked(true);
        box->setProperty("series", int(value));
        // The series' colour as a swatch beside a label in the palette's own
        // text colour: the fixed colours are made for a light background
        // and read poorly as text on a dark or a high-contrast one.
        QFont bold = box->font();
        bold.setWeight(QFont::DemiBold);
        box->setFont(bold);
        const int swatchSize = box->fontMetrics().height();
        box->setIcon(seriesSwatch(TimelineWidget::color(value), swatchSize));
        box->setIconSize(QSize(swatchSize, swatchSize));
        // One handler for all boxes: the series travels with the box.
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            timeline->setSeriesVisible(TimelineWidget::Series(box->property("series").toInt()), checked);
            keepChartRoom();
        });
        row->addWidget(box);
        seriesBoxes.append(box);
    }
    layout->addLayout(row);

    auto *hint = new QLabel(tr("Move the mouse over a day for its values, click a day for all its entries."), this);
    hint->setEnabled(false);
    keepSecondaryReadable(hint);
    layout->addWidget(hint);

    splitter = new ChartSplitter(Qt::Vertical, this);
    timelineScroll = new ChartScrollArea(splitter);
    timelineScroll->setObjectName(QStringLiteral("timelineScroll"));
    timelineScroll->setWidget(timeline);
    timelineScroll->setWidgetResizable(true);
    // The chart takes the keyboard itself and scrolls to the day it selects.
    timelineScroll->setFocusPolicy(Qt::NoFocus);
    timelineScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    timelineScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The chart keeps its axis labels at the visible left edge, so every
    // scroll step must repaint it.
    connect(timelineScroll->horizontalScrollBar(), &QScrollBar::valueChanged, timeline, qOverload<>(&QWidget::update));
    new WidthWatcher(timelineScroll->viewport(), [this] {
        if (zoomBox->currentIndex() == WholePeriodZoom)
            zoomChanged(WholePeriodZoom);
    });

    dayView = createReportView(QStringLiteral("dayBrowser"), tr("Day report"));
    splitter->addWidget(timelineScroll);
    splitter->addWidget(dayView);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    // The day report keeps room for a few lines however small the window.
    dayView->setMinimumHeight(4 * dayView->fontMetrics().lineSpacing() + 2 * 18 + 2 * dayView->frameWidth());
    keepChartRoom();
    layout->addWidget(splitter, 1);

    connect(zoomBox, &QComboBox::currentIndexChanged, this, &TimelinePage::zoomChanged);
    new WheelZoom(timeline, [this](int by) { stepZoom(by); });
    connect(timeline, &TimelineWidget::daySelected, this, &TimelinePage::showDay);
}

void TimelinePage::setData(const ExportData *shown)
{
    data = shown && shown->loaded ? shown : nullptr;
    timeline->setData(data);
    dayView->clear();
    dayView->setAccessibleName(tr("Day report"));
    if (!data)
        return;
    // The chart announces the day, and the day report below it follows.
    timeline->selectDay(data->lastEntry());
    zoomChanged(zoomBox->currentIndex());
}

void TimelinePage::stepZoom(int by)
{
    zoomBox->setCurrentIndex(std::clamp(zoomBox->currentIndex() + by, 0, zoomBox->count() - 1));
}

void TimelinePage::refitWholePeriod()
{
    if (zoomBox->currentIndex() == WholePeriodZoom)
        QTimer::singleShot(0, this, [this] { zoomChanged(WholePeriodZoom); });
}

// The chart's every band in full height, with the scroll bar below it: a
// small window gives the day report less room rather than the chart a
// vertical scroll bar that hides its lower band.
void TimelinePage::keepChartRoom()
{
    const int bar = timelineScroll->horizontalScrollBar()->sizeHint().height();
    splitter->setChartRoom(timeline->minimumSizeHint().height() + bar + 2 * timelineScroll->frameWidth());
}

void TimelinePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (centrePending)
        QTimer::singleShot(0, this, &TimelinePage::centreSelectedDay);
}

void TimelinePage::showDay(const QDate &day)
{
    if (!data || !day.isValid())
        return;
    dayView->setHtml(Analysis::dayHtml(*data, day));
    // Named for its day, which a screen reader says on coming to it; the
    // chart has already said the day's values.
    dayView->setAccessibleName(tr("Day report: %1").arg(QLocale().toString(day, QLocale::LongFormat)));
}

void TimelinePage::goToDate()
{
    if (!data)
        return;
    const QDate day = GoToDateDialog::ask(this, data->from, data->to, timeline->selection());
    if (!day.isValid())
        return;
    timeline->selectDay(day);
    centreSelectedDay();
    // The keyboard on the chart, as after a click on the day.
    timeline->setFocus(Qt::OtherFocusReason);
}

void TimelinePage::growDayReport(int steps)
{
    splitter->growReport(steps);
}

void TimelinePage::zoomChanged(int index)
{
    zoomBox->setAccessibleName(zoomWords());
    // The box says its new choice while it has the keyboard.
    announceFocused(zoomBox);
    if (!data)
        return;
    int pixels = 18;
    if (index >= 0 && index < int(ZOOM_PIXELS_PER_DAY.size()))
        pixels = ZOOM_PIXELS_PER_DAY[size_t(index)];
    if (pixels == 0) {
        const qint64 days = data->from.daysTo(data->to) + 1;
        pixels = int((timelineScroll->viewport()->width() - 90) / days);
        if (pixels < 4)
            pixels = 3;
    }
    timeline->setPixelsPerDay(pixels);
    // Keys on the chart (+, -, Ctrl with the wheel) change the zoom where the
    // zoom box is out of sight of a screen reader: the chart says it.
    if (timeline->hasFocus())
        timeline->announce(zoomWords());

    // Once the new width has been laid out, bring the selected day back to
    // the middle of the view.
    QTimer::singleShot(0, this, &TimelinePage::centreSelectedDay);
}

QString TimelinePage::zoomWords() const
{
    return tr("Zoom: %1").arg(zoomBox->currentText());
}

void TimelinePage::centreSelectedDay()
{
    centrePending = data && !timelineScroll->isVisible();
    if (centrePending || !data)
        return;
    QDate day = timeline->selection();
    if (!day.isValid())
        day = data->lastEntry();
    const int x = timeline->xForDay(day);
    timelineScroll->horizontalScrollBar()->setValue(x - timelineScroll->viewport()->width() / 2);
}
