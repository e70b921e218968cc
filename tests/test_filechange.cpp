// Nothing of one person's file stays on the screen or in the window once
// another file is open or the file is closed, whichever way the next file
// came: a drop, File > Open, the command line or the system's file-open
// request. Runs on the program's own application object, which turns those
// requests into openings.

#include "app/dialogs/gotodatedialog.h"
#include "app/dialogs/openfiledialog.h"
#include "app/dialogs/shortcutswindow.h"
#include "app/dialogs/textreader.h"
#include "app/entries/entriescolumns.h"
#include "app/window/application.h"
#include "app/window/mainwindow.h"
#include "support/actions.h"
#include "support/exports.h"
#include "support/modalwatcher.h"
#include "support/pages.h"
#include "support/warnings.h"
#include "timeline/timelinewidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileOpenEvent>
#include <QHelpEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

// The resident size as Linux counts it, without a sanitizer's own heap.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIEWER_UNDER_ASAN
#endif
#endif
#if defined(Q_OS_LINUX) && !defined(__SANITIZE_ADDRESS__) && !defined(VIEWER_UNDER_ASAN)
#define RESIDENT_SIZE_KNOWN
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString PASSWORD = QStringLiteral("moss fern 41");
// Longer than a cell shows: the cell opens it whole in a reader.
const QString LONG_NOTE = u"Kim's walk by the river. "_s.repeated(500);

QJsonObject content(const QString &name)
{
    return QJsonObject{
        {u"format"_s, 1},
        {u"name"_s, name},
        {u"from"_s, u"2026-03-02"_s},
        {u"to"_s, u"2026-03-15"_s},
        {u"moods"_s, QJsonArray{QJsonObject{{u"stamp"_s, u"2026-03-05T08:00:00"_s},
                                            {u"emotion"_s, 1},
                                            {u"energy"_s, 60},
                                            {u"notes"_s, name == u"Kim"_s ? LONG_NOTE : u"walk"_s}}}},
    };
}

enum class Way { Drop, Menu, CommandLine, FileOpenEvent, Close };

} // namespace

Q_DECLARE_METATYPE(Way)

class TestFileChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingOfTheFirstStays_data();
    void nothingOfTheFirstStays();
    void goToDateLeftOpen_data();
    void goToDateLeftOpen();
    void wrongPasswordKeepsTheShownFile_data();
    void wrongPasswordKeepsTheShownFile();
    void memoryBackOnClose();

private:
    // Opens the second file, or closes the first, the given way.
    void leaveKim(Way way);
    void openKim();
    // As a drag arrives from the file manager: entering first, then the drop.
    void dropLee();

    QTemporaryDir dir;
    QString kimFile;
    QString leeFile;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatcher> dialogs;
};

void TestFileChange::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dir.isValid());
    kimFile = writeExportFile(dir.path(), u"kim.vindoro"_s, content(u"Kim"_s), PASSWORD);
    leeFile = writeExportFile(dir.path(), u"lee.vindoro"_s, content(u"Lee"_s), PASSWORD);
}

void TestFileChange::init()
{
    failOnToolkitWarnings();
    window = std::make_unique<MainWindow>();
    static_cast<Application *>(qApp)->mainWindow = window.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    dialogs = std::make_unique<ModalWatcher>();
}

void TestFileChange::cleanup()
{
    dialogs.reset();
    static_cast<Application *>(qApp)->mainWindow = nullptr;
    window.reset();
}

void TestFileChange::openKim()
{
    dialogs->answers = {PASSWORD};
    window->openFile(kimFile);
    QCOMPARE(window->windowTitle(), u"Vindoro Viewer – Kim"_s);
    QVERIFY(pagesPrepared(*window));
}

void TestFileChange::dropLee()
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(leeFile)});
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());
}

