// The Timeline chart: its state, size hints and geometry.

#include "data/exportdata.h"
#include "data/stamps.h"
#include "support/records.h"
#include "support/warnings.h"
#include "timeline/timelinewidget.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Checks a chart widget through its numbers, its signals, its painted pixels and what it tells a
// screen reader. period() builds a summarized date range without entries; tests that add records
// to it summarize again and hand a pointer to setData(). Geometry is compared with figures worked
// out from a left margin of 56 pixels and the pixels per day, while the picture tests render into
// a QImage or grab the screen and read single pixels. The default QLocale belongs to the process,
// so a value set in one test lasts into the next unless it is put back.
ExportData period(const QDate &from, const QDate &to)
{
    ExportData data;
    data.from = from;
    data.to = to;
    data.loaded = true;
    // Runs before any caller adds records. A test that fills in moods, triggers, activities or
    // routines afterwards has to call it again before the chart reads the data.
    data.summarize();
    return data;
}

// A Monday. The weekend tint in painting() and the weekday names in the tooltip tests depend on
// it: offset 5 is a Saturday.
const QDate FROM(2026, 3, 2);

} // namespace

class TestTimeline : public QObject
{
    Q_OBJECT

private slots:
    // Called by QtTest before each test function and each data row, so every row starts with the
    // same handling of warnings.
    void init() { failOnToolkitWarnings(); }
    void initialState();
    void colors_data();
    void colors();
    void pixelsPerDayClamp_data();
    void pixelsPerDayClamp();
    void fullWidth_data();
    void fullWidth();
    void dayMapping_data();
    void dayMapping();
    void bands_data();
    void bands();
    void selectDayAlwaysEmits();
    void setDataClearsSelection();

    void tooltipText_data();
    void tooltipText();
    void hoverAndClick();
    void tooltipRequests();
    void painting();
    void emptyPainting();
    void extremePlanPainting();
    void outsideDaysPainted_data();
    void outsideDaysPainted();
    void monthLabelsApart_data();
    void monthLabelsApart();
    void longestPeriodReachable();
    void keys_data();
    void keys();
    void focusFrame();
    void accessibleChart();
    void layerMatchesFullWalk_data();
    void layerMatchesFullWalk();
};

void TestTimeline::initialState()
{
    TimelineWidget widget;
    QCOMPARE(widget.zoom(), 16);
    // 31 is 1 + 2 + 4 + 8 + 16: all five series are shown at the start.
    QCOMPARE(widget.shownSeries(), 31);
    QVERIFY(widget.selection().isNull());
    QVERIFY(widget.hasMouseTracking());
    QVERIFY(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(widget.fullWidth(), 600);
    QCOMPARE(widget.sizeHint(), QSize(600, 420));
    QCOMPARE(widget.minimumSizeHint(), QSize(600, 366));
    // With no data there is no period to count from, and the position falls back to the left
    // margin of 56, without the half column that is added once data is set.
    QCOMPARE(widget.xForDay(FROM), 56);
    QVERIFY(widget.dayAt(100).isNull());
}

void TestTimeline::colors_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("name");
    QTest::newRow("well-being") << 1 << "#2e7d32";
    QTest::newRow("energy") << 2 << "#1e6fd9";
    QTest::newRow("stress") << 4 << "#d96a1a";
    QTest::newRow("triggers") << 8 << "#8e5bb5";
    QTest::newRow("energy plan") << 16 << "#7a868f";
    // Series are single bits. A combination such as 3 (1 + 2), or no bit at all, has no colour of
    // its own and gives opaque black.
    QTest::newRow("two bits") << 3 << "#000000";
    QTest::newRow("none") << 0 << "#000000";
}

void TestTimeline::colors()
{
    QFETCH(int, series);
    QFETCH(QString, name);
    const QColor color = TimelineWidget::color(TimelineWidget::Series(series));
    QCOMPARE(color.name(), name);
    QCOMPARE(color.alpha(), 255);
}

// The rows sit on both sides of each limit: 3 and 80 are kept, while 0 is raised to 3 and 81 is
// lowered to 80.
void TestTimeline::pixelsPerDayClamp_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("-5") << -5 << 3;
    QTest::newRow("0") << 0 << 3;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("80") << 80 << 80;
    QTest::newRow("81") << 81 << 80;
    QTest::newRow("500") << 500 << 80;
}

void TestTimeline::pixelsPerDayClamp()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    TimelineWidget widget;
    widget.setPixelsPerDay(requested);
    QCOMPARE(widget.zoom(), stored);
}

void TestTimeline::fullWidth_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("width");
    // The width is the left margin of 56, the day columns and a right margin of 24. One day at 16
    // gives 56 + 16 + 24 = 96, and 91 days at 40 give 56 + 3640 + 24 = 3720.
    QTest::newRow("one day") << 1 << 16 << 96;
    QTest::newRow("30 days at 16") << 30 << 16 << 560;
    QTest::newRow("91 days at 40") << 91 << 40 << 3720;
}

void TestTimeline::fullWidth()
{
    QFETCH(int, days);
    QFETCH(int, pixels);
    QFETCH(int, width);
    // Both ends of the period count, so a period of 30 days ends 29 days after FROM. The data is
    // declared before the widget and so destroyed after it, which keeps the pointer given to
    // setData() valid for the widget's whole life.
    const ExportData data = period(FROM, FROM.addDays(days - 1));
    TimelineWidget widget;
    widget.setData(&data);
    widget.setPixelsPerDay(pixels);
    QCOMPARE(widget.fullWidth(), width);
    QCOMPARE(widget.sizeHint(), QSize(width, 420));
    QCOMPARE(widget.minimumSizeHint().width(), width);
}

