// Opening and closing a file end to end, driven as a person would: the
// password dialog is answered and the message boxes are read and dismissed.

#include "app/dialogs/gotodatedialog.h"
#include "app/dialogs/openfiledialog.h"
#include "app/dialogs/shortcutswindow.h"
#include "app/window/filereading.h"
#include "app/window/mainwindow.h"
#include "support/actions.h"
#include "support/exports.h"
#include "support/modalwatcher.h"
#include "support/pages.h"
#include "support/warnings.h"
#include "timeline/timelinewidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QWheelEvent>

#include <memory>

#ifdef Q_OS_UNIX
#include <QProcess>
#include <csignal>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// It holds inner spaces and none at its ends; passwordTrimmed depends on both, adding whitespace
// around it in one row and taking the inner spaces out in another.
const QString PASSWORD = QStringLiteral("moss fern 41");
// The file's bare name fills %1, without its folder. The watcher logs a password dialog as "input:
// " followed by this text, so a change of the program's wording has to be made here too.
const QString PROMPT = QStringLiteral("Password for \"%1\":");
// Shown from the second attempt on for the same file: the refusal on the first line, then the
// prompt again. A test can thus tell from the log alone whether a password was asked for afresh or
// refused.
const QString RETRY = QStringLiteral("The password is not correct. Please try again.\nPassword for \"%1\":");

// A small export with one entry of each kind. Several expectations are tied to its dates: the
// period of March 2 to 15 is 14 days, the divisor in wholePeriodFollowsWindowState; the trigger of
// March 9 is the last entry and so the day selected on opening; without the triggers it is the
// mood of March 5. Moods and triggers make the two tables of the Entries page.
QJsonObject content(const QString &name = QStringLiteral("Kim"))
{
    return QJsonObject{
        {u"format"_s, 1},
        {u"name"_s, name},
        {u"appVersion"_s, u"2.0"_s},
        {u"created"_s, u"2026-03-20T10:00:00"_s},
        {u"from"_s, u"2026-03-02"_s},
        {u"to"_s, u"2026-03-15"_s},
        {u"moods"_s,
         QJsonArray{QJsonObject{{u"stamp"_s, u"2026-03-05T08:00:00"_s}, {u"emotion"_s, 1}, {u"energy"_s, 60}}}},
        {u"triggers"_s,
         QJsonArray{QJsonObject{{u"stamp"_s, u"2026-03-09T12:00:00"_s},
                                {u"items"_s, QJsonArray{QJsonObject{{u"name"_s, u"Noise"_s}, {u"intensity"_s, 6}}}}}}},
        {u"aboutMe"_s, QJsonArray{QJsonObject{{u"heading"_s, u"Me"_s}, {u"text"_s, u"Hello"_s}}}},
    };
}

// Titles in the order of the bar, empty while no file is open. The lookup goes by object name and
// its result is used unchecked, so renaming the widget crashes the tests instead of failing them.
QStringList tabTitles(const MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

QAction *closeAction(MainWindow &window)
{
    return windowAction(window, u"closeAction"_s);
}

QAction *findAction(MainWindow &window)
{
    return windowAction(window, u"findAction"_s);
}

// 0 is the page shown without a file, 1 the one with the result tabs.
int stackIndex(const MainWindow &window)
{
    return window.findChild<QStackedWidget *>(u"stack"_s)->currentIndex();
}

// The plain text of a browser found by its object name. It is filled whether or not its page is
// the current one, so tests can read a page without switching to it.
QString browserText(const MainWindow &window, const char *name)
{
    return window.findChild<QTextBrowser *>(QLatin1String(name))->toPlainText();
}

// The state a window has before its first file and must have again after a close or a failed first
// opening. A failing QCOMPARE here returns from this helper only: the calling test is marked as
// failed but runs on.
void verifyNoFile(MainWindow &window)
{
    QCOMPARE(stackIndex(window), 0);
    QVERIFY(tabTitles(window).isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer"));
    QVERIFY(!closeAction(window)->isEnabled());
}

// A wait cursor still set while a dialog is up would tell the person to wait when the program
// waits for them. The watcher notes the cursor with each dialog it sees; with no dialogs seen this
// passes without checking anything, so callers compare the log as well.
void verifyCursorRestored(const ModalWatcher &watcher)
{
    for (const ModalWatcher::Seen &s : watcher.seen)
        QVERIFY2(!s.waitCursor, qPrintable(s.text));
}

} // namespace

// Qt Test runs init and cleanup around each row of a data-driven test, not just around each
// function, so every row starts with a new window and an empty watcher. The folder and the file
// written in initTestCase are shared by the whole run.
class TestOpenFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void success();
    void pagesAfterTheOverview();
    void keyboardFrameFromTheStart();
    void keysFromEveryWindow();
    void titleWithPeriodOnly();
    void wrongThenRight();
    void wrongThenCancelKeepsShownFile();
    void cancelKeepsShownFile();
    void failures_data();
    void failures();
    void sizeLimit_data();
    void sizeLimit();
    void notRegularFiles_data();
    void notRegularFiles();
    void boundedRead_data();
    void boundedRead();
    void passwordTrimmed_data();
    void passwordTrimmed();
    void secondFileReplacesFirst();
    void closeResetsEverything();
    void tabsByCategory_data();
    void tabsByCategory();
    void zoomChoiceCarriesOver();
    void timelinePage();
    void wholePeriodFollowsWindowState();
    void selectedDayCentredWhenShown();
    void keyboardOnTheTimelinePage();
    void keysLeaveTheChartInView();
    void goToDate_data();
    void goToDate();

private:
    // A window and the answering of its dialogs for every test, made anew
    // before each and gone after it.
    std::unique_ptr<MainWindow> fixtureWindow;
    // Answers password dialogs from its list in order and records each dialog in seen. Tests that
    // handle a dialog themselves reset it early; after that it must not be used until init makes
    // the next one.
    std::unique_ptr<ModalWatcher> dialogs;
    // One folder for the whole run, removed with the test object. Tests write into it under fixed
    // names, so a row replaces the file of the row before.
    QTemporaryDir dir;
    // Path of the export that most tests open. They only read it, so one copy serves them all.
    QString kimFile;
};

void TestOpenFile::initTestCase()
{
    // The expected texts hold dates such as "3/2/2026" and "Monday, March 9, 2026", and goToDate
    // types dates in this format. Under the machine's own locale they would differ. It is set
    // before init builds the first window.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dir.isValid());
    kimFile = writeExportFile(dir.path(), u"kim.vindoro"_s, content(), PASSWORD);
}

void TestOpenFile::init()
{
    // Called before the window is built, so that it already applies while the window is
    // constructed.
    failOnToolkitWarnings();
    fixtureWindow = std::make_unique<MainWindow>();
    dialogs = std::make_unique<ModalWatcher>();
}

