// The Entries page of a 10-year and a 20-year export with 10 moods a day:
// building the tables, showing the Moods table and scrolling it to its end,
// the filter key by key, a sort with a filter that leaves few rows.

#include "app/entries/entriesmodel.h"
#include "app/entries/slices.h"
#include "app/window/mainwindow.h"
#include "crypto/cryptolibrary.h"
#include "tools/exportwriter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

const QString PASSWORD = QStringLiteral("tide-lamp-9");
MainWindow *window = nullptr;

// Runs the event loop a pass at a time for a while: the longest pass, and
// when the work settled, from start: the end of the pass after the last one
// that began with sliced work under way (that pass paints what the work
// left). A pass taken long by the machine's other work settles nothing.
struct Passes {
    double longest = 0;
    double settled = 0;
};

Passes passesFor(const QElapsedTimer &since, int milliseconds)
{
    Passes passes;
    passes.settled = double(since.nsecsElapsed()) / 1e6;
    bool afterBusy = true;
    QElapsedTimer pass;
    while (since.elapsed() < milliseconds) {
        const bool busy = SlicedJob::anyUnderWay();
        pass.start();
        QCoreApplication::processEvents();
        passes.longest = std::max(passes.longest, double(pass.nsecsElapsed()) / 1e6);
        if (busy || afterBusy)
            passes.settled = double(since.nsecsElapsed()) / 1e6;
        afterBusy = busy;
    }
    return passes;
}

// The step just done, timed from since, then the passes after it for a
// while: both folded into the worst seen.
void settleAfter(Passes &worst, const QElapsedTimer &since, int milliseconds)
{
    const double step = double(since.nsecsElapsed()) / 1e6;
    const Passes passes = passesFor(since, milliseconds);
    worst.longest = std::max({worst.longest, step, passes.longest});
    worst.settled = std::max({worst.settled, step, passes.settled});
}

void countPasses(benchmark::State &state, const Passes &worst)
{
    state.counters["longest_pass_ms"] = worst.longest;
    state.counters["settled_ms"] = worst.settled;
}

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
            double(static_cast<QTableView *>(entries->widget(i))->model()->rowCount());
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
        tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
        entries->setCurrentIndex(0);
        static_cast<QTableView *>(entries->currentWidget())->repaint();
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
    tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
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
        tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
        entries->setCurrentIndex(0);
        auto *table = static_cast<QTableView *>(entries->currentWidget());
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

// Typing a word into the filter with the Moods table shown, one keystroke at
// a time, each shown at once, then clearing the field; the counter is the
// longest single step. The table's texts are read ahead once it is shown, in
// slices; the person looks at it for a third of a second before typing.
void filterKeystrokes(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("filterField"));
    for (auto _ : state) {
        state.PauseTiming();
        window->fillEntries(); // the tables anew, nothing of them read yet
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
        entries->setCurrentIndex(0);
        auto *table = static_cast<QTableView *>(entries->currentWidget());
        table->repaint();
        QEventLoop looking;
        QTimer::singleShot(300, &looking, &QEventLoop::quit);
        looking.exec();
        state.ResumeTiming();
        Passes worst;
        const QString word = QStringLiteral("walked");
        for (qsizetype typed = 1; typed <= word.size() + 1; ++typed) {
            QElapsedTimer since;
            since.start();
            field->setText(typed <= word.size() ? word.left(typed) : QString());
            table->viewport()->repaint();
            settleAfter(worst, since, 150);
        }
        countPasses(state, worst);
        state.counters["rows"] = table->model()->rowCount();
    }
}

// A key typed into the filter right after the Moods table is first shown,
// before its texts are read: the longest pass of the event loop from the key
// on, and the time until the rows are filtered.
void keyAfterFirstShow(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("filterField"));
    auto *count = window->findChild<QLabel *>(QStringLiteral("filterCount"));
    Passes worst;
    for (auto _ : state) {
        state.PauseTiming();
        field->clear();
        tabs->setCurrentIndex(0);
        window->fillEntries();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
        entries->setCurrentIndex(0);
        static_cast<QTableView *>(entries->currentWidget())->repaint();
        state.ResumeTiming();
        QElapsedTimer since;
        since.start();
        field->setText(QStringLiteral("w"));
        settleAfter(worst, since, 500);
        if (!count->text().contains(QStringLiteral(" of ")))
            qFatal("the filter did not apply");
    }
    countPasses(state, worst);
    field->clear();
}