void TestTimeline::dayMapping_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("offset"); // days after FROM, or -1 for no day
    // Days are found by whole columns: (x - 56) / pixels, rounded down. At 16 pixels, x = 71 gives
    // 15 / 16, day 0, and x = 72 gives day 1. Positions left of 56 or right of the last column
    // give a null date instead of the nearest day.
    QTest::newRow("16: left margin") << 16 << 55 << -1;
    QTest::newRow("16: first pixel") << 16 << 56 << 0;
    QTest::newRow("16: last pixel of day 0") << 16 << 71 << 0;
    QTest::newRow("16: next day") << 16 << 72 << 1;
    // Ten columns of 16 pixels take x from 56 to 215, so 215 still belongs to day 9 and 216 to no
    // day.
    QTest::newRow("16: last column") << 16 << 56 + 10 * 16 - 1 << 9;
    QTest::newRow("16: right of the last column") << 16 << 56 + 10 * 16 << -1;
    QTest::newRow("3: day 5") << 3 << 56 + 15 << 5;
}

void TestTimeline::dayMapping()
{
    QFETCH(int, pixels);
    QFETCH(int, x);
    QFETCH(int, offset);
    const ExportData data = period(FROM, FROM.addDays(9));
    TimelineWidget widget;
    widget.setData(&data);
    widget.setPixelsPerDay(pixels);
    QCOMPARE(widget.dayAt(x), offset < 0 ? QDate() : FROM.addDays(offset));
}

void TestTimeline::bands_data()
{
    QTest::addColumn<bool>("triggers");
    QTest::addColumn<bool>("plan");
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<QRect>("trigger");
    QTest::addColumn<QRect>("planned");
    QTest::addColumn<int>("minimumHeight");
    // A 1000 × 500 widget.
    QTest::newRow("both") << true << true << QRect(56, 34, 920, 294) << QRect(56, 376, 920, 46)
                          << QRect(56, 444, 920, 46) << 366;
    QTest::newRow("plan only") << false << true << QRect(56, 34, 920, 362) << QRect() << QRect(56, 444, 920, 46) << 298;
    // A band shown alone always takes the lowest place, so the triggers move from 376 down to 444.
    // The chart gains the 68 pixels of the hidden band and its gap: 294 + 68 = 362.
    QTest::newRow("triggers only") << true << false << QRect(56, 34, 920, 362) << QRect(56, 444, 920, 46) << QRect()
                                   << 298;
    // The minimum height falls by 68 for each hidden band, from 366 to 298 to 230. In all three
    // cases that leaves a chart of 160 pixels.
    QTest::newRow("neither") << false << false << QRect(56, 34, 920, 430) << QRect() << QRect() << 230;
}

void TestTimeline::bands()
{
    QFETCH(bool, triggers);
    QFETCH(bool, plan);
    QFETCH(QRect, chart);
    QFETCH(QRect, trigger);
    QFETCH(QRect, planned);
    QFETCH(int, minimumHeight);
    TimelineWidget widget;
    widget.resize(1000, 500);
    widget.setSeriesVisible(TimelineWidget::Triggers, triggers);
    widget.setSeriesVisible(TimelineWidget::EnergyPlan, plan);
    QCOMPARE(widget.chartRect(), chart);
    QCOMPARE(widget.triggerRect(), trigger);
    QCOMPARE(widget.planRect(), planned);
    QCOMPARE(widget.minimumSizeHint().height(), minimumHeight);
    // The preferred height stays at 420 whichever bands are shown; only the minimum follows them.
    QCOMPARE(widget.sizeHint().height(), 420);
    QCOMPARE(widget.shownSeries() & (TimelineWidget::Triggers | TimelineWidget::EnergyPlan),
             (triggers ? 8 : 0) | (plan ? 16 : 0));
}

void TestTimeline::selectDayAlwaysEmits()
{
    TimelineWidget widget;
    QSignalSpy spy(&widget, &TimelineWidget::daySelected);
    widget.selectDay(FROM);
    widget.selectDay(FROM);
    widget.selectDay(QDate());
    // The repeated day and the null date are both reported. A listener therefore hears of a second
    // click on the same day and has to cope with a null date, which clears the selection.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).toDate(), FROM);
    QVERIFY(widget.selection().isNull());
}

void TestTimeline::setDataClearsSelection()
{
    const ExportData data = period(FROM, FROM.addDays(30));
    TimelineWidget widget;
    widget.setData(&data);
    widget.selectDay(FROM.addDays(3));
    // Created after the selection above, so it counts only what the zoom and the change of data
    // emit, and that has to be nothing: setData() clears the selection silently.
    QSignalSpy spy(&widget, &TimelineWidget::daySelected);
    widget.setPixelsPerDay(15);
    QCOMPARE(widget.selection(), FROM.addDays(3));  // zoom keeps the selection
    // xForDay() gives the middle of a column, with the half width rounded down: 56 + 15 / 2 = 63.
    // The day before the period lies one column further left, at 63 - 15 = 48.
    QCOMPARE(widget.xForDay(FROM), 63);             // 15 / 2 is 7
    QCOMPARE(widget.xForDay(FROM.addDays(-1)), 48); // outside the period, same formula
    widget.setData(nullptr);
    QVERIFY(widget.selection().isNull());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(widget.fullWidth(), 600);
}

