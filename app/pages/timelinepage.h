#pragma once

#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDate;
class QScrollArea;
class ChartSplitter;
class ExportData;
class ReadingView;
class TimelineWidget;

// The zoom box's choices, in its order.
enum Zoom { DaysZoom, WeeksZoom, MonthsZoom, WholePeriodZoom, ZoomCount };
// Pixels per day of each zoom choice; 0 fits the whole period into the
// visible width.
inline constexpr std::array<int, ZoomCount> ZOOM_PIXELS_PER_DAY{40, 18, 7, 0};

// The Timeline page: the zoom and the series shown, the chart in its room,
// and below it the report of the selected day.
class TimelinePage : public QWidget
{
    Q_OBJECT

public:
    explicit TimelinePage(QWidget *parent = nullptr);

    // The data shown, or none; it stays the caller's and outlives its showing.
    void setData(const ExportData *shown);
    // Asks for a day of the period, then selects it as a click does, brings
    // it to the middle of the view and gives the chart the keyboard.
    void goToDate();
    // One step through the zoom choices, towards Whole period for positive steps.
    void growDayReport(int steps);
    void stepZoom(int by);
    // After the window was maximised or restored: Whole period fits the new width.
    void refitWholePeriod();
    [[nodiscard]] TimelineWidget *chart() const { return timeline; }
    [[nodiscard]] ReadingView *dayReport() const { return dayView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zoomChanged(int index);
    void centreSelectedDay();
    void keepChartRoom();
    void showDay(const QDate &day);
    [[nodiscard]] QString zoomWords() const;

    const ExportData *data = nullptr;
    TimelineWidget *timeline = nullptr;
    QScrollArea *timelineScroll = nullptr;
    ChartSplitter *splitter = nullptr;
    QComboBox *zoomBox = nullptr;
    ReadingView *dayView = nullptr;
    QList<QCheckBox *> seriesBoxes;
    // A re-centring asked for while the page was hidden, when the chart's
    // scroll range is not laid out yet; done when the page shows.
    bool centrePending = false;
};
