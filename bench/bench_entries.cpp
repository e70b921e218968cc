// The Entries page of a 10-year export with 10 moods a day: building the
// tables, and showing the Moods table and scrolling it to its end.

#include "app/mainwindow.h"
#include "crypto/cryptolibrary.h"
#include "tools/exportwriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

const QString PASSWORD = QStringLiteral("tide-lamp-9");
MainWindow *window = nullptr;

void fillEntries(benchmark::State &state)
{
    for (auto _ : state) {
        window->fillEntries();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the previous tables
        state.ResumeTiming();
    }
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    for (int i = 0; i < entries->count(); ++i)
        state.counters[entries->tabText(i).toStdString()] =
            double(static_cast<QTableWidget *>(entries->widget(i))->rowCount());
}

// What a person waits for from building the tables to seeing the Moods
// table with every row fitted to its text: wherever the rows are measured,
// at building or at first showing, it is inside this figure.
void fillAndShow(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    for (auto _ : state) {
        state.PauseTiming();
        tabs->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        window->fillEntries();
        tabs->setCurrentWidget(entries);
        entries->setCurrentIndex(0);
        static_cast<QTableWidget *>(entries->currentWidget())->repaint();
        QCoreApplication::processEvents();
    }
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A person drags the window narrower, then wider: the rows are fitted again
// once the layout has settled. Counted in processor time, so the settling
// wait itself is not in the figure, while the resize, the fitting and the
// repaint are.
void refitAfterResize(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    tabs->setCurrentWidget(entries);
    entries->setCurrentIndex(0);
    QCoreApplication::processEvents();
    int width = 1180;
    for (auto _ : state) {
        width = width == 1180 ? 900 : 1180;
        const double start = processSeconds();
        window->resize(width, 800);
        QEventLoop settling;
        QTimer::singleShot(400, &settling, &QEventLoop::quit);
        settling.exec();
        state.SetIterationTime(processSeconds() - start);
    }
}

// The longest single step a person would wait for: showing the Moods table,
// then each scroll step of a full flick to its end, each painted at once.
void showAndScroll(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    for (auto _ : state) {
        tabs->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        double longest = 0;
        timer.start();
        tabs->setCurrentWidget(entries);
        entries->setCurrentIndex(0);
        auto *table = static_cast<QTableWidget *>(entries->currentWidget());
        table->repaint();
        longest = double(timer.nsecsElapsed()) / 1e6;
        QScrollBar *bar = table->verticalScrollBar();
        bar->setValue(0);
        for (int step = 1; step <= 20; ++step) {
            timer.restart();
            bar->setValue(bar->maximum() * step / 20);
            table->viewport()->repaint();
            longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
        }
        state.counters["longest_step_ms"] = longest;
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow mainWindow;
    mainWindow.resize(1180, 800);
    mainWindow.show();
    window = &mainWindow;
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QByteArray file =
        writeExport(QJsonDocument(syntheticContent(3650, 10, 7)).toJson(QJsonDocument::Compact), PASSWORD, options);
    if (mainWindow.openContent(file, PASSWORD) != LoadResult::Ok)
        qFatal("the export did not load");

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("fillEntries/10years", fillEntries)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("fillEntries and first show of Moods/10years", fillAndShow)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("moods: rows fitted again after a resize/10years", refitAfterResize)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(4);
    benchmark::RegisterBenchmark("moods: show and scroll to the end", showAndScroll)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