void TestTimeline::hoverAndClick()
{
    const ExportData data = period(FROM, FROM.addDays(9));
    TimelineWidget widget;
    widget.resize(400, 420);
    widget.setData(&data);
    widget.show();
    QSignalSpy spy(&widget, &TimelineWidget::daySelected);

    // At the initial 16 pixels per day, x = 60 is 4 pixels into day 0 and x = 75 is 19 pixels in,
    // which is day 1.
    QTest::mouseMove(&widget, QPoint(60, 100));
    QCOMPARE(widget.hover(), FROM);
    QTest::mouseMove(&widget, QPoint(75, 100));
    QCOMPARE(widget.hover(), FROM.addDays(1));
    // The axis area, a few pixels from the chart's edge: at a scale factor the
    // test's whole-pixel point reaches the widget up to a pixel off.
    QTest::mouseMove(&widget, QPoint(53, 100));
    QVERIFY(widget.hover().isNull());

    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(53, 100));
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, QPoint(90, 100));
    QCOMPARE(spy.count(), 0);
    QVERIFY(widget.selection().isNull());
    // x = 90 is 34 pixels into the columns, and 34 / 16 gives day 2. The clicks before it, on the
    // axis and with the right button, must leave both the signal count and the selection
    // untouched.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(90, 100));
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(90, 100));
    QCOMPARE(spy.count(), 2); // the same day again emits again
    QCOMPARE(spy.at(1).at(0).toDate(), FROM.addDays(2));
    QCOMPARE(widget.selection(), FROM.addDays(2));
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(56 + 10 * 16, 100)); // right of the period
    QCOMPARE(spy.count(), 2);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
    QVERIFY(widget.hover().isNull());
}

void TestTimeline::tooltipRequests()
{
    const ExportData data = period(FROM, FROM.addDays(9));
    TimelineWidget widget;
    widget.resize(400, 420);
    widget.show();
    // Without data a request for a tooltip shows nothing, even at a point that lies over a day
    // once a period is set.
    QHelpEvent beforeData(QEvent::ToolTip, QPoint(60, 100), widget.mapToGlobal(QPoint(60, 100)));
    QCoreApplication::sendEvent(&widget, &beforeData);
    QVERIFY(!QToolTip::isVisible());
    widget.setData(&data);
    QHelpEvent onDay(QEvent::ToolTip, QPoint(60, 100), widget.mapToGlobal(QPoint(60, 100)));
    QVERIFY(QCoreApplication::sendEvent(&widget, &onDay));
    QTRY_VERIFY(QToolTip::isVisible());
    // Only the frame of the text is compared. The date between the two parts depends on the
    // default locale, which this test does not set.
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("<b>")));
    QVERIFY(QToolTip::text().endsWith(QStringLiteral("<br>No entries")));
    // x = 40 lies in the axis margin, where there is no day. The event still counts as handled,
    // and it has to take down the tooltip that is showing.
    QHelpEvent onAxis(QEvent::ToolTip, QPoint(40, 100), widget.mapToGlobal(QPoint(40, 100)));
    QVERIFY(QCoreApplication::sendEvent(&widget, &onAxis));
    // Tooltips can appear and vanish with a delay, so both states are waited for rather than read
    // once.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// A few pixels that tell whether each layer is drawn where it belongs.
void TestTimeline::painting()
{
    ExportData data = period(FROM, FROM.addDays(9)); // Monday to the Wednesday after
    data.energyBudget = 12;
    data.triggers = {TriggerEntry{utcStamp(FROM.addDays(1), QTime(9, 0)), QString(), {{u"Noise"_s, 10}}}};
    data.activities = {Activity{FROM.addDays(2), QString(), 0, u"Work"_s, 20, false},
                       Activity{FROM.addDays(2), QString(), 0, u"Nap"_s, -10, false},
                       Activity{FROM.addDays(3), QString(), 0, u"Work"_s, 20, false}};
    // period() summarized the range while it was still empty. The entries added since then count
    // only after this second call.
    data.summarize();
    TimelineWidget widget;
    widget.resize(400, 420);
    widget.setData(&data);
    widget.setPixelsPerDay(20);
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);

    const QColor base = widget.palette().color(QPalette::Base);
    // The same middle of the column that xForDay() gives, written out here so that the check does
    // not rest on the widget's own arithmetic. Day 1 at 20 pixels is 56 + 20 + 10 = 86.
    auto columnCentre = [](int day) { return 56 + day * 20 + 10; };
    const QRect trigger = widget.triggerRect();
    const QRect plan = widget.planRect();
    // Intensity 10 fills the band's height in the trigger colour, fully opaque.
    QCOMPARE(image.pixelColor(columnCentre(1), trigger.bottom() - 1).name(), QStringLiteral("#8e5bb5"));
    QCOMPARE(image.pixelColor(columnCentre(1), trigger.top() + 1).name(), QStringLiteral("#8e5bb5"));
    QCOMPARE(image.pixelColor(columnCentre(0), trigger.bottom() - 3), base); // above the band's antialiased line
    // Net 10 within the budget of 12 is grey, net 20 is orange; both reach the top.
    QCOMPARE(image.pixelColor(columnCentre(2), plan.top() + 1).name(), QStringLiteral("#7a868f"));
    QCOMPARE(image.pixelColor(columnCentre(3), plan.bottom() - 1).name(), QStringLiteral("#d96a1a"));
    QCOMPARE(image.pixelColor(columnCentre(4), plan.bottom() - 3), base);
    // Saturday is tinted, Friday is not.
    const int y = widget.chartRect().top() + 10;
    QVERIFY(image.pixelColor(columnCentre(5), y) != base);
    QCOMPARE(image.pixelColor(columnCentre(4), y), base);
}

