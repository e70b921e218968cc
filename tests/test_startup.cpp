// Start-up: the catalogue choice, the file to open at start, and the
// operating system's requests to open a document.

#include "app/platform/platform.h"
#include "app/window/application.h"
#include "app/window/mainwindow.h"
#include "app/window/startup.h"
#include "support/modalwatcher.h"
#include "support/warnings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QImage>
#include <QLocale>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#include <QTranslator>

using namespace Qt::StringLiterals;

// Runs the start-up functions and the application's event handling inside a real process and reads
// the effects back: translated texts, resource limits, settings files and error dialogs. QtTest
// calls the private slots in the order they are declared, and a slot ending in _data supplies the
// rows for the slot it is named after. The slots share one Application object made in main, so
// those that set its pendingFile or mainWindow clear them again. Core limits and the place of the
// settings belong to the whole process, so changing them affects the slots that follow.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and again before each data row.
    void init() { failOnToolkitWarnings(); }
    void resources();
    void catalogues_data();
    void catalogues();
    void failedCatalogueIsSkipped_data();
    void failedCatalogueIsSkipped();
    void startupFile_data();
    void startupFile();
    void coreDumpsForbidden();
    void nothingKept();
    void fileOpenBeforeWindow();
    void fileOpenAfterWindow();

private:
    // The cast is unchecked. It holds because main creates an Application rather than a plain
    // QApplication.
    Application *app() const { return static_cast<Application *>(QCoreApplication::instance()); }
};

// The lookup happens at call time in whatever translators are installed. With no match it returns
// the source text, so "About me" is also the answer when no catalogue is loaded.
static QString translatedProgramText()
{
    return QCoreApplication::translate("ResultPages", "About me");
}

// Without a catalogue a count of 3 gives "3 mood(s)", so the expected "3 moods" shows that plural
// forms were found even for English.
static QString moods(int count)
{
    return QCoreApplication::translate("TimelineWidget", "%n mood(s)", nullptr, count);
}

static QString translatedToolkitText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// The collection holds exactly its three files, each stored as it should be.
void TestStartup::resources()
{
    QCOMPARE(QDir(QStringLiteral(":/viewer")).entryList(QDir::Files), QStringList{u"icon.png"_s});
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    QCOMPARE(QDir(QStringLiteral(":/viewer/translations")).entryList(),
             (QStringList{u"qtbase_de.qm"_s, u"viewer_de.qm"_s, u"viewer_en.qm"_s}));
    QCOMPARE(QResource(PROGRAM_CATALOGUE).compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(QResource(TOOLKIT_CATALOGUE).compressionAlgorithm(), QResource::ZlibCompression);
    const QImage icon(QStringLiteral(":/viewer/icon.png"));
    QCOMPARE(icon.size(), QSize(256, 256));
    QVERIFY(icon.hasAlphaChannel());
}

void TestStartup::catalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("programText");
    QTest::addColumn<QString>("toolkitText");
    QTest::addColumn<QStringList>("plurals"); // of 1 and of 3
    const QStringList german{u"1 Stimmung"_s, u"3 Stimmungen"_s};
    const QStringList english{u"1 mood"_s, u"3 moods"_s};
    QTest::newRow("German, Germany") << "de_DE"
                                     << "Das bin ich"
                                     << "Abbrechen" << german;
    // Austria and Switzerland expect the same texts as Germany: the language decides, not the
    // territory.
    QTest::newRow("German, Austria") << "de_AT"
                                     << "Das bin ich"
                                     << "Abbrechen" << german;
    QTest::newRow("German, Switzerland") << "de_CH"
                                         << "Das bin ich"
                                         << "Abbrechen" << german;
    QTest::newRow("English") << "en_US"
                             << "About me"
                             << "Cancel" << english;
    // A language without a catalogue gets English, including its plural forms: "3 moods", not the
    // bare "3 mood(s)".
    QTest::newRow("French") << "fr_FR"
                            << "About me"
                            << "Cancel" << english;
}