// The watcher goes first, so that nothing answers the next test's dialogs.
void TestOpenFile::cleanup()
{
    // Resetting an empty pointer does nothing, so tests that have already dropped the watcher need
    // no special handling here.
    dialogs.reset();
    fixtureWindow.reset();
}

void TestOpenFile::success()
{
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    // One answer is used up for each password dialog. When the list has run out, a further dialog
    // is cancelled.
    watcher.answers = {PASSWORD};
    // Returns only after its dialogs have been answered, so the log can be compared on the next
    // line.
    window.openFile(kimFile);
    QCOMPARE(watcher.log(), QStringList{u"input: "_s + PROMPT.arg(u"kim.vindoro"_s)});
    QCOMPARE(watcher.seen.at(0).title, QStringLiteral("Password"));
    verifyCursorRestored(watcher);
    // openFile returns before the later pages are filled. Without this wait the Patterns text read
    // below could still be empty.
    QVERIFY(pagesPrepared(window));

    QCOMPARE(stackIndex(window), 1);
    // All five tabs appear because the export holds moods, triggers and an "about me" text;
    // tabsByCategory shows which tab each of them brings.
    QCOMPARE(tabTitles(window),
             (QStringList{u"Overview"_s, u"Timeline"_s, u"Patterns"_s, u"Entries"_s, u"About me"_s}));
    QCOMPARE(window.findChild<QTabWidget *>(u"tabs"_s)->currentIndex(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer – Kim"));
    QVERIFY(closeAction(window)->isEnabled());
    QVERIFY(browserText(window, "overviewBrowser").startsWith(QStringLiteral("Data of Kim")));
    QVERIFY(browserText(window, "patternsBrowser").startsWith(QStringLiteral("Patterns in the entries")));
    QVERIFY(browserText(window, "aboutMeBrowser").contains(QStringLiteral("Hello")));
    // The last day with an entry is selected and its report shown.
    QCOMPARE(window.findChild<TimelineWidget *>(u"timeline"_s)->selection(), QDate(2026, 3, 9));
    QVERIFY(browserText(window, "dayBrowser").startsWith(QStringLiteral("Monday, March 9, 2026")));
    QVERIFY(browserText(window, "dayBrowser").contains(QStringLiteral("Noise 6/10")));
}

// What the Overview's first paint finds filled, and the focus when it happens.
class FirstPaintSeen : public QObject
{
public:
    // Keeps a reference, so the window has to outlive this object. It does in the test: the window
    // belongs to the fixture, the filter is a local.
    explicit FirstPaintSeen(const MainWindow &watchedWindow)
        : window(watchedWindow)
    {
    }
    // Empty until the first paint, and so also the flag that no paint has been seen yet.
    QString seen;

protected:
    // An event filter runs before the watched widget handles the event, so the counts are taken
    // before the Overview draws anything.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The text stored below is never empty, so later paints, which find the pages filled,
        // cannot overwrite the first record.
        if (event->type() == QEvent::Paint && seen.isEmpty()) {
            // Characters in the Patterns page and tables on the Entries page. "patterns 0, tables
            // 0" means that neither had been filled when the Overview was drawn.
            seen = QStringLiteral("patterns %1, tables %2")
                       .arg(browserText(window, "patternsBrowser").size())
                       .arg(window.findChild<QTabWidget *>(u"entriesTabs"_s)->count());
        }
        // The base class returns false, which lets the paint go on to the widget.
        return QObject::eventFilter(watched, event);
    }

private:
    const MainWindow &window;
};

// The Overview is painted before the other pages are filled; they follow in
// short steps, the Entries page saying so meanwhile, and Find asked for
// early waits for the tables.
void TestOpenFile::pagesAfterTheOverview()
{
    MainWindow &window = *fixtureWindow;
    // A hidden widget gets no paint events, so the window has to be on screen for the filter to
    // see one.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FirstPaintSeen firstPaint(window);
    // A scroll area draws its content on its viewport, so the paint event arrives there and not at
    // the browser itself. The filter is in place before the file is opened, or the first paint
    // could be missed.
    window.findChild<QAbstractScrollArea *>(u"overviewBrowser"_s)->viewport()->installEventFilter(&firstPaint);
    dialogs->answers = {PASSWORD};
    window.openFile(kimFile);
    // Straight after openFile the other pages are still outstanding. If they were filled at once,
    // the checks on the placeholder below would have nothing to see.
    QVERIFY(!window.pagesReady());
    auto *entriesPage = window.findChild<QStackedWidget *>(u"entriesPage"_s);
    auto *entries = window.findChild<QTabWidget *>(u"entriesTabs"_s);
    QCOMPARE(qobject_cast<QLabel *>(entriesPage->currentWidget())->text(), QStringLiteral("Preparing the tables…"));
    QVERIFY(pagesPrepared(window));
    QCOMPARE(firstPaint.seen, QStringLiteral("patterns 0, tables 0"));
    QVERIFY(browserText(window, "patternsBrowser").startsWith(QStringLiteral("Patterns in the entries")));
    QCOMPARE(entriesPage->currentWidget(), entries);
    // One table for the moods and one for the triggers; the "about me" text has its own page and
    // no table.
    QCOMPARE(entries->count(), 2);

    // The Entries page at once, before its tables are there, by Find.
    dialogs->answers = {PASSWORD};
    // Opening the same file again empties the pages and prepares them anew, which brings back the
    // moment before the tables exist.
    window.openFile(kimFile);
    // Find switches to the Entries page at once, although there is no filter field to use yet. The
    // request is remembered, and the focus reaches the field when the tables are ready.
    findAction(window)->trigger();
    auto *pages = window.findChild<QTabWidget *>(u"tabs"_s);
    QCOMPARE(pages->currentWidget(), entriesPage);
    QCOMPARE(entriesPage->currentWidget()->objectName(), QStringLiteral("tablesPreparing"));
    QVERIFY(pagesPrepared(window));
    QCOMPARE(entriesPage->currentWidget(), entries);
    // The window's own focus widget is compared, not the application's, so the result does not
    // depend on the window being active.
    QCOMPARE(window.focusWidget(), window.findChild<QLineEdit *>(u"filterField"_s));

    // Closed before its pages are filled, a file leaves nothing behind.
    dialogs->answers = {PASSWORD};
    window.openFile(kimFile);
    QVERIFY(!window.pagesReady());
    // Closing must also drop the steps still waiting: pagesReady is true immediately, without any
    // event having been processed.
    closeAction(window)->trigger();
    QVERIFY(window.pagesReady());
    // Gives a preparation step left in the event loop the time to run. It would fill the pages of
    // a file that is already closed, and the two checks below would find it.
    QTest::qWait(50);
    QCOMPARE(entries->count(), 0);
    QCOMPARE(browserText(window, "patternsBrowser"), QString());
}

// Once a file is open the keyboard is on the page tabs, and their focus
// frame shows from the first moment, before any key was pressed.
void TestOpenFile::keyboardFrameFromTheStart()
{
    MainWindow &window = *fixtureWindow;
    dialogs->answers = {PASSWORD};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Checked before opening, since the last line proves something only if the attribute was not
    // already set. Qt sets it on a window once the focus has moved by keyboard, and styles draw
    // focus frames by it.
    QVERIFY(!window.testAttribute(Qt::WA_KeyboardFocusChange));
    window.openFile(kimFile);
    auto *tabBar = window.findChild<QTabWidget *>(u"tabs"_s)->tabBar();
    // Retried because the focus may settle only after openFile has returned.
    QTRY_COMPARE(window.focusWidget(), tabBar);
    QVERIFY(window.testAttribute(Qt::WA_KeyboardFocusChange));
}

// The program's keys from its other windows, and Find and Go to date from
// every result page.
void TestOpenFile::keysFromEveryWindow()
{
    MainWindow &window = *fixtureWindow;
    // Two answers for two openings: the first file is closed from the shortcuts window, the second
    // is used for the page loop.
    dialogs->answers = {PASSWORD, PASSWORD};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(kimFile);
    QCOMPARE(stackIndex(window), 1);
    // Calls the slot by its name, so renaming it is not caught at compile time; the check that a
    // shortcuts window exists catches it at run time.
    QMetaObject::invokeMethod(&window, "showShortcuts");
    auto *keys = window.findChild<ShortcutsWindow *>();
    QVERIFY(keys);
    keys->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(keys));
    // Ctrl+W in the shortcuts window closes the file of the main window and leaves the shortcuts
    // window itself open, which is why it is closed separately.
    QTest::keyClick(keys, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(stackIndex(window), 0);
    keys->close();

    window.openFile(kimFile);
    dialogs.reset(); // the date dialogs are answered here
    int dateDialogs = 0;
    QTimer answer;
    // The date dialog is modal and runs its own event loop, so the key press that opens it does
    // not return until the dialog is gone. A timer still fires inside that loop and can reject it.
    // Between dialogs the cast gives null and the tick does nothing.
    connect(&answer, &QTimer::timeout, this, [&dateDialogs] {
        if (auto *dialog = qobject_cast<GoToDateDialog *>(QApplication::activeModalWidget())) {
            ++dateDialogs;
            dialog->reject();
        }
    });
    answer.start(10);
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Overview, Patterns and About me, the pages other than the two that Find and Go to date lead
    // to.
    for (int page : {0, 2, 4}) {
        // Active again after the last page's dialog.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        tabs->setCurrentIndex(page);
        // Sent to the page widget, not to the window, to show that the page lets the key through
        // to the program's shortcut.
        QTest::keyClick(tabs->currentWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), window.findChild<QWidget *>(u"entriesPage"_s));
        QTRY_COMPARE(QApplication::focusWidget(), window.findChild<QLineEdit *>(u"filterField"_s));
        // Find has moved to the Entries page; Go to date has to start from the page under test
        // again.
        tabs->setCurrentIndex(page);
        const int asked = dateDialogs;
        QTest::keyClick(tabs->currentWidget(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("timelinePage"));
        // The key press returned only after the dialog was rejected, so the count is final here.
        // Exactly one more means the shortcut opened one dialog, not none and not two.
        QCOMPARE(dateDialogs, asked + 1);
    }
}

void TestOpenFile::titleWithPeriodOnly()
{
    const QString path = writeExportFile(dir.path(), u"nameless.vindoro"_s, content(u""_s), PASSWORD);
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(path);
    // The short date format, but with a four-digit year, although the short format of this locale
    // has two digits.
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer – 3/2/2026 to 3/15/2026"));
}

void TestOpenFile::wrongThenRight()
{
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {u"wrong"_s, u""_s, u"also wrong"_s, PASSWORD};
    window.openFile(kimFile);
    const QString name = QStringLiteral("kim.vindoro");
    // Four answers, four dialogs: the first with the plain prompt, the three after it with the
    // retry text. There is no limit on attempts that these three refusals would reach.
    QCOMPARE(watcher.log(), (QStringList{u"input: "_s + PROMPT.arg(name), u"input: "_s + RETRY.arg(name),
                                         u"input: "_s + RETRY.arg(name), u"input: "_s + RETRY.arg(name)}));
    verifyCursorRestored(watcher);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer – Kim"));
}

void TestOpenFile::wrongThenCancelKeepsShownFile()
{
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(kimFile);
    QCOMPARE(stackIndex(window), 1);
    const QString overview = browserText(window, "overviewBrowser");

    // The null string stands for Cancel.
    watcher.answers = {u"wrong"_s, QString()};
    window.openFile(kimFile);
    // The record runs on across openings: one dialog for the first opening, then the wrong
    // password and the cancelled retry.
    QCOMPARE(watcher.seen.size(), 3);
    // A failed or cancelled attempt leaves the shown file as it was.
    QCOMPARE(stackIndex(window), 1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer – Kim"));
    // The whole text is compared, so a page that was emptied and partly refilled would be noticed
    // as well.
    QCOMPARE(browserText(window, "overviewBrowser"), overview);
}

void TestOpenFile::cancelKeepsShownFile()
{
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(kimFile);
    window.openFile(kimFile); // no answers left: the first dialog is cancelled
    window.openFile(dir.filePath(u"missing.vindoro"_s));
    // mid(1) leaves out the prompt of the first opening. For the missing file there is a message
    // and no prompt, so reading the file comes before asking for its password.
    QCOMPARE(watcher.log().mid(1),
             (QStringList{u"input: "_s + PROMPT.arg(u"kim.vindoro"_s), u"message: The file could not be opened."_s}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer – Kim"));
    QCOMPARE(tabTitles(window).size(), 5);
}

void TestOpenFile::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("log");
    const QString prompt = u"input: "_s + PROMPT.arg(u"file.vindoro"_s);
    ExportOptions quick;
    // The iteration count decides how long deriving the key takes. These rows go through it when
    // the file is written and again when it is opened, so they use the lowest count the library
    // names.
    quick.iterations = CryptoLibrary::MIN_ITERATIONS;
    QJsonObject newer = content();
    // Otherwise a complete export: only the format number is 2 instead of 1. It decrypts with the
    // right password, so the refusal comes from the number alone.
    newer.insert(u"format"_s, 2);
    QJsonObject damaged = content();
    // One day before "from", which is March 2. The file decrypts and parses, and is refused
    // because its period ends before it begins.
    damaged.insert(u"to"_s, u"2026-03-01"_s);

    // Even a file with no bytes gets the password prompt first. What the content is gets judged
    // only after the password has been given.
    QTest::newRow("empty file") << QByteArray() << QStringList{prompt, u"message: This is not a Vindoro file."_s};
    QTest::newRow("foreign JSON") << QByteArray("{\"application\": \"Other\"}")
                                  << QStringList{prompt, u"message: This is not a Vindoro file."_s};
    QTest::newRow("newer format")
        << writeExport(QJsonDocument(newer).toJson(), PASSWORD, quick)
        << QStringList{prompt, u"message: This file was created with a newer version of Vindoro. Please update "_s
                               u"Vindoro Viewer."_s};
    QTest::newRow("damaged") << writeExport(QJsonDocument(damaged).toJson(), PASSWORD, quick)
                             << QStringList{prompt, u"message: The file is damaged."_s};
}

void TestOpenFile::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, log);
    // The same name for every row, since the prompt in the expected log contains it.
    const QString path = writeFile(dir.path(), u"file.vindoro"_s, bytes);
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(path);
    QCOMPARE(watcher.log(), log);
    // The last dialog is the message box; the one before it is the password dialog with its own
    // title.
    QCOMPARE(watcher.seen.last().title, QStringLiteral("Open file"));
    verifyCursorRestored(watcher);
    verifyNoFile(window);
}

void TestOpenFile::sizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("seen");
    // 200 × 1024 × 1024 bytes. A file of just this size is still accepted for reading, so the
    // password is asked for.
    QTest::newRow("exactly the limit") << qint64(209715200) << u"input: "_s + PROMPT.arg(u"large.vindoro"_s);
    // One byte more is refused by its size before any password is asked, hence a message and no
    // prompt.
    QTest::newRow("one byte more") << qint64(209715201) << "message: This is not a Vindoro file.";
}