// A plan far beyond the budget fills the band, however large the costs; a
// budget below zero keeps its line on the band's bottom line.
void TestTimeline::extremePlanPainting()
{
    ExportData data = period(FROM, FROM.addDays(3));
    data.energyBudget = std::numeric_limits<int>::min();
    data.activities = {Activity{FROM, QString(), 0, u"Work"_s, 2000000000, false},
                       Activity{FROM.addDays(1), QString(), 0, u"Work"_s, std::numeric_limits<int>::max(), false},
                       Activity{FROM.addDays(1), QString(), 0, u"Work"_s, std::numeric_limits<int>::max(), false},
                       Activity{FROM.addDays(2), QString(), 0, u"Nap"_s, std::numeric_limits<int>::min(), false}};
    data.summarize();
    TimelineWidget widget;
    widget.resize(400, 420);
    widget.setData(&data);
    widget.setPixelsPerDay(20);
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);
    auto columnCentre = [](int day) { return 56 + day * 20 + 10; };
    const QRect plan = widget.planRect();
    const QColor base = widget.palette().color(QPalette::Base);
    // 2,000,000,000 of 4,294,967,294 is 21 of 46 pixels; the largest day fills the band.
    QCOMPARE(image.pixelColor(columnCentre(0), plan.bottom() - 20).name(), QStringLiteral("#d96a1a"));
    QCOMPARE(image.pixelColor(columnCentre(0), plan.bottom() - 23), base);
    QCOMPARE(image.pixelColor(columnCentre(1), plan.top() + 1).name(), QStringLiteral("#d96a1a"));
    // Recharging adds no height, so even the most negative int leaves the band empty three pixels
    // above its bottom line.
    QCOMPARE(image.pixelColor(columnCentre(2), plan.bottom() - 3), base); // recharging only: a 1-pixel bar
    // Nothing of the budget line below the band.
    for (int y = plan.bottom() + 2; y < plan.bottom() + 6; ++y)
        QCOMPARE(image.pixelColor(columnCentre(3), y), base);
    // The tooltip shows the full sum, not one cut to the range of an int, and the budget is
    // printed just as it was set.
    QCOMPARE(widget.tooltip(FROM.addDays(1)),
             QStringLiteral("<b>Tuesday, March 3, 2026</b><br>Planned energy: 4294967294 (budget -2147483648)"));
    QCOMPARE(widget.tooltip(FROM.addDays(2)),
             QStringLiteral("<b>Wednesday, March 4, 2026</b><br>Planned energy: -2147483648 (budget -2147483648)"));
}

void TestTimeline::outsideDaysPainted_data()
{
    QTest::addColumn<bool>("cached");
    QTest::newRow("from the cached layer") << true;
    QTest::newRow("drawn directly") << false;
}

// Entries a day before the period and a day after it keep their bars, left of
// the first column (in the margin of the axis labels) and right of the last.
void TestTimeline::outsideDaysPainted()
{
    QFETCH(bool, cached);
    ExportData data = period(FROM, FROM.addDays(9));
    data.energyBudget = 12;
    data.triggers = {TriggerEntry{utcStamp(FROM.addDays(-1), QTime(9, 0)), QString(), {{u"Noise"_s, 10}}},
                     TriggerEntry{utcStamp(FROM.addDays(10), QTime(9, 0)), QString(), {{u"Noise"_s, 10}}}};
    data.activities = {Activity{FROM.addDays(-1), QString(), 0, u"Work"_s, 20, false},
                       Activity{FROM.addDays(10), QString(), 0, u"Work"_s, 5, false}};
    data.summarize();
    TimelineWidget widget;
    // The same pixels are expected on both drawing paths, so entries outside the period may not
    // get lost when the layer is built.
    widget.setLayerCached(cached);
    widget.setData(&data);
    widget.setPixelsPerDay(20);
    // 56 + 10 * 20 + 24 = 280 pixels. The day after the period has its middle at 266 and its
    // column ends at 276, so it just fits into the right margin.
    widget.resize(widget.fullWidth(), 420);
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);

    const int before = widget.xForDay(FROM.addDays(-1));
    const int after = widget.xForDay(FROM.addDays(10));
    // The day before has its column from 36 to 55, entirely within the left margin, with the
    // middle at 46.
    QCOMPARE(before, 56 - 10);
    QCOMPARE(after, 56 + 10 * 20 + 10);
    QVERIFY(after < widget.width());
    QCOMPARE(image.pixelColor(before, widget.triggerRect().top() + 1).name(), QStringLiteral("#8e5bb5"));
    QCOMPARE(image.pixelColor(after, widget.triggerRect().bottom() - 1).name(), QStringLiteral("#8e5bb5"));
    QCOMPARE(image.pixelColor(before, widget.planRect().top() + 1).name(), QStringLiteral("#d96a1a"));
    QCOMPARE(image.pixelColor(after, widget.planRect().bottom() - 1).name(), QStringLiteral("#7a868f"));
}