void TestStartup::catalogues()
{
    QFETCH(QString, locale);
    QFETCH(QString, programText);
    QFETCH(QString, toolkitText);
    QFETCH(QStringList, plurals);
    {
        // The inner block ends the translators' lives before the last check. A failing comparison
        // returns through the same destructors, so one row's language does not leak into the next.
        QTranslator program;
        QTranslator toolkit;
        installCatalogues(QLocale(locale), program, toolkit);
        QCOMPARE(translatedProgramText(), programText);
        QCOMPARE(translatedToolkitText(), toolkitText);
        QCOMPARE((QStringList{moods(1), moods(3)}), plurals);
    }
    // The translators remove themselves when destroyed.
    QCOMPARE(translatedProgramText(), QStringLiteral("About me"));
}

void TestStartup::failedCatalogueIsSkipped_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("toolkitFile");
    QTest::addColumn<QString>("programText");
    QTest::addColumn<QString>("toolkitText");
    // One file is missing in each row and the other must still take effect, so a failed load may
    // not stop the second catalogue.
    QTest::newRow("program catalogue missing") << ":/viewer/translations/missing.qm" << TOOLKIT_CATALOGUE << "About me"
                                               << "Abbrechen";
    QTest::newRow("toolkit catalogue missing") << PROGRAM_CATALOGUE << ":/viewer/translations/missing.qm"
                                               << "Das bin ich"
                                               << "Cancel";
}

void TestStartup::failedCatalogueIsSkipped()
{
    QFETCH(QString, programFile);
    QFETCH(QString, toolkitFile);
    QFETCH(QString, programText);
    QFETCH(QString, toolkitText);
    QTranslator program;
    QTranslator toolkit;
    installCatalogues(QLocale(QStringLiteral("de_DE")), program, toolkit, programFile, toolkitFile);
    QCOMPARE(translatedProgramText(), programText);
    QCOMPARE(translatedToolkitText(), toolkitText);
}

void TestStartup::startupFile_data()
{
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    const QString program = QStringLiteral("vindoro-viewer");
    // The list starts with the program's name, as the process arguments do, so the first candidate
    // for a file is at index 1.
    QTest::newRow("no argument") << QString() << QStringList{program} << QString();
    QTest::newRow("one path") << QString() << QStringList{program, u"a.vindoro"_s} << u"a.vindoro"_s;
    QTest::newRow("two paths, first wins")
        << QString() << QStringList{program, u"a.vindoro"_s, u"b.vindoro"_s} << u"a.vindoro"_s;
    // An empty first argument counts as no file. The search does not move on to b.vindoro.
    QTest::newRow("empty first argument") << QString() << QStringList{program, u""_s, u"b.vindoro"_s} << QString();
    QTest::newRow("options are not parsed") << QString() << QStringList{program, u"--help"_s} << u"--help"_s;
    QTest::newRow("file-open event wins")
        << u"event.vindoro"_s << QStringList{program, u"a.vindoro"_s} << u"event.vindoro"_s;
}

void TestStartup::startupFile()
{
    QFETCH(QString, pending);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // The leading :: picks the free function. Without it the name would find this class's own
    // slot, which takes no arguments.
    QCOMPARE(::startupFile(pending, arguments), expected);
}

// The process itself, read back: no core file, and no dumping.
void TestStartup::coreDumpsForbidden()
{
#ifdef Q_OS_UNIX
    QVERIFY(forbidCoreDumps());
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_CORE, &limit), 0);
    // The type of rlim_t differs between systems, and QCOMPARE wants both sides of one type, hence
    // the casts.
    QCOMPARE(quint64(limit.rlim_cur), quint64(0));
    QCOMPARE(quint64(limit.rlim_max), quint64(0));
#endif
#ifdef Q_OS_LINUX
    QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