void TestOpenFile::sizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(QString, seen);
    QFile file(dir.filePath(u"large.vindoro"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.resize(size)); // sparse: nothing is written
    // Closed first, so that the window finds the file with its full size and no other handle on
    // it.
    file.close();
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    window.openFile(file.fileName());
    // No answers are set, so at the limit the prompt is cancelled and nothing follows it. Each row
    // therefore leaves exactly one entry.
    QCOMPARE(watcher.log(), QStringList{seen});
    // The folder lasts for the whole run, so the large file is not left lying in it.
    file.remove();
}

// What is not a regular file is refused at once, without waiting for a pipe's
// writer or reading a device that never ends; a read error is a read failure.
// Each pipe gets a writer process, so that a reader that waits or reads
// does not hang the test but shows itself by the password dialog.
void TestOpenFile::notRegularFiles_data()
{
    // Absolute paths are taken as they are, others are resolved in the test folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("writer"); // shell command fed into the pipe at "path"
#ifdef Q_OS_UNIX
    // The redirection is appended to the end of this command and so belongs to echo alone. The
    // shell opens the pipe only after its three seconds of sleep, and until then an ordinary open
    // for reading would block.
    QTest::newRow("named pipe, writer only later") << QStringLiteral("pipe") << QStringLiteral("sleep 3; echo x");
    // Here the writer opens the pipe at once and offers one byte more than the limit, for a reader
    // that goes by the amount it receives.
    QTest::newRow("named pipe, more than the limit")
        << QStringLiteral("pipe") << QStringLiteral("head -c 209715201 /dev/zero");
    // Reads as empty, so a reader that does not look at the kind of file would take it for an
    // empty file and ask for a password.
    QTest::newRow("empty character device") << QStringLiteral("/dev/null") << QString();
    QTest::newRow("endless character device") << QStringLiteral("/dev/zero") << QString();
    // On Linux this opens like a file, but reading from its beginning fails because nothing is
    // mapped at address zero. The error has to be reported, not taken for the end of an empty
    // file.
    QTest::newRow("read fails") << QStringLiteral("/proc/self/mem") << QString();
#endif
    // Resolves to the test folder itself.
    QTest::newRow("directory") << QStringLiteral(".") << QString();
}