void TestTimeline::monthLabelsApart_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("firstDayLabelled");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The first label has two columns before January begins: 36 pixels at 18 per day and 6 at 3,
    // too little for a month's name, but 160 at 80.
    QTest::newRow("English, weeks") << english << 18 << false;
    QTest::newRow("German, weeks") << german << 18 << false;
    QTest::newRow("English, whole period") << english << 3 << false;
    QTest::newRow("English, widest days") << english << 80 << true;
    QTest::newRow("German, widest days") << german << 80 << true;
}

// A period that starts two days before the first of a month: the name at its
// first day is left out where it would run into the next month's, which is
// always drawn; with room enough both are there.
void TestTimeline::monthLabelsApart()
{
    QFETCH(QLocale, locale);
    QFETCH(int, pixels);
    QFETCH(bool, firstDayLabelled);
    // The month names follow the default locale while the chart is painted. It is put back right
    // after rendering, before any check can return early.
    QLocale::setDefault(locale);
    const QDate from(1994, 12, 30);
    const ExportData data = period(from, QDate(1995, 3, 20));
    TimelineWidget widget;
    widget.setData(&data);
    widget.setPixelsPerDay(pixels);
    widget.resize(widget.fullWidth(), 420);
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);
    QLocale::setDefault(QLocale::c());

    const QColor base = widget.palette().color(QPalette::Base);
    // Tells whether anything other than the background was drawn between two columns, in the rows
    // 4 to 21 above the chart, which begins at 34.
    auto inked = [&](int left, int right) {
        for (int x = left; x < right; ++x)
            for (int y = 4; y < 22; ++y)
                if (image.pixelColor(x, y) != base)
                    return true;
        return false;
    };
    const int fromLeft = 56;
    const int januaryLeft = 56 + 2 * pixels;
    // February 1 is 33 days after December 30: two days of December and the 31 of January.
    const int februaryLeft = 56 + 33 * pixels;
    QCOMPARE(inked(fromLeft + 1, januaryLeft), firstDayLabelled);
    QVERIFY2(inked(januaryLeft + 1, januaryLeft + 30), "the first of January is labelled");
    // Nothing between the January name (in a font at most as large as the
    // widget's) and February's column.
    const int januaryWidth =
        QFontMetrics(widget.font()).horizontalAdvance(locale.toString(QDate(1995, 1, 1), QStringLiteral("MMMM yyyy")));
    // At 18 pixels January is 558 wide and the space behind its name can be checked. At 3 it is
    // only 93, and the check is left out where the name and 20 pixels to spare do not fit.
    if (31 * pixels > januaryWidth + 20)
        QVERIFY2(!inked(januaryLeft + 4 + januaryWidth + 2, februaryLeft), "nothing between two month names");
}

// Half a year with gaps, triggers and a plan, for comparing pictures.
static ExportData varied(int days)
{
    ExportData data = period(FROM, FROM.addDays(days - 1));
    data.energyBudget = 10;
    for (int i = 0; i < days; ++i) {
        const QDate day = FROM.addDays(i);
        if (i % 11 == 5 || i % 11 == 6 || i % 11 == 7 || i % 29 == 3)
            continue; // gaps of one and of three days
        // One to three moods a day, at 8, 13 and 18 o'clock. The remainders keep the level within
        // 0 to 4 and the two percentages within 0 to 100.
        for (int k = 0; k < 1 + i % 3; ++k)
            data.moods.append(moodEntry(utcStamp(day, QTime(8 + 5 * k, 0)), (i * 7 + k) % 5, (i * 37 + k * 11) % 101,
                                        (i * 53 + 17 * k) % 101));
        if (i % 3 == 0)
            data.triggers.append(TriggerEntry{utcStamp(day, QTime(12, 0)), QString(), {{u"Noise"_s, 1 + i % 10}}});
        // Costs run from -3 to 13 around the budget of 10, so the plan has recharging days, days
        // within the budget and days above it. Day 0 gives -3, and day 10 gives 50 % 17 - 3 = 13.
        if (i % 4 != 1)
            data.activities.append(Activity{day, QString(), 0, u"Work"_s, (i * 5) % 17 - 3, false});
    }
    data.summarize();
    return data;
}

void TestTimeline::layerMatchesFullWalk_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("position"); // 0 start, 1 middle, 2 end
    for (int pixels : {40, 18, 7, 3}) {
        for (int position : {0, 1, 2}) {
            QTest::addRow("%d px per day, %s", pixels,
                          position == 0   ? "start"
                          : position == 1 ? "middle"
                                          : "end")
                << pixels << position;
        }
    }
}

