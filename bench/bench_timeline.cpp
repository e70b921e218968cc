// The Timeline chart of a 10-year export (3650 days, 10 moods a day) in a
// scroll area whose visible part is 1154 x 470, as on the Timeline page, at
// each zoom: one repaint of the visible area, one hover step (the pointer
// into the next column), one scroll step of 40 pixels, and one paint of the
// whole widget. Optionally with DAYS as the first argument for a shorter export.

#include "crypto/cryptolibrary.h"
#include "data/exportdata.h"
#include "timeline/timelinewidget.h"
#include "tools/exportwriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

ExportData data;
QScrollArea *area = nullptr;
TimelineWidget *chart = nullptr;

// Pixels per day of Days, Weeks, Months; Whole period fits the width.
int pixelsFor(int zoom)
{
    const int fixed[] = {40, 18, 7};
    if (zoom < 3)
        return fixed[zoom];
    const int fit = int((area->viewport()->width() - 90) / (data.from.daysTo(data.to) + 1));
    return fit < 4 ? 3 : fit;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void prepare(int zoom)
{
    chart->setPixelsPerDay(pixelsFor(zoom));
    settle();
    QScrollBar *bar = area->horizontalScrollBar();
    bar->setValue(bar->maximum() / 2);
    settle();
}

QRect visibleArea()
{
    return chart->visibleRegion().boundingRect();
}

void repaintVisible(benchmark::State &state)
{
    prepare(int(state.range(0)));
    const QRect visible = visibleArea();
    for (auto _ : state)
        chart->repaint(visible);
}

void hoverStep(benchmark::State &state)
{
    prepare(int(state.range(0)));
    const QRect visible = visibleArea();
    const int step = std::max(1, chart->zoom());
    int x = visible.left() + visible.width() / 3;
    for (auto _ : state) {
        x += step;
        if (x > visible.right() - 10)
            x = visible.left() + visible.width() / 3;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 200), chart->mapToGlobal(QPointF(x, 200)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart, &move);
        QCoreApplication::processEvents();
    }
}

void scrollStep(benchmark::State &state)
{
    prepare(int(state.range(0)));
    QScrollBar *bar = area->horizontalScrollBar();
    int direction = 40;
    double longest = 0;
    for (auto _ : state) {
        if (bar->value() + direction > bar->maximum() || bar->value() + direction < bar->minimum())
            direction = -direction;
        QElapsedTimer step;
        step.start();
        bar->setValue(bar->value() + direction);
        QCoreApplication::processEvents();
        longest = std::max(longest, double(step.nsecsElapsed()) / 1e6);
    }
    // Now and then a step needs a tile of the layer drawn first.
    state.counters["longest_ms"] = longest;
}

// Everything the widget would draw, clipped to a picture of the visible size.
void wholeWidget(benchmark::State &state)
{
    prepare(int(state.range(0)));
    QImage image(visibleArea().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->render(&image, QPoint(), QRegion(chart->rect()));
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["width_px"] = chart->width();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int days = 3650;
    if (argc > 1 && argv[1][0] != '-') {
        days = std::atoi(argv[1]);
        --argc;
        ++argv;
    }
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QString password = QStringLiteral("tide-lamp-9");
    const QByteArray file =
        writeExport(QJsonDocument(syntheticContent(days, 10, 7)).toJson(QJsonDocument::Compact), password, options);
    if (data.load(file, password) != LoadResult::Ok)
        qFatal("the export did not load");

    QScrollArea scroll;
    area = &scroll;
    chart = new TimelineWidget;
    scroll.setWidget(chart);
    scroll.setWidgetResizable(true);
    scroll.setFrameShape(QFrame::NoFrame);
    scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As on the Timeline page: the chart's labels follow the visible left edge.
    QObject::connect(scroll.horizontalScrollBar(), &QScrollBar::valueChanged, chart, qOverload<>(&QWidget::update));
    chart->setData(&data);
    scroll.resize(1154, 470 + scroll.horizontalScrollBar()->sizeHint().height());
    scroll.show();
    settle();

    benchmark::Initialize(&argc, argv);
    const char *zooms[] = {"Days", "Weeks", "Months", "Whole period"};
    const std::string prefix = std::to_string(days) + " days/";
    for (int zoom = 0; zoom < 4; ++zoom) {
        const std::string name = prefix + zooms[zoom];
        benchmark::RegisterBenchmark((name + "/visible repaint").c_str(), repaintVisible)
            ->Arg(zoom)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/hover step").c_str(), hoverStep)
            ->Arg(zoom)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/scroll step 40 px").c_str(), scrollStep)
            ->Arg(zoom)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/whole widget").c_str(), wholeWidget)
            ->Arg(zoom)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