void TestOpenFile::notRegularFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, writer);
    QString target = QDir::isAbsolutePath(path) ? path : dir.filePath(path);
#ifdef Q_OS_UNIX
    // Writing to a pipe that nobody reads now gives an error instead of ending the process. The
    // setting holds for the whole process and is not undone afterwards.
    std::signal(SIGPIPE, SIG_IGN);
    QProcess writing;
    if (!writer.isEmpty()) {
        // mkfifo fails if the name already exists, as it may after a row that stopped early.
        QFile::remove(target);
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
        // The first argument after the command text becomes $0 in the shell. The path is passed
        // that way and quoted there, so spaces or other special characters in it do no harm.
        writing.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), writer + QStringLiteral(" > \"$0\""), target});
        QVERIFY(writing.waitForStarted());
    }
#endif
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    QElapsedTimer timer;
    timer.start();
    window.openFile(target);
    // Exactly one entry, and no prompt: the refusal comes before the password is asked for.
    QCOMPARE(watcher.log(), QStringList{u"message: The file could not be opened."_s});
    // Which file, and why.
    QVERIFY2(watcher.seen.at(0).informative.startsWith(QDir::toNativeSeparators(target) + u"\n"_s),
             qPrintable(watcher.seen.at(0).informative));
    // The path and the line break take its length plus one, so at least five characters of a
    // reason must follow them.
    QVERIFY(watcher.seen.at(0).informative.size() > target.size() + 5);
    // Well below the three seconds before the late writer opens its pipe, so a blocked open could
    // not pass unnoticed.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    verifyNoFile(window);
#ifdef Q_OS_UNIX
    // The shell may still be asleep. Left running, its echo would later create an ordinary file
    // under the name of the removed pipe. Rows without a writer never started a process, and both
    // calls return at once.
    writing.kill();
    writing.waitForFinished();
    // Only the pipes were made by this test. The other targets are devices and the shared folder,
    // which must not be removed.
    if (!writer.isEmpty())
        QFile::remove(target);
#endif
}