// What the screen shows after a paint from the cached layer, a hover that
// repaints only two columns and a scroll step, at the scale factor the test
// runs at, pixel for pixel the picture
// that drawing the whole chart from scratch gives (at most 1 apart in each
// channel, where antialiased edges were blended onto the cached layer).
void TestTimeline::layerMatchesFullWalk()
{
    QFETCH(int, pixels);
    QFETCH(int, position);
    // Declared before the host, so the data is still there when the host and the chart inside it
    // are destroyed.
    const ExportData data = varied(200);
    // The offscreen platform hands out only the part of a window's picture
    // that lies within its size in device-independent pixels, though the
    // picture is in device pixels: a host that much larger keeps the chart
    // within reach at every scale factor.
    QWidget host;
    auto *area = new QScrollArea(&host);
    auto *chart = new TimelineWidget;
    area->setWidget(chart);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each change of the scroll position asks for a repaint of the chart. The empty qOverload
    // picks the update() that takes no arguments.
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, chart, qOverload<>(&QWidget::update));
    chart->setData(&data);
    chart->setPixelsPerDay(pixels);
    // The height of the scroll bar is added on top, so the chart keeps a visible height of 420.
    area->resize(700, 420 + area->horizontalScrollBar()->sizeHint().height());
    host.resize(area->size() * int(std::ceil(host.devicePixelRatioF())));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const qreal ratio = host.devicePixelRatioF();
    QScrollBar *bar = area->horizontalScrollBar();
    // Scroll positions on whole device pixels at 1.25, 1.5 and 2, so that the
    // chart's columns fall on the same device pixels as in the reference.
    auto scrollTo = [bar](int value) { bar->setValue(value - value % 4); };
    scrollTo(position == 0 ? 0 : position == 1 ? bar->maximum() / 2 : bar->maximum());
    QCoreApplication::processEvents();

    const QRect visible = chart->visibleRegion().boundingRect();
    // Days are taken at eighths of the visible width, so selection and hover lie on the screen at
    // each zoom and scroll position.
    auto dayInView = [&](int fraction) { return chart->dayAt(visible.left() + visible.width() * fraction / 8); };
    chart->selectDay(dayInView(3));
    QCoreApplication::processEvents();
    // Hands the move straight to the chart and then lets it paint. Without processing events each
    // time, the two hovers below would merge into one repaint, and the step that clears the old
    // column and marks the new one would not be tested.
    auto hoverOver = [&](const QDate &day) {
        const QPointF at(chart->xForDay(day), 200);
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart, &move);
        QCoreApplication::processEvents();
    };
    hoverOver(dayInView(4));
    hoverOver(dayInView(5));
    QCOMPARE(chart->hover(), dayInView(5));

    // Both pictures in device pixels, at the ratio the test runs at.
    auto inDevicePixels = [ratio](const QRect &rect) {
        return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                     qRound(rect.height() * ratio));
    };
    // Takes the pixels already on the screen, so a column that was not repainted shows up as a
    // difference. The reference is a fresh picture of the same state, with the same selection and
    // hover, drawn without the layer.
    auto compare = [&](const char *when) {
        const QRect shown = chart->visibleRegion().boundingRect();
        const QPoint topLeft = chart->mapTo(&host, shown.topLeft());
        const QImage screen = host.screen()
                                  ->grabWindow(host.winId(), topLeft.x(), topLeft.y(), shown.width(), shown.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!screen.isNull());
        // Off only while the reference is drawn. It is switched on again below, so that the scroll
        // step after the first comparison is painted from the layer.
        chart->setLayerCached(false);
        QImage whole(inDevicePixels(chart->rect()).size(), QImage::Format_ARGB32);
        whole.setDevicePixelRatio(ratio);
        // An area the chart fails to paint would stay red in the reference and differ clearly from
        // the screen.
        whole.fill(Qt::red);
        chart->render(&whole, QPoint(), QRegion(chart->rect()));
        chart->setLayerCached(true);
        QImage reference = whole.copy(inDevicePixels(shown));
        QCOMPARE(screen.size(), reference.size());
        int differing = 0;
        int beyondBlending = 0;
        int largest = 0;
        for (int y = 0; y < reference.height(); ++y) {
            // Reading a line as an array of QRgb is valid because both images are in
            // Format_ARGB32, 32 bits to a pixel.
            const auto *a = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
            for (int x = 0; x < reference.width(); ++x) {
                // The distance of two pixels is their largest difference in red, green or blue.
                // Alpha is not compared.
                const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                        std::abs(qBlue(a[x]) - qBlue(b[x]))});
                if (d > 0)
                    ++differing;
                if (d > 1)
                    ++beyondBlending;
                largest = std::max(largest, d);
            }
        }
        // At a fractional ratio a device pixel on a column's edge where two
        // antialiased shapes meet may be blended in another order: a few such
        // pixels, where a stale or torn column edge is hundreds.
        const bool fractional = !qFuzzyCompare(ratio, std::round(ratio));
        // At a whole ratio no pixel may be off by more than 1. At a fractional one, up to eight
        // pixels may be off by any amount.
        QVERIFY2(fractional ? beyondBlending <= 8 : largest <= 1,
                 qPrintable(QStringLiteral("%1 at ratio %2: %3 pixels differ, %4 by more than 1, by up to %5")
                                .arg(QLatin1String(when))
                                .arg(ratio)
                                .arg(differing)
                                .arg(beyondBlending)
                                .arg(largest)));
    };
    compare("after hovering");
    // At the end of the range there is no room further right, so the step goes back instead. 40 is
    // a multiple of 4 and keeps the position aligned.
    scrollTo(bar->value() + (position == 2 ? -40 : 40));
    QCoreApplication::processEvents();
    compare("after a scroll step");
}

