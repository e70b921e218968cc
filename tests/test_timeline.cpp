// The Timeline chart: its state, size hints and geometry.

#include "data/exportdata.h"
#include "timeline/timelinewidget.h"

#include <QSignalSpy>
#include <QTest>

namespace {

ExportData period(const QDate &from, const QDate &to)
{
    ExportData data;
    data.from = from;
    data.to = to;
    data.loaded = true;
    data.summarize();
    return data;
}

const QDate FROM(2026, 3, 2);

} // namespace

class TestTimeline : public QObject
{
    Q_OBJECT

private slots:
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
};

void TestTimeline::initialState()
{
    TimelineWidget widget;
    QCOMPARE(widget.zoom(), 16);
    QCOMPARE(widget.shownSeries(), 31);
    QVERIFY(widget.selection().isNull());
    QVERIFY(widget.hasMouseTracking());
    QVERIFY(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(widget.fullWidth(), 600);
    QCOMPARE(widget.sizeHint(), QSize(600, 420));
    QCOMPARE(widget.minimumSizeHint(), QSize(600, 366));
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
    QTest::newRow("one day") << 1 << 16 << 96;
    QTest::newRow("30 days at 16") << 30 << 16 << 560;
    QTest::newRow("91 days at 40") << 91 << 40 << 3720;
}

void TestTimeline::fullWidth()
{
    QFETCH(int, days);
    QFETCH(int, pixels);
    QFETCH(int, width);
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
    QTest::newRow("16: left margin") << 16 << 55 << -1;
    QTest::newRow("16: first pixel") << 16 << 56 << 0;
    QTest::newRow("16: last pixel of day 0") << 16 << 71 << 0;
    QTest::newRow("16: next day") << 16 << 72 << 1;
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
    QTest::newRow("triggers only") << true << false << QRect(56, 34, 920, 362) << QRect(56, 444, 920, 46) << QRect()
                                   << 298;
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
    QSignalSpy spy(&widget, &TimelineWidget::daySelected);
    widget.setPixelsPerDay(15);
    QCOMPARE(widget.selection(), FROM.addDays(3));  // zoom keeps the selection
    QCOMPARE(widget.xForDay(FROM), 63);             // 15 / 2 is 7
    QCOMPARE(widget.xForDay(FROM.addDays(-1)), 48); // outside the period, same formula
    widget.setData(nullptr);
    QVERIFY(widget.selection().isNull());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(widget.fullWidth(), 600);
}

QTEST_MAIN(TestTimeline)
#include "test_timeline.moc"
