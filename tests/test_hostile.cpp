// Hostile and merely odd exports through the window's own open: each ends in
// its result within a bound on time, with every page shown and painted. The
// small contents are files in tests/data/hostile/; the large ones are made
// by the make_large.py beside them, since committing them would be large.

#include "app/window/mainwindow.h"
#include "support/exports.h"
#include "support/fixtures.h"
#include "support/pages.h"
#include "support/warnings.h"
#include "timeline/timelinewidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

const QString PASSWORD = QStringLiteral("hostile");
// The bounds are for an ordinary build; the sanitizers make everything slower.
#ifdef VIEWER_SANITIZED_BUILD
constexpr int SLOWDOWN = 5;
#else
constexpr int SLOWDOWN = 1;
#endif
const QString HOSTILE_DIR = QStringLiteral(TEST_DATA_DIR "/hostile/");
const QString LARGE_DIR = QStringLiteral(HOSTILE_LARGE_DIR "/");

// The content of an export, sealed as the app would with the quickest key
// derivation the reader accepts.
// (the hostile_fixtures test makes the large ones)
QByteArray fixture(const QString &path)
{
    ExportOptions quick;
    quick.iterations = CryptoLibrary::MIN_ITERATIONS;
    return writeExport(readFixture(path), PASSWORD, quick);
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnToolkitWarnings(); }
    void opens_data();
    void opens();
};

void TestHostile::opens_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("milliseconds");
    const int ok = int(LoadResult::Ok);
    const int damaged = int(LoadResult::Damaged);

    // Made by make_large.py into the build tree (the hostile_fixtures test).
    QTest::newRow("name of 1 MiB without a space") << LARGE_DIR + u"long_name.json"_s << ok << 2000;
    QTest::newRow("note of 1 MiB without a space") << LARGE_DIR + u"long_note.json"_s << ok << 2000;
    QTest::newRow("20 MiB of notes in words, one day") << LARGE_DIR + u"notes_20mib.json"_s << ok << 10000;
    QTest::newRow("about me of 1 MiB without a space") << LARGE_DIR + u"long_about_me.json"_s << ok << 2000;
    QTest::newRow("trigger name of 1 MiB without a space") << LARGE_DIR + u"long_trigger_name.json"_s << ok << 2000;
    QTest::newRow("deep nesting") << LARGE_DIR + u"deep_nesting.json"_s << damaged << 2000;
    // Committed beside make_large.py.
    QTest::newRow("extreme numbers") << HOSTILE_DIR + u"extreme_numbers.json"_s << ok << 2000;
    // The years 1 to 9999: every one of their 3,652,059 days is summarised.
    QTest::newRow("date limits") << HOSTILE_DIR + u"date_limits.json"_s << ok << 6000;
    QTest::newRow("duplicate keys") << HOSTILE_DIR + u"duplicate_keys.json"_s << ok << 2000;
    QTest::newRow("numbers that are not numbers") << HOSTILE_DIR + u"not_numbers.json"_s << ok << 2000;
    QTest::newRow("invalid UTF-8") << HOSTILE_DIR + u"invalid_utf8.json"_s << damaged << 2000;
}

void TestHostile::opens()
{
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(int, milliseconds);
    const QByteArray content = fixture(file);

    MainWindow window;
    window.resize(1180, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(window.openContent(content, PASSWORD)), result);
    QVERIFY(pagesPrepared(window));
    auto *tabs = window.findChild<QTabWidget *>(u"tabs"_s);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        tabs->currentWidget()->repaint();
    }
    auto *entries = window.findChild<QTabWidget *>(u"entriesTabs"_s);
    auto *entriesPage = window.findChild<QWidget *>(u"entriesPage"_s);
    for (int i = 0; i < entries->count(); ++i) {
        tabs->setCurrentWidget(entriesPage);
        entries->setCurrentIndex(i);
        QCoreApplication::processEvents();
        entries->currentWidget()->repaint();
    }
    if (tabs->count() > 1) {
        tabs->setCurrentIndex(1);
        QCoreApplication::processEvents();
        window.findChild<QTextBrowser *>(u"dayBrowser"_s)->repaint();
        auto *chart = window.findChild<TimelineWidget *>(u"timeline"_s);
        const QDate day = chart->selection();
        if (day.isValid())
            static_cast<void>(chart->tooltip(day));
    }
    const qint64 elapsed = timer.elapsed();
    qInfo("%lld ms", elapsed);
    QVERIFY2(elapsed < milliseconds * SLOWDOWN, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

QTEST_MAIN(TestHostile)
#include "test_hostile.moc"