// Years 1 to 9999: narrower days at every zoom, so that the widest widget
// the toolkit allows still reaches the last day; an ordinary period keeps its zoom.
void TestTimeline::longestPeriodReachable()
{
    ExportData data;
    data.from = QDate(1, 1, 1);
    data.to = QDate(9999, 12, 31);
    data.loaded = true;
    data.moods = {moodEntry(utcStamp(data.to, QTime(9, 0)), 1)};
    TimelineWidget widget;
    widget.setData(&data);
    for (int pixels : {40, 18, 7, 3}) {
        widget.setPixelsPerDay(pixels);
        // The period has 3,652,059 days. At 4 pixels they need 14,608,236 and the margins 80,
        // which is below QWIDGETSIZE_MAX of 16,777,215; at 5 they would need more than 18 million.
        // So 40, 18 and 7 all become 4, while 3 already fits.
        QCOMPARE(widget.zoom(), pixels == 3 ? 3 : 4);
        QVERIFY(widget.fullWidth() <= QWIDGETSIZE_MAX);
        // Turning a day into a position and back must give the same day at both ends. A rounding
        // error or overflow along the way would show here first, where the numbers are largest.
        QCOMPARE(widget.dayAt(widget.xForDay(data.to)), data.to);
        QCOMPARE(widget.dayAt(widget.xForDay(data.from)), data.from);
    }
    const ExportData ordinary = period(FROM, FROM.addDays(3650));
    widget.setData(&ordinary);
    // The last zoom set was 3, and the shorter period leaves it alone.
    QCOMPARE(widget.zoom(), 3);
    widget.setPixelsPerDay(40);
    QCOMPARE(widget.zoom(), 40);
    // Back to the long period: the zoom asked for is narrowed again.
    widget.setData(&data);
    QCOMPARE(widget.zoom(), 4);
}

void TestTimeline::keys_data()
{
    QTest::addColumn<int>("days");     // of the period, from FROM
    QTest::addColumn<int>("selected"); // offset of the day selected before, -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // offset of the day selected after
    QTest::newRow("right") << 20 << 5 << int(Qt::Key_Right) << 6;
    QTest::newRow("left") << 20 << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("page down, a week on") << 20 << 5 << int(Qt::Key_PageDown) << 12;
    QTest::newRow("page up, a week back") << 20 << 12 << int(Qt::Key_PageUp) << 5;
    QTest::newRow("home") << 20 << 12 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 20 << 3 << int(Qt::Key_End) << 19;
    QTest::newRow("left at the first day stays") << 20 << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("right at the last day stays") << 20 << 19 << int(Qt::Key_Right) << 19;
    // A jump of a week is cut off at the period's ends: 16 + 7 = 23 becomes 19, the last day, and
    // 2 - 7 = -5 becomes 0.
    QTest::newRow("page down near the end stops at it") << 20 << 16 << int(Qt::Key_PageDown) << 19;
    QTest::newRow("page up near the start stops at it") << 20 << 2 << int(Qt::Key_PageUp) << 0;
    // The test puts its only mood at offset 9 in a period of 20 days. With no selection the key
    // counts from that day, so Left leads to 8.
    QTest::newRow("nothing selected: from the last entry") << 20 << -1 << int(Qt::Key_Left) << 8;
    QTest::newRow("one day, right") << 1 << 0 << int(Qt::Key_Right) << 0;
    QTest::newRow("one day, page up") << 1 << 0 << int(Qt::Key_PageUp) << 0;
}

// Each key selects its day exactly as a click does, and scrolls it into view.
void TestTimeline::keys()
{
    QFETCH(int, days);
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(int, expected);
    ExportData data = period(FROM, FROM.addDays(days - 1));
    // The tenth day, or the last one in a shorter period, so that the entry stays inside the
    // period in the rows with a single day.
    data.moods = {moodEntry(utcStamp(FROM.addDays(std::min(10, days) - 1), QTime(9, 0)), 1)};
    data.summarize();
    QScrollArea area;
    auto *chart = new TimelineWidget;
    area.setWidget(chart);
    area.setWidgetResizable(true);
    chart->setData(&data);
    // Twenty days at 80 pixels are 1680 wide with the margins, far more than the area of 400, so
    // reaching the later days requires scrolling.
    chart->setPixelsPerDay(80);
    area.resize(400, 460);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    if (selected >= 0)
        chart->selectDay(FROM.addDays(selected));
    // Starts counting after the selection made in advance. Exactly one signal is expected for a
    // key, even at the period's edge where the day stays the same.
    QSignalSpy spy(chart, &TimelineWidget::daySelected);
    QTest::keyClick(chart, Qt::Key(key));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDate(), FROM.addDays(expected));
    QCOMPARE(chart->selection(), FROM.addDays(expected));
    const int x = chart->xForDay(FROM.addDays(expected));
    const int left = area.horizontalScrollBar()->value();
    // The scroll value is the chart's x at the left edge of the viewport, so the middle of the
    // selected day has to lie within one viewport width of it.
    QVERIFY2(x >= left && x < left + area.viewport()->width(), qPrintable(QString::number(x)));
}

// A frame in the highlight colour shows that the chart has the keyboard.
void TestTimeline::focusFrame()
{
    ExportData data = period(FROM, FROM.addDays(9));
    TimelineWidget chart;
    chart.resize(400, 420);
    chart.setData(&data);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QColor highlight = chart.palette().color(QPalette::Highlight);
    // The chart accepts focus and is the only widget in its window, so it may already have the
    // keyboard once shown. The first picture needs it without.
    chart.clearFocus();
    // The point (200, 1) is in the top margin, well above the chart at 34, where the frame is what
    // changes the colour.
    QVERIFY(chart.grab().toImage().pixelColor(200, 1) != highlight);
    chart.activateWindow();
    chart.setFocus();
    // Activating a window takes effect through events, so the focus is waited for.
    QTRY_VERIFY(chart.hasFocus());
    QCOMPARE(chart.grab().toImage().pixelColor(200, 1), highlight);
    chart.clearFocus();
    QVERIFY(chart.grab().toImage().pixelColor(200, 1) != highlight);
}

