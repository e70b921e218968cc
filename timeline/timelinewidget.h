#pragma once

#include "timeline/dayscale.h"
#include "timeline/timelinegeometry.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

class ExportData;
class QPainter;

// The Timeline chart: one column per day of the exported period, line series
// of the daily well-being, energy and stress on top, bands of the strongest
// trigger and of the planned energy below. It reads the window's export and
// never changes it.
class TimelineWidget : public QWidget
{
    Q_OBJECT

public:
    enum Series {
        WellBeing = 1,
        Energy = 2,
        Stress = 4,
        Triggers = 8,
        EnergyPlan = 16,
    };

    explicit TimelineWidget(QWidget *parent = nullptr);

    [[nodiscard]] static QColor color(Series series);

    // Not owned; null means there is nothing to show.
    void setData(const ExportData *source);
    // Clamped to 3..80.
    void setPixelsPerDay(int pixels);
    void setSeriesVisible(Series series, bool visible);
    // Emits daySelected every time, whatever the day.
    void selectDay(const QDate &day);
    // Tells assistive technology a short message about the chart (a new
    // zoom, say) while the chart has the keyboard: the focused day's name
    // begins with the message until another day is selected.
    void announce(const QString &message);
    [[nodiscard]] QString announcement() const { return lastAnnouncement; }

    // Whether paints copy the unchanging part of the chart from a cache
    // (the default) or draw it each time; tests compare the two.
    void setLayerCached(bool cached);

    [[nodiscard]] int fullWidth() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    [[nodiscard]] QRect chartRect() const;
    [[nodiscard]] QRect triggerRect() const;
    [[nodiscard]] QRect planRect() const;
    [[nodiscard]] int xForDay(const QDate &day) const;
    [[nodiscard]] QDate dayAt(int x) const;
    // The rich-text hover text of a day: its values and counts.
    [[nodiscard]] QString tooltip(const QDate &day) const;
    // The same words without markup, for assistive technology.
    [[nodiscard]] QString spokenText(const QDate &day) const;
    // What the chart shows, in words: the series that are switched on.
    [[nodiscard]] QString seriesDescription() const;

    // The day of the last click or selectDay; the page re-centres on it.
    [[nodiscard]] QDate selection() const { return selectedDay; }
    [[nodiscard]] QDate hover() const { return hoveredDay; }
    [[nodiscard]] int zoom() const { return pixelsPerDay; }
    [[nodiscard]] int shownSeries() const { return visibleSeries; }

signals:
    void daySelected(const QDate &day);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] bool hasData() const;
    [[nodiscard]] bool isShown(Series series) const { return (visibleSeries & series) != 0; }
    [[nodiscard]] int visibleBands() const;
    void updateColumn(const QDate &day);
    // Selects the day as a click does, and scrolls it into view.
    void selectByKey(const QDate &day);
    void announceSelection();
    static void installAccessibility();
    [[nodiscard]] int fittingPixels(int pixels) const;
    // Painting, in this order: tints (the selection's and the hover's with
    // marks), the unchanging layer (cached in tiles), texts.
    void paintTints(QPainter &painter, const QRect &exposed, bool marks) const;
    void paintLayer(QPainter &painter, const QRect &area) const;
    void paintBudgetLine(QPainter &painter, const QRect &exposed) const;
    void paintDayLabels(QPainter &painter, const QRect &exposed) const;
    // The largest of the budget and every day's planned energy, at least 1.
    [[nodiscard]] qint64 planScaleMaximum() const;
    void paintEdgeLabels(QPainter &painter) const;
    [[nodiscard]] QFont labelFont() const;
    void measure();
    [[nodiscard]] const QImage &layerTile(int index) const;
    [[nodiscard]] int maximumTiles() const;
    void invalidateLayer();
    // The days whose columns meet the span from x on, or up to x.
    [[nodiscard]] QDate firstDayFrom(int x) const;
    [[nodiscard]] QDate lastDayBefore(int x) const;
    // The days across the width at the zoom and margins of now.
    [[nodiscard]] DayScale dayScale() const;

    // The chart's margins and label boxes, from the labels' font.
    struct Measures {
        int left = TimelineGeometry::CHART_LEFT;
        int top = TimelineGeometry::CHART_TOP;
        int bandStep = TimelineGeometry::BAND_HEIGHT + TimelineGeometry::BAND_GAP;
        int bottom = TimelineGeometry::CHART_BOTTOM;
        int labelHeight = 16;
        int percentWidth = 44;
        int dayLabelWidth = 40;
        int dayLabelHeight = 20;
    };
    Measures measures;
    const ExportData *exportData = nullptr;
    // As asked for, and as used: narrower for a period too long for the
    // widest widget the toolkit allows.
    int requestedPixels = 16;
    int pixelsPerDay = 16;
    int visibleSeries = WellBeing | Energy | Stress | Triggers | EnergyPlan;
    QDate selectedDay;
    QDate hoveredDay;
    QString lastAnnouncement;

    // The cached layer: tiles by index, the order of their last use, and what
    // they were drawn for. Drawn again after any change of the data, zoom,
    // size, series, palette, font or locale.
    mutable QHash<int, QImage> layerTiles;
    mutable QList<int> layerOrder;
    mutable qreal layerRatio = 0;
    mutable QSize layerSize;
    mutable qint64 planMaximum = -1;
    bool layerCached = true;
};