// The limit holds for what arrives, whatever size the file reports: files
// under /proc say they hold nothing.
void TestOpenFile::boundedRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("limit");
    // A FileRead value as an int; the test casts the function's result in the same way before
    // comparing.
    QTest::addColumn<int>("result");
    QTest::addColumn<qint64>("size");
    const QString exact = writeFile(dir.path(), u"ten.bin"_s, QByteArray(10, 'x'));
    // The limit is inclusive: ten bytes pass a limit of ten and fail one of nine.
    QTest::newRow("exactly the limit") << exact << qint64(10) << int(FileRead::Ok) << qint64(10);
    QTest::newRow("one byte over") << exact << qint64(9) << int(FileRead::TooLarge) << qint64(0);
    // An empty file is read successfully. Refusing it as no export is left to a later stage, as
    // the "empty file" row of failures shows.
    QTest::newRow("empty") << writeFile(dir.path(), u"empty.bin"_s, QByteArray()) << qint64(10) << int(FileRead::Ok)
                           << qint64(0);
    QTest::newRow("missing") << dir.filePath(u"missing.bin"_s) << qint64(10) << int(FileRead::Unreadable) << qint64(0);
#ifdef Q_OS_LINUX
    QTest::newRow("says empty, holds more")
        << QStringLiteral("/proc/self/maps") << qint64(16) << int(FileRead::TooLarge) << qint64(0);
#endif
}

void TestOpenFile::boundedRead()
{
    QFETCH(QString, path);
    QFETCH(qint64, limit);
    QFETCH(int, result);
    QFETCH(qint64, size);
    // Starts with something in it, so that the rows expecting size 0 show that the buffer is
    // emptied on failure too, and the others that it is replaced and not appended to.
    QByteArray content("left over");
    QCOMPARE(int(readWholeFile(path, limit, &content)), result);
    QCOMPARE(qint64(content.size()), size);
}

void TestOpenFile::passwordTrimmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    // Two spaces before, a space and a tab after: whitespace of both kinds is dropped from the
    // ends.
    QTest::newRow("spaces around") << "  moss fern 41 \t" << true;
    QTest::newRow("inner spaces count") << "mossfern41" << false;
    QTest::newRow("empty") << "" << false;
}

void TestOpenFile::passwordTrimmed()
{
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {typed};
    window.openFile(kimFile);
    // A password that is refused brings a second dialog, which is cancelled because no answer is
    // left; one that is accepted needs only the first.
    QCOMPARE(watcher.seen.size(), opens ? 1 : 2);
    QCOMPARE(stackIndex(window), opens ? 1 : 0);
}

void TestOpenFile::secondFileReplacesFirst()
{
    // Without the triggers and the "about me" text, both the row of tabs and the last day with an
    // entry differ from those of the first file, so anything left over from it shows.
    QJsonObject other = content(u"Robin"_s);
    other.remove(u"triggers"_s);
    other.remove(u"aboutMe"_s);
    const QString path = writeExportFile(dir.path(), u"robin.vindoro"_s, other, u"robin"_s);
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD, u"robin"_s};
    window.openFile(kimFile);
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    // Leaves the Overview first; the new file has to bring it back.
    tabs->setCurrentIndex(3);
    window.openFile(path);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vindoro Viewer – Robin"));
    QCOMPARE(tabTitles(window), (QStringList{u"Overview"_s, u"Timeline"_s, u"Patterns"_s, u"Entries"_s}));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(browserText(window, "overviewBrowser").startsWith(QStringLiteral("Data of Robin")));
    // The day of the mood, now the last entry. March 9 belonged to the trigger that was taken out.
    QCOMPARE(window.findChild<TimelineWidget *>(u"timeline"_s)->selection(), QDate(2026, 3, 5));
}

void TestOpenFile::closeResetsEverything()
{
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(kimFile);
    // The tables have to be there before closing, or the emptiness checked below would prove
    // nothing.
    QVERIFY(pagesPrepared(window));
    auto *entries = window.findChild<QTabWidget *>(u"entriesTabs"_s);
    QVERIFY(entries->count() > 0);
    closeAction(window)->trigger();

    verifyNoFile(window);
    for (const char *name : {"overviewBrowser", "patternsBrowser", "aboutMeBrowser", "dayBrowser"})
        QVERIFY2(browserText(window, name).isEmpty(), name);
    QCOMPARE(entries->count(), 0);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    // The width the chart has with no period to draw.
    QCOMPARE(timeline->fullWidth(), 600);
    QVERIFY(!timeline->selection().isValid());
    // The removed tables are deleted by the event loop, not at once.
    QTRY_VERIFY(entries->findChildren<QTableView *>().isEmpty());
}

void TestOpenFile::tabsByCategory_data()
{
    // The categories put into the export beside its period, in the order in which their tabs are
    // expected.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("nothing shared") << QStringList{} << QStringList{u"Overview"_s};
    // Any category with times brings the Timeline and the Entries page; Patterns needs the moods.
    QTest::newRow("triggers without moods")
        << QStringList{u"triggers"_s} << QStringList{u"Overview"_s, u"Timeline"_s, u"Entries"_s};
    QTest::newRow("about me only") << QStringList{u"aboutMe"_s} << QStringList{u"Overview"_s, u"About me"_s};
    // An empty list still counts as shared: the key alone brings its tabs.
    QTest::newRow("moods, empty") << QStringList{u"moods"_s}
                                  << QStringList{u"Overview"_s, u"Timeline"_s, u"Patterns"_s, u"Entries"_s};
}

void TestOpenFile::tabsByCategory()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, tabs);
    const QJsonObject full = content();
    // Only the period is kept. The format number, name and creation date are left out as well, and
    // the file still opens.
    QJsonObject reduced{{u"from"_s, u"2026-03-02"_s}, {u"to"_s, u"2026-03-15"_s}};
    for (const QString &key : keys)
        reduced.insert(key, key == QLatin1String("moods") ? QJsonArray() : full.value(key));
    const QString path = writeExportFile(dir.path(), u"reduced.vindoro"_s, reduced, PASSWORD);
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(path);
    QCOMPARE(tabTitles(window), tabs);
}

void TestOpenFile::zoomChoiceCarriesOver()
{
    MainWindow &window = *fixtureWindow;
    ModalWatcher &watcher = *dialogs;
    auto *zoom = window.findChild<QComboBox *>(u"zoomBox"_s);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    // The box already stands on its second entry, but without a file the chart keeps its own
    // starting value of 16. With a file this entry means 18, as the keyboard test shows; the first
    // entry means 40 and the third 7.
    QCOMPARE(zoom->currentIndex(), 1);
    QCOMPARE(timeline->zoom(), 16);
    zoom->setCurrentIndex(0); // nothing shown yet: nothing changes
    QCOMPARE(timeline->zoom(), 16);
    watcher.answers = {PASSWORD, PASSWORD};
    window.openFile(kimFile);
    // The choice made while nothing was shown is applied when the file opens.
    QCOMPARE(timeline->zoom(), 40);
    zoom->setCurrentIndex(2);
    QCOMPARE(timeline->zoom(), 7);
    closeAction(window)->trigger();
    window.openFile(kimFile);
    QCOMPARE(zoom->currentIndex(), 2);
    // Neither closing nor opening resets the box, and the new file is laid out with its choice.
    QCOMPARE(timeline->zoom(), 7);
}