// What a screen reader reads: role, name, the shown series, as the value the
// selected day's tooltip words, and the selected day as the chart's child,
// focused while the chart has the keyboard. That the moves reach a screen
// reader is checked on the real bus (accessibility_bus).
void TestTimeline::accessibleChart()
{
    // The names and values below contain written-out dates, which follow the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ExportData data = period(FROM, FROM.addDays(9));
    data.moods = {moodEntry(utcStamp(FROM.addDays(2), QTime(9, 0)), 1, 40, 20)};
    data.summarize();
    TimelineWidget chart;
    chart.resize(600, 420);
    chart.setData(&data);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::List);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Timeline chart"));
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("Per day: Well-being, Energy, Stress, Strongest trigger, Planned energy. Left and Right "
                            "select a day."));
    chart.setSeriesVisible(TimelineWidget::Stress, false);
    QVERIFY(!face->text(QAccessible::Description).contains(QLatin1String("Stress")));
    // Without a selection the value is empty and there is no child, so a screen reader is not
    // offered a day nobody chose.
    QCOMPARE(face->text(QAccessible::Value), QString());
    QCOMPARE(face->childCount(), 0);

    chart.selectDay(FROM.addDays(1));
    QAccessibleInterface *first = face->child(0);
    QVERIFY(first);
    // The spoken form has the tooltip's content with line breaks in place of the markup.
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Tuesday, March 3, 2026\nNo entries"));
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->parent(), face);

    chart.setFocus();
    QTRY_VERIFY(chart.hasFocus());
    QTest::keyClick(&chart, Qt::Key_Right);
    const QString expected =
        QStringLiteral("Wednesday, March 4, 2026\nWell-being: 75 %\nEnergy: 40 %\nStress: 20 %\n1 mood(s)");
    QCOMPARE(face->text(QAccessible::Value), expected);
    QCOMPARE(chart.spokenText(FROM.addDays(2)), expected);
    QCOMPARE(face->childCount(), 1);
    QAccessibleInterface *second = face->child(0);
    QVERIFY(second != first); // a move is a move of the focus to another object
    QCOMPARE(second->text(QAccessible::Name), expected);
    QCOMPARE(face->focusChild(), second);
    QVERIFY(second->state().focused && second->state().selected);
    // The earlier child is read again after the move. It has to remain a valid object that no
    // longer reports itself as selected, although the chart now counts only the new one.
    QVERIFY(!first->state().selected);
    QCOMPARE(face->indexOfChild(second), 0);
}

void TestTimeline::emptyPainting()
{
    TimelineWidget widget;
    widget.resize(300, 300);
    QImage image(widget.size(), QImage::Format_ARGB32);
    // The widget declares that it paints all of its area itself, so nothing clears the picture
    // first. Red left at a corner, in the middle or in the axis margin would show a part it
    // skipped.
    image.fill(Qt::red);
    widget.render(&image);
    const QColor base = widget.palette().color(QPalette::Base);
    for (const QPoint &p : {QPoint(0, 0), QPoint(150, 150), QPoint(299, 299), QPoint(20, 40)})
        QCOMPARE(image.pixelColor(p), base);
}

void TestTimeline::tooltipText_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    // Halves are rounded up: 62.5 reads 63 and 37.5 reads 38. The stronger trigger comes first
    // although it is stored second, and its "<" is escaped because the tooltip is rich text.
    QTest::newRow("moods, triggers, plan") << 0
                                           << "<b>Monday, March 2, 2026</b><br>Well-being: 63 %<br>Energy: 50 %<br>"
                                              "Stress: 38 %<br>2 mood(s)<br>Triggers: &lt;Noise 7, Work 4<br>"
                                              "Planned energy: 5 (budget 12)";
    // A day that only recharges still shows its net value, with the minus sign, next to the
    // budget.
    QTest::newRow("recharging only") << 1 << "<b>Tuesday, March 3, 2026</b><br>Planned energy: -3 (budget 12)";
    // Completed routine steps alone are enough for a day not to read "No entries". The count comes
    // from the routine's entry for that date.
    QTest::newRow("routine steps only") << 2 << "<b>Wednesday, March 4, 2026</b><br>Routine steps done: 2";
    QTest::newRow("no entries") << 3 << "<b>Thursday, March 5, 2026</b><br>No entries";
}

void TestTimeline::tooltipText()
{
    QFETCH(int, offset);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ExportData data = period(FROM, FROM.addDays(9));
    const QDateTime morning = utcStamp(FROM, QTime(8, 0));
    // Well-being 75 and 50 average 62.5, stress 30 and 45 average 37.5.
    data.moods = {moodEntry(morning, 1, 40, 30), moodEntry(morning.addSecs(3600), 2, 60, 45)};
    data.triggers = {TriggerEntry{morning, QString(), {{u"Work"_s, 4}, {u"<Noise"_s, 7}}}};
    data.activities = {Activity{FROM, QString(), 0, u"Work"_s, 5, false},
                       Activity{FROM.addDays(1), QString(), 0, u"Nap"_s, -3, false}};
    data.routines = {Routine{u"R"_s, u"k"_s, {u"a"_s, u"b"_s}, {{FROM.addDays(2), 2}}}};
    data.summarize();
    TimelineWidget widget;
    widget.setData(&data);
    QCOMPARE(widget.tooltip(FROM.addDays(offset)), text);
}

// Creates the application object the widgets need and runs the slots in the order they are
// declared.
QTEST_MAIN(TestTimeline)
#include "test_timeline.moc"