void TestFileChange::leaveKim(Way way)
{
    dialogs->answers = {PASSWORD};
    switch (way) {
    case Way::Drop:
        dropLee();
        break;
    case Way::Menu:
        dialogs->other = [this](QWidget *modal) {
            auto *open = qobject_cast<OpenFileDialog *>(modal);
            if (!open)
                return false;
            open->findChild<QLineEdit *>()->setText(leeFile);
            QTimer::singleShot(0, open, [open] { open->accept(); });
            return true;
        };
        windowAction(*window, u"openAction"_s)->trigger();
        break;
    case Way::CommandLine:
        window->openFile(leeFile);
        break;
    case Way::FileOpenEvent:
        QCoreApplication::postEvent(qApp, new QFileOpenEvent(leeFile));
        break;
    case Way::Close:
        windowAction(*window, u"closeAction"_s)->trigger();
        return;
    }
    QTRY_COMPARE(window->windowTitle(), u"Vindoro Viewer – Lee"_s);
}

void TestFileChange::nothingOfTheFirstStays_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("drop") << Way::Drop;
    QTest::newRow("File > Open") << Way::Menu;
    QTest::newRow("command line") << Way::CommandLine;
    QTest::newRow("file-open event") << Way::FileOpenEvent;
    QTest::newRow("File > Close") << Way::Close;
}

void TestFileChange::nothingOfTheFirstStays()
{
    QFETCH(Way, way);
    openKim();

    // Kim's note read whole, from its cell.
    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    auto *entries = window->findChild<QTabWidget *>(u"entriesTabs"_s);
    tabs->setCurrentWidget(window->findChild<QWidget *>(u"entriesPage"_s));
    auto *moods = qobject_cast<QTableView *>(entries->widget(0));
    QVERIFY(moods);
    const QModelIndex note = moods->model()->index(0, MoodTable::notesColumn(0));
    QCOMPARE(note.data(WholeTextRole).toString(), LONG_NOTE);
    emit moods->activated(note);
    QPointer<TextReader> reader = window->findChild<TextReader *>();
    QVERIFY(reader && reader->isVisible());

    // Kim's filter, and the keys window, which holds nothing of a file.
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    field->setText(u"river"_s);
    windowAction(*window, u"shortcutsAction"_s)->trigger();
    QPointer<ShortcutsWindow> keys = window->findChild<ShortcutsWindow *>();
    QVERIFY(keys && keys->isVisible());
    const int keyRows = keys->table()->rowCount();

    // Kim's day in the chart's tooltip.
    tabs->setCurrentWidget(window->findChild<QWidget *>(u"timelinePage"_s));
    auto *chart = window->findChild<TimelineWidget *>(u"timeline"_s);
    QTRY_VERIFY(chart->isVisible());
    const QPoint day(chart->xForDay(QDate(2026, 3, 5)), chart->height() / 2);
    QHelpEvent help(QEvent::ToolTip, day, chart->mapToGlobal(day));
    QCoreApplication::sendEvent(chart, &help);
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(u"Well-being"_s), qPrintable(QToolTip::text()));

    leaveKim(way);

    QTRY_VERIFY2(reader.isNull(), "Kim's note is still being read");
    QTRY_VERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    QVERIFY(field->text().isEmpty());
    QVERIFY(keys && keys->isVisible());
    QCOMPARE(keys->table()->rowCount(), keyRows);
    for (const TextReader *left : window->findChildren<TextReader *>())
        QVERIFY2(!left->isVisible(), qPrintable(left->windowTitle()));
}

void TestFileChange::goToDateLeftOpen_data()
{
    QTest::addColumn<Way>("way");
    // A modal dialog keeps the person's own ways (a drop, the menus) from the
    // window; the system's requests still arrive.
    QTest::newRow("command line") << Way::CommandLine;
    QTest::newRow("file-open event") << Way::FileOpenEvent;
}

