// Hostile and merely odd exports through the window's own open: each ends in
// its result within a bound on time, with every page shown and painted. The
// small contents are files in tests/data/hostile/; the large ones are made
// here, since committing them would be large.

#include "app/mainwindow.h"
#include "support/exports.h"
#include "timeline/timelinewidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <limits>

namespace {

const QString PASSWORD = QStringLiteral("hostile");
// The bounds are for an ordinary build; the sanitizers make everything slower.
#ifdef VIEWER_SANITIZED_BUILD
constexpr int SLOWDOWN = 5;
#else
constexpr int SLOWDOWN = 1;
#endif
const QString HOSTILE_DIR = QStringLiteral(TEST_DATA_DIR "/hostile/");

QJsonObject base()
{
    return QJsonObject{{"format", 1}, {"name", "Kim"}, {"from", "2026-03-01"}, {"to", "2026-03-31"}};
}

QJsonObject mood(const QString &stamp, const QString &notes)
{
    return QJsonObject{{"stamp", stamp}, {"emotion", 1}, {"energy", 50}, {"stress", 20}, {"notes", notes}};
}

QByteArray exportOf(const QByteArray &content)
{
    ExportOptions quick;
    quick.iterations = CryptoLibrary::MIN_ITERATIONS;
    return writeExport(content, PASSWORD, quick);
}

QByteArray exportOf(const QJsonObject &content)
{
    return exportOf(QJsonDocument(content).toJson(QJsonDocument::Compact));
}

QByteArray fixture(const char *name)
{
    QFile file(HOSTILE_DIR + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return exportOf(file.readAll());
}

using Maker = std::function<QByteArray()>;

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void opens_data();
    void opens();
};

void TestHostile::opens_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("milliseconds");
    const int ok = int(LoadResult::Ok);
    const int damaged = int(LoadResult::Damaged);

    QTest::newRow("name of 1 MiB without a space") << Maker([] {
        QJsonObject content = base();
        content.insert("name", QString(1 << 20, QLatin1Char('x')));
        return exportOf(content);
    }) << ok << 2000;
    QTest::newRow("note of 1 MiB without a space") << Maker([] {
        QJsonObject content = base();
        content.insert("moods", QJsonArray{mood("2026-03-05T08:00:00", QString(1 << 20, QLatin1Char('n'))),
                                           mood("2026-03-06T08:00:00", "short")});
        return exportOf(content);
    }) << ok << 2000;
    QTest::newRow("20 MiB of notes in words, one day") << Maker([] {
        QJsonObject content = base();
        QJsonArray moods;
        const QString note = QStringLiteral("slept badly and walked by the river again ").repeated(2500);
        for (int i = 0; i < 200; ++i)
            moods.append(mood(QStringLiteral("2026-03-31T%1:%2:00")
                                  .arg(i / 60, 2, 10, QLatin1Char('0'))
                                  .arg(i % 60, 2, 10, QLatin1Char('0')),
                              note));
        content.insert("moods", moods);
        return exportOf(content);
    }) << ok << 10000;
    QTest::newRow("about me of 1 MiB without a space") << Maker([] {
        QJsonObject content = base();
        content.insert("aboutMe", QJsonArray{QJsonObject{{"heading", QString(1 << 20, QLatin1Char('h'))},
                                                         {"text", QString(1 << 20, QLatin1Char('t'))}}});
        return exportOf(content);
    }) << ok << 2000;
    QTest::newRow("trigger name of 1 MiB without a space") << Maker([] {
        QJsonObject content = base();
        content.insert("triggers",
                       QJsonArray{QJsonObject{
                           {"stamp", "2026-03-31T09:00:00"},
                           {"items", QJsonArray{QJsonObject{{"name", QString(1 << 20, 'q')}, {"intensity", 5}}}}}});
        return exportOf(content);
    }) << ok << 2000;
    QTest::newRow("extreme numbers") << Maker([] { return fixture("extreme_numbers.json"); }) << ok << 2000;
    // The years 1 to 9999: every one of their 3,652,059 days is summarised.
    QTest::newRow("date limits") << Maker([] { return fixture("date_limits.json"); }) << ok << 6000;
    QTest::newRow("duplicate keys") << Maker([] { return fixture("duplicate_keys.json"); }) << ok << 2000;
    QTest::newRow("numbers that are not numbers") << Maker([] { return fixture("not_numbers.json"); }) << ok << 2000;
    QTest::newRow("invalid UTF-8") << Maker([] { return fixture("invalid_utf8.json"); }) << damaged << 2000;
    QTest::newRow("deep nesting") << Maker([] {
        QByteArray content = R"({"format": 1, "from": "2026-03-01", "to": "2026-03-02", "moods": )";
        content += QByteArray(100000, '[') + QByteArray(100000, ']') + '}';
        return exportOf(content);
    }) << damaged << 2000;
}

void TestHostile::opens()
{
    QFETCH(Maker, make);
    QFETCH(int, result);
    QFETCH(int, milliseconds);
    const QByteArray file = make();

    MainWindow window;
    window.resize(1180, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(window.openContent(file, PASSWORD)), result);
    auto *tabs = window.findChild<QTabWidget *>("tabs");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        tabs->currentWidget()->repaint();
    }
    auto *entries = window.findChild<QTabWidget *>("entriesTabs");
    for (int i = 0; i < entries->count(); ++i) {
        tabs->setCurrentWidget(entries);
        entries->setCurrentIndex(i);
        QCoreApplication::processEvents();
        entries->currentWidget()->repaint();
    }
    if (tabs->count() > 1) {
        tabs->setCurrentIndex(1);
        QCoreApplication::processEvents();
        window.findChild<QTextBrowser *>("dayBrowser")->repaint();
        auto *chart = window.findChild<TimelineWidget *>("timeline");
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