#endif
}

// The toolkit's file dialog saves the folders it showed when it goes; after
// keepNothing nothing reaches the user's configuration folder, and the
// desktop's own chooser is never made. The INI store is moved on every
// system; the native one only where it is made of files.
void TestStartup::nothingKept()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Before the first settings of the process, which fix where they live.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const bool everyStoreMoved = keepNothing();
#ifndef Q_OS_MACOS
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
#endif
    {
        // setValue() only changes memory. The write happens in sync(), so the status read after it
        // tells whether the store could be written.
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QtProject"));
        ini.setValue(QStringLiteral("FileDialog/lastVisited"), QDir::homePath());
        ini.sync();
        QCOMPARE(ini.status(), QSettings::AccessError);
    }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QVERIFY(!everyStoreMoved);
    QSKIP("The registry and the preferences cannot be moved; the viewer shows no dialog that writes there");
#else
    QVERIFY(everyStoreMoved);
    {
        // The block destroys the dialog, and so triggers its saving, before the folder is
        // inspected below.
        QFileDialog dialog(nullptr, QStringLiteral("Open"), QDir::tempPath());
        dialog.setDirectory(QDir::homePath());
    }
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.setValue(QStringLiteral("FileDialog/lastVisited"), QDir::homePath());
    settings.sync();
    QCOMPARE(settings.status(), QSettings::AccessError);
    // Hidden entries are listed too, so a dot file would also make the comparison fail.
    QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
#endif
}

void TestStartup::fileOpenBeforeWindow()
{
    QVERIFY(!app()->mainWindow);
    ModalWatcher watcher;
    QFileOpenEvent first(QStringLiteral("/nonexistent/first.vindoro"));
    QFileOpenEvent second(QStringLiteral("/nonexistent/second.vindoro"));
    QVERIFY(QCoreApplication::sendEvent(app(), &first));
    QVERIFY(QCoreApplication::sendEvent(app(), &second));
    // Only one request is kept: the second path has replaced the first.
    QCOMPARE(app()->pendingFile, QStringLiteral("/nonexistent/second.vindoro"));
    QTest::qWait(50);
    QVERIFY(watcher.seen.isEmpty()); // nothing is opened before there is a window
    QCOMPARE(::startupFile(app()->pendingFile, {u"viewer"_s, u"argument.vindoro"_s}),
             QStringLiteral("/nonexistent/second.vindoro"));
    // The Application outlives this test, and fileOpenAfterWindow() expects an empty pendingFile.
    app()->pendingFile.clear();
}

void TestStartup::fileOpenAfterWindow()
{
    MainWindow window;
    app()->mainWindow = &window;
    ModalWatcher watcher;
    QFileOpenEvent first(QStringLiteral("/nonexistent/first.vindoro"));
    QFileOpenEvent second(QStringLiteral("/nonexistent/second.vindoro"));
    QVERIFY(QCoreApplication::sendEvent(app(), &first));
    QVERIFY(QCoreApplication::sendEvent(app(), &second));
    // Deferred: no dialog while the event handler runs.
    QVERIFY(watcher.seen.isEmpty());
    QVERIFY(app()->pendingFile.isEmpty());
    // With a window each request is carried out, so two events give two dialogs. The wait
    // afterwards would let a surplus third one appear.
    QTRY_COMPARE(watcher.seen.size(), 2);
    QTest::qWait(50);
    QCOMPARE(watcher.seen.size(), 2);
    for (const ModalWatcher::Seen &s : watcher.seen) {
        QCOMPARE(s.title, QStringLiteral("Open file"));
        QCOMPARE(s.text, QStringLiteral("The file could not be opened."));
    }
    // The window is a local object, so the pointer to it is cleared before it is destroyed.
    app()->mainWindow = nullptr;
}

// Written by hand because the slots cast the running instance to Application. It must exist before
// any slot runs.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