void TestOpenFile::timelinePage()
{
    MainWindow &window = *fixtureWindow;
    window.show();
    ModalWatcher &watcher = *dialogs;
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    // In the order of the widget tree, which both the list of texts and the index 3 below rely on.
    QList<QCheckBox *> boxes = window.findChildren<QCheckBox *>();
    QStringList texts;
    for (QCheckBox *box : std::as_const(boxes)) {
        // Each box carries its series as a bit in a property. The bits 1, 2, 4, 8 and 16 add up to
        // 31 when everything is shown.
        texts << box->text() + QLatin1Char('=') + box->property("series").toString();
        QVERIFY(box->isChecked());
        // The series' colour in the swatch beside the label, the label in the palette's colours.
        QVERIFY(box->styleSheet().isEmpty());
        const QImage swatch = box->icon().pixmap(box->iconSize()).toImage();
        // The middle of the swatch, away from any border or smoothed edge. The size is taken from
        // the image, which on a scaled screen can be larger than the icon's nominal size.
        const QColor middle = swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
        QCOMPARE(middle.name(), TimelineWidget::color(TimelineWidget::Series(box->property("series").toInt())).name());
    }
    QCOMPARE(texts,
             (QStringList{u"Well-being=1"_s, u"Energy=2"_s, u"Stress=4"_s, u"Triggers=8"_s, u"Energy plan=16"_s}));

    boxes.at(3)->setChecked(false);
    // Box 3 is Triggers with the bit 8, so 23 is left.
    QCOMPARE(timeline->shownSeries(), 31 - 8);
    watcher.answers = {PASSWORD, PASSWORD};
    window.openFile(kimFile);
    window.openFile(kimFile);
    QVERIFY(!boxes.at(3)->isChecked()); // carries over to the next file
    QCOMPARE(timeline->shownSeries(), 31 - 8);

    // A click on a day shows its report below the chart.
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentIndex(1);
    // Lets the page that has just been shown be laid out, so that the position of the day is the
    // final one when the click is worked out.
    QCoreApplication::processEvents();
    const QDate day(2026, 3, 5);
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(timeline->xForDay(day), 100));
    QCOMPARE(timeline->selection(), day);
    QVERIFY(browserText(window, "dayBrowser").startsWith(QStringLiteral("Thursday, March 5, 2026")));
}

void TestOpenFile::wholePeriodFollowsWindowState()
{
    MainWindow &window = *fixtureWindow;
    window.resize(1180, 800); // wider than the test screen gives at first
    window.show();
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(kimFile);
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentIndex(1);
    auto *zoom = window.findChild<QComboBox *>(u"zoomBox"_s);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    auto *scroll = window.findChild<QScrollArea *>(u"timelineScroll"_s);
    // The same arithmetic the program has to arrive at: the viewport's width less 90, shared among
    // the 14 days of the period, in whole pixels and held between 3 and 80. A viewport of 1000
    // gives 910 / 14 = 65; from 1210 on it stays at 80. It is a function because the viewport
    // changes with each resize.
    auto fitted = [scroll] { return std::clamp((scroll->viewport()->width() - 90) / 14, 3, 80); };

    zoom->setCurrentIndex(3);
    QCOMPARE(timeline->zoom(), fitted());
    const int before = timeline->zoom();
    window.resize(900, 800);
    // Waits until the resize has reached the viewport. Otherwise the next comparison could pass
    // with the old width and the old zoom.
    QTRY_VERIFY(scroll->viewport()->width() < 900);
    QTRY_COMPARE(timeline->zoom(), fitted());
    QVERIFY(timeline->zoom() < before);

    // A window manager applies the new state's size only after the state
    // change has been announced and its deferred refit has run.
    QWindowStateChangeEvent change(Qt::WindowNoState);
    // Sent by hand, since a test platform may have no window manager to send it. The wait after it
    // lets the deferred refit run while the window still has its old size.
    QCoreApplication::sendEvent(&window, &change);
    QTest::qWait(20);
    window.resize(1400, 800);
    QTRY_COMPARE(timeline->zoom(), fitted());
    QVERIFY(timeline->zoom() > before);

    // Resized while the Timeline page is hidden, and while no file is open.
    tabs->setCurrentIndex(0);
    // The chart is hidden and may not follow now. The fit has to be right once its page is shown
    // again.
    window.resize(1000, 800);
    QTest::qWait(20);
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(scroll->viewport()->width() < 1000);
    QTRY_COMPARE(timeline->zoom(), fitted());
    closeAction(window)->trigger();
    // With no file there is no period to fit. The new width has to be taken up by the next
    // opening.
    window.resize(1300, 800);
    QTest::qWait(20);
    watcher.answers = {PASSWORD};
    window.openFile(kimFile);
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(scroll->viewport()->width() > 1000);
    QTRY_COMPARE(timeline->zoom(), fitted());

    zoom->setCurrentIndex(1);
    window.resize(1180, 800);
    QCoreApplication::sendEvent(&window, &change);
    QTest::qWait(20);
    // A fixed step again: neither the resize nor the state change may refit the chart once the
    // whole period is no longer chosen.
    QCOMPARE(timeline->zoom(), 18);
}

// The file opens on the Overview, with the chart hidden and not laid out; the
// selected day is brought to the middle once the Timeline page shows.
void TestOpenFile::selectedDayCentredWhenShown()
{
    // The period grows to 563 days while the entries stay where they are. At 18 pixels a day that
    // is over 10,000 pixels, so the selected day is far outside the view unless the program
    // scrolls to it.
    QJsonObject longer = content();
    // A year and a half, far wider than the view, the last entry in the middle.
    longer.insert(u"from"_s, u"2025-03-02"_s);
    longer.insert(u"to"_s, u"2026-09-15"_s);
    const QString path = writeExportFile(dir.path(), u"year.vindoro"_s, longer, PASSWORD);
    MainWindow &window = *fixtureWindow;
    window.show();
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(path);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    auto *scroll = window.findChild<QScrollArea *>(u"timelineScroll"_s);
    QCOMPARE(timeline->selection(), QDate(2026, 3, 9));
    QTest::qWait(50); // the person looks at the Overview first
    window.findChild<QTabWidget *>(u"tabs"_s)->setCurrentIndex(1);
    // The middle of the visible part in the chart's own coordinates, the ones xForDay uses: what
    // is scrolled away on the left plus half the view.
    auto centre = [&] { return scroll->horizontalScrollBar()->value() + scroll->viewport()->width() / 2; };
    const int x = timeline->xForDay(QDate(2026, 3, 9));
    // Within a scroll bar's width: the view may gain its vertical bar afterwards.
    QTRY_VERIFY(std::abs(centre() - x) <= 20);
    QVERIFY(x >= scroll->horizontalScrollBar()->value());
    QVERIFY(x < scroll->horizontalScrollBar()->value() + scroll->viewport()->width());

    // Switching to Days keeps the day in the middle.
    window.findChild<QComboBox *>(u"zoomBox"_s)->setCurrentIndex(0);
    // Asked for again, since a day lies at a different place once the zoom has changed. Below it
    // only has to be within the view.
    const int wide = timeline->xForDay(QDate(2026, 3, 9));
    QTRY_VERIFY(wide >= scroll->horizontalScrollBar()->value()
                && wide < scroll->horizontalScrollBar()->value() + scroll->viewport()->width());
}