// A go-to-date dialog asks for a day of Kim's period: it goes when Lee's file
// opens, and selects nothing of Kim's in Lee's chart.
void TestFileChange::goToDateLeftOpen()
{
    QFETCH(Way, way);
    openKim();
    QPointer<GoToDateDialog> asked;
    bool secondOpened = false;
    dialogs->other = [&](QWidget *modal) {
        auto *dialog = qobject_cast<GoToDateDialog *>(modal);
        if (!dialog)
            return false;
        if (!asked) {
            asked = dialog;
            QTimer::singleShot(0, window.get(), [&] {
                leaveKim(way);
                secondOpened = true;
            });
        }
        return true;
    };
    windowAction(*window, u"goToDateAction"_s)->trigger();
    QTRY_VERIFY(secondOpened);
    QVERIFY(asked.isNull() || !asked->isVisible());
    QCOMPARE(window->windowTitle(), u"Vindoro Viewer – Lee"_s);
}

void TestFileChange::wrongPasswordKeepsTheShownFile_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("drop") << Way::Drop;
    QTest::newRow("command line") << Way::CommandLine;
    QTest::newRow("file-open event") << Way::FileOpenEvent;
}

// A second file whose password is mistyped and then cancelled leaves the
// file that was being read where it was.
void TestFileChange::wrongPasswordKeepsTheShownFile()
{
    QFETCH(Way, way);
    openKim();
    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    const int pages = tabs->count();
    dialogs->answers = {u"wrong"_s, QString()};
    const qsizetype seen = dialogs->seen.size();
    switch (way) {
    case Way::Drop:
        dropLee();
        break;
    case Way::FileOpenEvent:
        QCoreApplication::postEvent(qApp, new QFileOpenEvent(leeFile));
        break;
    default:
        window->openFile(leeFile);
        break;
    }
    QTRY_COMPARE(dialogs->seen.size(), seen + 2);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->windowTitle(), u"Vindoro Viewer – Kim"_s);
    QCOMPARE(tabs->count(), pages);
    QVERIFY(window->pagesReady());
    QVERIFY(windowAction(*window, u"closeAction"_s)->isEnabled());
}

#if defined(RESIDENT_SIZE_KNOWN)
namespace {

// The pages the process holds in memory now, as the system counts them.
qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE)) : -1;
}

} // namespace
#endif

// A long export's records and tables are given back to the system when it
// closes, not kept by the allocator for the next file: a professional who
// reads one client after another does not see the program grow.
void TestFileChange::memoryBackOnClose()
{
#if !defined(RESIDENT_SIZE_KNOWN)
    QSKIP("reads the resident size as Linux counts it, without a sanitizer's own heap");
#else
    // Everything a first file loads once (fonts, styles, the toolkit's
    // caches) is in place before the size is taken.
    openKim();
    windowAction(*window, u"closeAction"_s)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 before = residentBytes();
    QVERIFY(before > 0);

    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QByteArray tenYears =
        writeExport(QJsonDocument(syntheticContent(3650, 10, 7)).toJson(QJsonDocument::Compact), PASSWORD, options);
    QCOMPARE(window->openContent(tenYears, PASSWORD), LoadResult::Ok);
    QVERIFY(pagesPrepared(*window, 120000));
    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentWidget(window->findChild<QWidget *>(u"entriesPage"_s));
    QTest::qWait(50);
    const qint64 open = residentBytes();

    windowAction(*window, u"closeAction"_s)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 after = residentBytes();
    const double mib = 1024.0 * 1024.0;
    qInfo("resident: %.1f MiB before, %.1f MiB open, %.1f MiB after close", double(before) / mib, double(open) / mib,
          double(after) / mib);
    // The export held tens of MiB: what stays is a few toolkit caches.
    QVERIFY(open - before > 16 * 1024 * 1024);
    QVERIFY2(after - before < 6 * 1024 * 1024,
             qPrintable(u"%1 MiB more after close"_s.arg(double(after - before) / mib, 0, 'f', 1)));
#endif
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestFileChange test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_filechange.moc"
