// Opening a long export as a person waits for it. First, one open per
// process, from Enter in the real password dialog to the Overview's first
// paint and to idle (no pass of the event loop over 2 ms for a whole second),
// with the process's peak memory against the content JSON and the longest
// step after the paint, also when the Entries page is asked for at once. Then, in this
// process: the window's own openContent with the real key derivation and the
// event loop until idle, for synthetic exports of 1, 3, 10, 20 and 30 years at 10
// moods a day. Beside it,
// in the same run: the bare single-threaded key derivation of the toolkit
// (the reference), the phases of the open, the first sort of every Moods
// column, and the memory: the process's peak after an open against the size
// of the content JSON, and the heap after ten opens in a row.
//
//   build/bench/bench_open [YEARS...]     (default 1 3 10 20 30)

#include "app/window/mainwindow.h"
#include "bench/hmacfloor.h"
#include "crypto/cryptolibrary.h"
#include "tools/exportwriter.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

const QString PASSWORD = QStringLiteral("tide-lamp-9");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianOf(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(milliseconds(work));
    return median(times);
}

// Until nothing is left to do: posted events, zero-time timers, deferred deletes.
void untilIdle()
{
    for (int i = 0; i < 5; ++i) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Until the pages filled after the Overview's first paint are there, then idle.
void untilPrepared(const MainWindow &window)
{
    while (!window.pagesReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    untilIdle();
}

void bareKeyDerivation()
{
    if (hmacFloor(PASSWORD.toUtf8(), QByteArray(16, 's')).isEmpty())
        std::abort();
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Lets the peak resident size start again from the present one.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double heapMiB()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

QTableView *moodsTable(MainWindow &window)
{
    auto *entries = window.findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
    for (int i = 0; i < entries->count(); ++i) {
        if (entries->tabText(i) == QLatin1String("Moods"))
            return static_cast<QTableView *>(entries->widget(i));
    }
    return nullptr;
}

// The Overview's first paint after Enter, seen by the report's viewport.
class PaintWatch : public QObject
{
public:
    PaintWatch(const QElapsedTimer &running, const double &enterAt)
        : clock(running)
        , enter(enterAt)
    {
    }
    double painted = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && enter >= 0 && painted < 0)
            painted = double(clock.nsecsElapsed()) / 1e6;
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &clock;
    const double &enter;
};

// One open in this process, as a person does it: the window shown, the file
// opened, the password typed into the dialog and Enter pressed; with
// toEntries, the Entries page asked for as soon as the Overview is painted.
// Prints the milliseconds from Enter to the Overview's first paint and to
// idle, the peak resident memory in KiB, and the longest pass of the event
// loop after the paint in milliseconds (each a step the window did not answer).
int waitedOpen(const QString &path, bool toEntries)
{
    MainWindow window;
    window.resize(1180, 800);
    window.show();
    untilIdle();
    QElapsedTimer clock;
    clock.start();
    double enter = -1;
    PaintWatch watch(clock, enter);
    auto *overview = window.findChild<QAbstractScrollArea *>(QStringLiteral("overviewBrowser"));
    overview->viewport()->installEventFilter(&watch);

    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, &window, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || enter >= 0)
            return;
        dialog->findChild<QLineEdit *>()->setText(PASSWORD);
        enter = double(clock.nsecsElapsed()) / 1e6;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog->findChild<QLineEdit *>(), &press);
    });
    answer.start();

    // Idle: passes of a zero-time timer, none longer than 2 ms, for a second.
    double last = -1;
    double quietSince = -1;
    double idle = -1;
    double longest = 0;
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
    QTimer passes;
    passes.setInterval(0);
    QObject::connect(&passes, &QTimer::timeout, &window, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (watch.painted >= 0) {
            if (last >= watch.painted)
                longest = std::max(longest, now - last);
            if (quietSince < 0 || now - last > 2)
                quietSince = now;
            if (toEntries && tabs->currentIndex() == 0) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->tabText(i) == QLatin1String("Entries"))
                        tabs->setCurrentIndex(i);
                }
            }
            if (now - quietSince >= 1000) {
                idle = quietSince;
                QCoreApplication::quit();
            }
        }
        last = now;
    });
    passes.start();
    QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });
    QCoreApplication::exec();
    std::printf("painted %.1f idle %.1f peak %lld longest %.1f\n", watch.painted - enter, idle - enter,
                statusKiB("VmHWM:"), longest);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A person's locale, not the build machine's C: its short times show no
    // seconds, as a person's do.
    qputenv("LC_ALL", "en_US.UTF-8");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--waited")
        return waitedOpen(QString::fromLocal8Bit(argv[2]), argc == 4 && QByteArray(argv[3]) == "--entries");
    std::vector<int> years;
    for (int i = 1; i < argc; ++i)
        years.push_back(std::atoi(argv[i]));
    if (years.empty())
        years = {1, 3, 10, 20, 30};

    MainWindow window;
    window.resize(1180, 800);
    window.show();
    untilIdle();
    const double processBaseMiB = double(statusKiB("VmRSS:")) / 1024.0;

    const double reference = medianOf(5, bareKeyDerivation);
    const double derivation = medianOf(5, [] {
        if (CryptoLibrary::pbkdf2Sha256(PASSWORD.toUtf8(), QByteArray(16, 's'), CryptoLibrary::ITERATIONS, 64)
                .isEmpty())
            std::abort();
    });
    std::printf("bare single-threaded key derivation (reference): %.0f ms\n", reference);
    std::printf("pbkdf2Sha256, 310000 iterations, 64 bytes:       %.0f ms (%.2fx the reference)\n", derivation,
                derivation / reference);
    std::printf("process after start, window shown:               %.0f MiB\n\n", processBaseMiB);

    // As a person waits: a fresh process for each open, three each; the
    // reference once more between them, as the machine is shared.
    QTemporaryDir files;
    for (int y : years) {
        const QByteArray content = QJsonDocument(syntheticContent(365 * y, 10, 7)).toJson(QJsonDocument::Compact);
        const QString path = QDir(files.path()).filePath(QStringLiteral("waited-%1.vindoro").arg(y));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(writeExport(content, PASSWORD, ExportOptions())) < 0)
            std::abort();
        file.close();
        std::vector<double> painted;
        std::vector<double> idle;
        std::vector<double> peak;
        std::vector<double> references;
        double longest = 0;
        double longestToEntries = 0;
        for (int run = 0; run < 3; ++run) {
            references.push_back(medianOf(3, bareKeyDerivation));
            for (const bool toEntries : {false, true}) {
                QProcess child;
                QStringList arguments{QStringLiteral("--waited"), path};
                if (toEntries)
                    arguments << QStringLiteral("--entries");
                child.start(QCoreApplication::applicationFilePath(), arguments);
                if (!child.waitForFinished(600000) || child.exitCode() != 0)
                    std::abort();
                const QList<QByteArray> words = child.readAllStandardOutput().simplified().split(' ');
                if (words.size() != 8)
                    std::abort();
                if (toEntries) {
                    longestToEntries = std::max(longestToEntries, words[7].toDouble());
                    continue;
                }
                painted.push_back(words[1].toDouble());
                idle.push_back(words[3].toDouble());
                peak.push_back(words[5].toDouble() / 1024.0);
                longest = std::max(longest, words[7].toDouble());
            }
        }
        const double waitedReference = median(references);
        const double contentMiB = double(content.size()) / (1024.0 * 1024.0);
        std::printf("%d year(s), as a person waits (a fresh process each, median of 3; reference %.0f ms):\n", y,
                    waitedReference);
        std::printf("  Enter to the Overview painted: %.0f ms = %.2fx the reference\n", median(painted),
                    median(painted) / waitedReference);
        std::printf("  Enter to idle: %.0f ms = %.2fx the reference\n", median(idle), median(idle) / waitedReference);
        std::printf("  peak resident: %.0f MiB = %.1fx the content JSON (%.1f MiB)\n", median(peak),
                    median(peak) / contentMiB, contentMiB);
        std::printf("  longest step after the paint, of 3: %.0f ms; with Entries asked for at once: %.0f ms\n\n",
                    longest, longestToEntries);
    }

    for (int y : years) {
        const QByteArray content = QJsonDocument(syntheticContent(365 * y, 10, 7)).toJson(QJsonDocument::Compact);
        const QByteArray file = writeExport(content, PASSWORD, ExportOptions());
        ExportOptions quick;
        quick.iterations = CryptoLibrary::MIN_ITERATIONS;
        const QByteArray quickFile = writeExport(content, PASSWORD, quick);
        const double contentMiB = double(content.size()) / (1024.0 * 1024.0);

        std::vector<double> opens;
        double peakMiB = 0;
        for (int run = 0; run < 5; ++run) {
            QMetaObject::invokeMethod(&window, "closeFile");
            untilIdle();
            resetPeak();
            opens.push_back(milliseconds([&] {
                if (window.openContent(file, PASSWORD) != LoadResult::Ok)
                    std::abort();
                untilPrepared(window);
            }));
            peakMiB = std::max(peakMiB, double(statusKiB("VmHWM:")) / 1024.0);
        }
        const double open = median(opens);

        QMetaObject::invokeMethod(&window, "closeFile");
        untilIdle();
        const double heapWithout = heapMiB();
        double heapData = 0;
        const double load = medianOf(3, [&] {
            ExportData data;
            if (data.load(quickFile, PASSWORD) != LoadResult::Ok)
                std::abort();
            heapData = heapMiB() - heapWithout;
        });
        if (window.openContent(quickFile, PASSWORD) != LoadResult::Ok)
            std::abort();
        untilPrepared(window);
        const double heapOpen = heapMiB() - heapWithout;
        const double fill = medianOf(3, [&] {
            window.fillEntries();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QTableView *moods = moodsTable(window);
        const int moodRows = moods->model()->rowCount();
        const double columns = medianOf(3, [&] { moods->resizeColumnsToContents(); });
        // The first sort, as fillEntries does it: from the order of the list
        // (oldest first) to newest first.
        std::vector<double> firstSorts;
        for (int run = 0; run < 3; ++run) {
            moods->sortByColumn(0, Qt::AscendingOrder);
            firstSorts.push_back(milliseconds([&] { moods->sortByColumn(0, Qt::DescendingOrder); }));
        }
        const double firstSort = median(firstSorts);
        std::vector<double> sorts;
        for (int c = 0; c < moods->model()->columnCount(); ++c)
            sorts.push_back(
                medianOf(3, [&] { moods->sortByColumn(c, c % 2 ? Qt::AscendingOrder : Qt::DescendingOrder); }));
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabs"));
        auto *entries = window.findChild<QTabWidget *>(QStringLiteral("entriesTabs"));
        // Every other table, each column sorted; and the cells the heap of the pages holds.
        QStringList otherSorts;
        qint64 cells = 0;
        for (int i = 0; i < entries->count(); ++i) {
            auto *table = static_cast<QTableView *>(entries->widget(i));
            cells += qint64(table->model()->rowCount()) * table->model()->columnCount();
            if (table == moods)
                continue;
            double longest = 0;
            for (int c = 0; c < table->model()->columnCount(); ++c)
                longest = std::max(longest, medianOf(3, [&] {
                                       table->sortByColumn(c, c % 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
                                   }));
            otherSorts << QStringLiteral("%1 %2 rows, longest %3 ms")
                              .arg(entries->tabText(i))
                              .arg(table->model()->rowCount())
                              .arg(longest, 0, 'f', 0);
        }
        // The first showing of each table after a fresh open, as a person
        // who reads the Overview first and then turns to the table.
        QStringList firstShows;
        double firstShow = 0;
        for (int i = 0; i < entries->count(); ++i) {
            if (window.openContent(quickFile, PASSWORD) != LoadResult::Ok)
                std::abort();
            untilPrepared(window);
            const double shown = milliseconds([&] {
                tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("entriesPage")));
                entries->setCurrentIndex(i);
                entries->currentWidget()->repaint();
                untilIdle();
            });
            if (i == 0)
                firstShow = shown;
            firstShows << QStringLiteral("%1 %2 ms").arg(entries->tabText(i)).arg(shown, 0, 'f', 0);
            tabs->setCurrentIndex(0);
            untilIdle();
        }

        // Ten opens in a row: the heap after the last is the heap after the first.
        std::vector<double> heaps;
        for (int run = 0; run < 10; ++run) {
            if (window.openContent(quickFile, PASSWORD) != LoadResult::Ok)
                std::abort();
            untilPrepared(window);
            heaps.push_back(heapMiB());
        }

        std::printf("%d year(s): %d moods, content JSON %.1f MiB\n", y, moodRows, contentMiB);
        std::printf("  whole open (median of 5): %.0f ms = %.2fx the reference\n", open, open / reference);
        std::printf("  load without the key derivation: %.0f ms\n", load);
        std::printf("  heap of the loaded data alone: %.1f MiB; with every page filled: %.1f MiB\n", heapData,
                    heapOpen);
        std::printf("  fillEntries: %.0f ms (of it, Moods column sizing %.0f ms, first sort of Moods %.0f ms)\n", fill,
                    columns, firstSort);
        std::printf("  first showing of the Moods table (rows fitted): %.0f ms\n", firstShow);
        std::printf("  first showing of each table: %s\n", qPrintable(firstShows.join(QStringLiteral("; "))));
        std::printf("  sorting Moods by each column:");
        for (double s : sorts)
            std::printf(" %.0f", s);
        std::printf(" ms (longest %.0f)\n", *std::max_element(sorts.begin(), sorts.end()));
        std::printf("  sorting the other tables by each column: %s\n",
                    qPrintable(otherSorts.join(QStringLiteral("; "))));
        std::printf("  table cells: %lld, pages' heap per cell: %.0f bytes\n", cells,
                    (heapOpen - heapData) * 1024.0 * 1024.0 / double(std::max<qint64>(cells, 1)));
        std::printf("  peak resident after an open: %.0f MiB = %.1fx the content JSON (process at start: %.0f MiB)\n",
                    peakMiB, peakMiB / contentMiB, processBaseMiB);
        std::printf("  heap after opens 1, 2, 10: %.1f, %.1f, %.1f MiB\n", heaps.front(), heaps[1], heaps.back());
        QMetaObject::invokeMethod(&window, "closeFile");
        untilPrepared(window);
        std::printf("  resident after the close: %.0f MiB (process at start: %.0f MiB)\n\n",
                    double(statusKiB("VmRSS:")) / 1024.0, processBaseMiB);
        std::fflush(stdout);
    }
    return 0;
}