// From the keyboard alone: Tab through the page in reading order, + and - and
// Ctrl with the wheel step the zoom in step with its box, Ctrl+Tab moves
// between the pages, and the day report follows the chart's keys.
void TestOpenFile::keyboardOnTheTimelinePage()
{
    MainWindow &window = *fixtureWindow;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(kimFile);
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentIndex(1);
    auto *zoom = window.findChild<QComboBox *>(u"zoomBox"_s);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    auto *day = window.findChild<QTextBrowser *>(u"dayBrowser"_s);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A known starting point, since the expected order begins with the widget after the zoom box.
    zoom->setFocus();
    QTRY_VERIFY(zoom->hasFocus());
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        // Each Tab goes to the widget that has the focus now, so a widget that swallowed the key
        // would show up as a repeated name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // Check boxes are told apart by their labels, everything else by its object name.
        order << (qobject_cast<QCheckBox *>(focused) ? static_cast<QCheckBox *>(focused)->text()
                                                     : focused->objectName());
    }
    QCOMPARE(order, (QStringList{u"goToDateButton"_s, u"Well-being"_s, u"Energy"_s, u"Stress"_s, u"Triggers"_s,
                                 u"Energy plan"_s, u"timeline"_s, u"dayBrowser"_s}));

    timeline->setFocus();
    QCOMPARE(zoom->currentIndex(), 1);
    QTest::keyClick(timeline, Qt::Key_Plus);
    QCOMPARE(zoom->currentIndex(), 0);
    QCOMPARE(timeline->zoom(), 40);
    // Two steps, from the first entry through the second to the third.
    QTest::keyClick(timeline, Qt::Key_Minus);
    QTest::keyClick(timeline, Qt::Key_Minus);
    QCOMPARE(zoom->currentIndex(), 2);
    QCOMPARE(timeline->zoom(), 7);
    // An angle of 120 is one notch of an ordinary wheel, turned away from the person. With Ctrl it
    // zooms in by one step, from 7 to 18.
    QWheelEvent wheel(QPointF(100, 100), timeline->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(timeline, &wheel);
    QCOMPARE(zoom->currentIndex(), 1);
    QCOMPARE(timeline->zoom(), 18);

    QTest::keyClick(timeline, Qt::Key_Home);
    QCOMPARE(timeline->selection(), QDate(2026, 3, 2));
    QVERIFY(day->toPlainText().startsWith(QStringLiteral("Monday, March 2, 2026")));

    // The day report larger and smaller from the keyboard, as far as the
    // chart and the report keep the least they show.
    const int before = day->height();
    // The chart has the keyboard here, the report in the loop below: the keys work from both.
    QTest::keyClick(timeline, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(day->height() > before);
    // More steps than there is room for, so the report ends at its largest height and the chart
    // must still have some left.
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(day, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(timeline->parentWidget()->height() > 0);
    const int largest = day->height();
    QTest::keyClick(day, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(day->height() < largest);

    QTest::keyClick(timeline, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    // Goes to whatever has the focus, since the last key changed the page. Qt reports Shift+Tab as
    // a key of its own, Backtab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 1);
}

// Tab and Shift+Tab out of a chart far wider than its view leave the view
// where the person had it; the report and the chart show a frame while they
// have the keyboard; + and - zoom while the page's tab has the keyboard.
void TestOpenFile::keysLeaveTheChartInView()
{
    QJsonObject longer = content();
    longer.insert(u"from"_s, u"2025-03-02"_s);
    longer.insert(u"to"_s, u"2026-09-15"_s);
    const QString path = writeExportFile(dir.path(), u"wide.vindoro"_s, longer, PASSWORD);
    MainWindow &window = *fixtureWindow;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalWatcher &watcher = *dialogs;
    watcher.answers = {PASSWORD};
    window.openFile(path);
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentIndex(1);
    auto *zoom = window.findChild<QComboBox *>(u"zoomBox"_s);
    // 40 pixels a day, which makes the 563 days of this period more than 22,000 pixels wide.
    zoom->setCurrentIndex(0);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    auto *scroll = window.findChild<QScrollArea *>(u"timelineScroll"_s);
    auto *day = window.findChild<QTextBrowser *>(u"dayBrowser"_s);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    timeline->setFocus();
    QTRY_VERIFY(timeline->hasFocus());
    // Selects the first day and scrolls to it, so the position to be kept is at one end of the
    // chart.
    QTest::keyClick(timeline, Qt::Key_Home);
    QCoreApplication::processEvents();
    QScrollBar *bar = scroll->horizontalScrollBar();
    // Makes sure that the chart really is far wider than the view; in a chart that fits, the
    // unchanged scroll positions below would mean nothing.
    QVERIFY(bar->maximum() > 10 * scroll->viewport()->width());
    const int start = bar->value();
    QVERIFY(timeline->xForDay(timeline->selection()) < start + scroll->viewport()->width());

    // Finds the frame as a visible direct child that covers the whole view and lets the mouse
    // through. The last condition tells it from an ordinary child of the same size.
    auto frameShown = [](QWidget *view) {
        for (QWidget *child : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child->geometry() == view->rect()
                && child->testAttribute(Qt::WA_TransparentForMouseEvents))
                return true;
        }
        return false;
    };
    QVERIFY(!frameShown(day));
    QTest::keyClick(timeline, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), day);
    // A scroll area normally scrolls to make a newly focused child visible. With a child this wide
    // that could move the view although the person only pressed Tab.
    QCOMPARE(bar->value(), start);
    QVERIFY2(frameShown(day), "the report shows that it has the keyboard");
    QTest::keyClick(day, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), timeline);
    QVERIFY(!frameShown(day));
    QTest::keyClick(timeline, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(bar->value(), start);

    // The tab bar is outside the chart, so the zoom keys have to be handled by more than the chart
    // itself.
    tabs->tabBar()->setFocus();
    QTRY_VERIFY(tabs->tabBar()->hasFocus());
    QTest::keyClick(tabs->tabBar(), Qt::Key_Minus);
    QCOMPARE(zoom->currentIndex(), 1);
    QTest::keyClick(tabs->tabBar(), Qt::Key_Plus);
    QCOMPARE(zoom->currentIndex(), 0);
    tabs->setCurrentIndex(0); // elsewhere the keys do nothing
    QTest::keyClick(tabs->tabBar(), Qt::Key_Minus);
    QCOMPARE(zoom->currentIndex(), 0);
}

void TestOpenFile::goToDate_data()
{
    // Typed over the field's selection, as a person types a date; the
    // period runs from 2026-03-02 to 2026-03-15 (en_US).
    QTest::addColumn<QString>("typed");
    // The selection afterwards. It starts on March 9, so that date in a refused or cancelled row
    // means that nothing moved.
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("byButton");
    // The year typed with two digits is taken as 2026, not as 1926.
    QTest::newRow("short format, Ctrl+G") << u"3/9/26"_s << QDate(2026, 3, 9) << QString() << false;
    // The first day of the period, and March 15 in the ISO row is the last: both ends count as
    // inside.
    QTest::newRow("short format, four-digit year, the button")
        << u"3/2/2026"_s << QDate(2026, 3, 2) << QString() << true;
    QTest::newRow("ISO") << u"2026-03-15"_s << QDate(2026, 3, 15) << QString() << false;
    QTest::newRow("long format") << u"Thursday, March 12, 2026"_s << QDate(2026, 3, 12) << QString() << false;
    QTest::newRow("month's name") << u"Mar 10, 2026"_s << QDate(2026, 3, 10) << QString() << false;
    // The message repeats the date as it was understood, with a four-digit year, and not as it was
    // typed.
    QTest::newRow("before the period: said, nothing selected")
        << u"2/20/26"_s << QDate(2026, 3, 9) << u"2/20/2026 is outside the period from 3/2/2026 to 3/15/2026."_s
        << false;
    QTest::newRow("after the period: said, nothing selected")
        << u"2026-04-01"_s << QDate(2026, 3, 9) << u"4/1/2026 is outside the period from 3/2/2026 to 3/15/2026."_s
        << true;
    QTest::newRow("no date") << u"soon"_s << QDate(2026, 3, 9)
                             << u"\"soon\" is not a date. Type one such as 3/15/2026."_s << false;
    // The null string tells the test to reject the dialog without typing anything.
    QTest::newRow("cancelled") << QString() << QDate(2026, 3, 9) << QString() << false;
}

void TestOpenFile::goToDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, selected);
    QFETCH(QString, problem);
    QFETCH(bool, byButton);
    MainWindow &window = *fixtureWindow;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    dialogs->answers = {PASSWORD};
    window.openFile(kimFile);
    dialogs.reset(); // it would close the dialog of this test
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentIndex(1);
    window.findChild<QComboBox *>(u"zoomBox"_s)->setCurrentIndex(0);
    auto *timeline = window.findChild<TimelineWidget *>(u"timeline"_s);
    QCOMPARE(timeline->selection(), QDate(2026, 3, 9)); // the last day with entries
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList seen;
    bool messageWhole = false;
    QTimer answer;
    // Set up before the dialog is opened, because the call that opens it returns only when the
    // dialog has closed. Everything captured by reference lives until the end of the test, and the
    // timer is gone before it.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<GoToDateDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QLineEdit *field = dialog->dateField();
        // Later ticks can find the same dialog still up. The filled list makes sure that it is
        // answered only once.
        if (seen.isEmpty()) {
            // The title, the period as a screen reader hears it with the field, and the date
            // already selected for typing over, which is the day selected in the chart.
            seen << dialog->windowTitle() << field->accessibleDescription() << field->selectedText();
            if (typed.isNull()) {
                dialog->reject();
                return;
            }
            // Typed over the selection, then Return.
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            // Still visible after Return means that the date was refused; an accepted one closes
            // the dialog.
            if (dialog->isVisible()) {
                seen << dialog->problemLine()->text();
                // The dialog grew with its message: every line of it shows.
                QLabel *line = dialog->problemLine();
                // The label wraps, so its height has to be at least what its text needs at the
                // present width, and the label has to lie inside the dialog.
                messageWhole =
                    line->height() >= line->heightForWidth(line->width()) && dialog->rect().contains(line->geometry());
                dialog->reject();
            }
        }
    });
    answer.start(10);
    if (byButton)
        window.findChild<QPushButton *>(u"goToDateButton"_s)->click();
    else
        QTest::keyClick(tabs->tabBar(), Qt::Key_G, Qt::ControlModifier);
    // The first three entries are the same for every row; a fourth, the message, is there only
    // when the date was refused.
    QStringList expected{u"Go to date"_s, u"The period runs from 3/2/2026 to 3/15/2026."_s, u"3/9/2026"_s};
    if (!problem.isEmpty())
        expected << problem;
    QCOMPARE(seen, expected);
    // Stays false where there was no message, so one comparison covers both cases.
    QCOMPARE(messageWhole, !problem.isEmpty());
    QCOMPARE(timeline->selection(), selected);
    // Only after a date was accepted; a cancelled or refused dialog is not held to this.
    if (problem.isEmpty() && !typed.isNull())
        QTRY_COMPARE(window.focusWidget(), timeline); // the keyboard on the chart, as after a click
    // Also checked for the refused and cancelled rows, where the report must still be the one of
    // March 9.
    const QString report = window.findChild<QTextBrowser *>(u"dayBrowser"_s)->toPlainText();
    QVERIFY2(report.startsWith(QLocale().toString(selected, QLocale::LongFormat)), qPrintable(report.left(40)));
    auto *scroll = window.findChild<QScrollArea *>(u"timelineScroll"_s);
    // Used only in the failure text below; the check itself asks no more than that the day is in
    // view.
    const int centre = scroll->horizontalScrollBar()->value() + scroll->viewport()->width() / 2;
    const int x = timeline->xForDay(selected);
    QVERIFY2(x >= scroll->horizontalScrollBar()->value()
                 && x < scroll->horizontalScrollBar()->value() + scroll->viewport()->width(),
             qPrintable(QStringLiteral("day at %1, view centred on %2").arg(x).arg(centre)));
}

// Supplies main with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in this source file, so the generated .moc has to be included after it.
QTEST_MAIN(TestOpenFile)
// The program's own open dialog: only the exports and the folders of the
// folder it starts in, a path typed relative or whole, a folder typed is
// shown, a name that is nothing is said; another filter shows every file;
// Up goes to the folder above. Nothing in it can be changed.
#include "test_openfile.moc"