// The Moods table shown for the first time, its tables built and measured
// ahead as an open leaves them: the show's own pass, the longest pass after
// it, and when the work it started ended.
void firstShow(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    Passes worst;
    for (auto _ : state) {
        state.PauseTiming();
        tabs->setCurrentIndex(0);
        window->fillEntries();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer since;
        since.start();
        tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
        entries->setCurrentIndex(0);
        static_cast<QTableView *>(entries->currentWidget())->repaint();
        settleAfter(worst, since, 500);
    }
    countPasses(state, worst);
}

// Sorting the Moods table by its Mood column, down and up, with a filter that
// shows a few of its rows: each sort and its paint, the counter the longest.
void filteredSort(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    auto *entries = window->findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("filterField"));
    tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("entriesPage")));
    entries->setCurrentIndex(0);
    auto *table = static_cast<QTableView *>(entries->currentWidget());
    field->setText(QStringLiteral("walked"));
    // Where no case before read the table, the filter reads it first, in
    // slices: the sort is measured once the rows are filtered.
    auto *count = window->findChild<QLabel *>(QStringLiteral("filterCount"));
    while (count->text().isEmpty())
        QCoreApplication::processEvents();
    table->repaint();
    const int shown = table->model()->rowCount();
    const int records = static_cast<const EntriesModel *>(table->model())->recordCount();
    Passes worst;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        QElapsedTimer since;
        since.start();
        table->sortByColumn(2, order);
        table->viewport()->repaint();
        settleAfter(worst, since, 150);
    }
    countPasses(state, worst);
    state.counters["shown_share"] = double(shown) / std::max(1, records);
    field->clear();
    table->sortByColumn(0, Qt::DescendingOrder);
}

// Ctrl+G on the Timeline page, the dialog answered at once: the dialog,
// selecting the day with its report, and bringing it to the middle.
void goToDate(benchmark::State &state)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabs"));
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTimer::singleShot(0, window, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        window->findChild<QAction *>(QStringLiteral("goToDateAction"))->trigger();
        QCoreApplication::processEvents();
    }
    tabs->setCurrentIndex(0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A person's locale, not the build machine's C: its short times show no
    // seconds, as a person's do.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    MainWindow mainWindow;
    mainWindow.resize(1180, 800);
    mainWindow.show();
    window = &mainWindow;
    benchmark::Initialize(&argc, argv);
    // At 10 and 20 years: what grows with the rows shows beside what does not.
    for (const int years : {10, 20}) {
        ExportOptions options;
        options.iterations = CryptoLibrary::MIN_ITERATIONS;
        const QByteArray file = writeExport(
            QJsonDocument(syntheticContent(365 * years, 10, 7)).toJson(QJsonDocument::Compact), PASSWORD, options);
        if (mainWindow.openContent(file, PASSWORD) != LoadResult::Ok)
            qFatal("the export did not load");
        while (!mainWindow.pagesReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Each case by its name, with how many times it runs.
        const struct {
            const char *name;
            void (*run)(benchmark::State &);
            int iterations;
            bool manualTime;
        } cases[] = {
            {"fillEntries", fillEntries, 3, false},
            {"fillEntries and first show of Moods", fillAndShow, 3, false},
            {"moods: rows fitted again after a resize", refitAfterResize, 4, true},
            {"moods: first show", firstShow, 3, false},
            {"moods: show and scroll to the end", showAndScroll, 3, false},
            {"moods: filter, keystroke by keystroke", filterKeystrokes, 3, false},
            {"moods: a key right after the first show", keyAfterFirstShow, 3, false},
            {"moods: sorted by Mood with a filter", filteredSort, 4, false},
            {"timeline: go to date", goToDate, 10, false},
        };
        for (const auto &one : cases) {
            auto *registered = benchmark::RegisterBenchmark(
                                   (std::string(one.name) + "/" + std::to_string(years) + "years").c_str(), one.run)
                                   ->Unit(benchmark::kMillisecond)
                                   ->Iterations(one.iterations);
            if (one.manualTime)
                registered->UseManualTime();
        }
        // A reporter of each run's own: the library's default one serves a single run.
        benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
