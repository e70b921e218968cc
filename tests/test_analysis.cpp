// Report conventions: style sheet, emotion names, notice and the text helpers.

#include "analysis/analysis.h"
#include "analysis/reporttext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

using namespace Analysis;

class TestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void styleSheetText();
    void emotionNames_data();
    void emotionNames();
    void disclaimerText();
    void escape_data();
    void escape();
    void percent_data();
    void percent();
    void rows_data();
    void rows();
    void german();
};

void TestAnalysis::styleSheetText()
{
    const QString sheet = styleSheet();
    QCOMPARE(sheet.size(), 574);
    QVERIFY(sheet.startsWith(QStringLiteral("body { font-size: 14px; }h1 { font-size: 22px;")));
    QVERIFY(sheet.contains(QStringLiteral(".muted { color: #6b6b6b; }.notice { background-color: #eef4ee; padding: 8px; }")));
    QVERIFY(sheet.endsWith(QStringLiteral("border-bottom: 1px solid #ececec; }.n { text-align: right; }")));
    QVERIFY(!sheet.contains(QLatin1Char('\n')));
}

void TestAnalysis::emotionNames_data()
{
    QTest::addColumn<int>("emotion");
    QTest::addColumn<QString>("name");
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("0") << 0 << "Very good";
    QTest::newRow("1") << 1 << "Good";
    QTest::newRow("2") << 2 << "Neutral";
    QTest::newRow("3") << 3 << "Bad";
    QTest::newRow("4") << 4 << "Very bad";
    QTest::newRow("5") << 5 << QString();
}

void TestAnalysis::emotionNames()
{
    QFETCH(int, emotion);
    QFETCH(QString, name);
    QCOMPARE(emotionName(emotion), name);
}

void TestAnalysis::disclaimerText()
{
    QCOMPARE(disclaimer(), QStringLiteral("These are entries the person made in Vindoro themselves. Vindoro Viewer "
                                          "only shows, summarizes and compares them. It is not a diagnosis, contains "
                                          "no assessment of the person and no treatment recommendations, and it is "
                                          "not a medical device."));
}

void TestAnalysis::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("markup") << "a<b&c" << "a&lt;b&amp;c";
    QTest::newRow("quote and greater") << "\"x\" > y" << "&quot;x&quot; &gt; y";
    QTest::newRow("line feed") << "one\ntwo" << "one<br>two";
    QTest::newRow("carriage return kept") << "one\r\ntwo" << "one\r<br>two";
    QTest::newRow("apostrophe unchanged") << "it's" << "it's";
    QTest::newRow("empty") << "" << "";
}

void TestAnalysis::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(escapeHtml(text), escaped);
}

void TestAnalysis::percent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0 %";
    QTest::newRow("100") << 100.0 << "100 %";
    QTest::newRow("33.3") << 33.3 << "33 %";
    QTest::newRow("42.6") << 42.6 << "43 %";
    QTest::newRow("grouping") << 1234.0 << "1,234 %";
}

void TestAnalysis::percent()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(percentText(value), text);
}

void TestAnalysis::rows_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("row");
    QTest::newRow("header") << QStringList{"Mood", "Entries", "Share"} << true
                            << "<tr><th>Mood</th><th class=\"n\">Entries</th><th class=\"n\">Share</th></tr>";
    QTest::newRow("data") << QStringList{"Good", "3"} << false << "<tr><td>Good</td><td class=\"n\">3</td></tr>";
    QTest::newRow("empty header") << QStringList{} << true << "<tr></tr>";
    QTest::newRow("empty data") << QStringList{} << false << "<tr></tr>";
    QTest::newRow("one cell") << QStringList{"Well-being"} << false << "<tr><td>Well-being</td></tr>";
    QTest::newRow("placeholders stay") << QStringList{"%1", "%2 %3"} << false
                                       << "<tr><td>%1</td><td class=\"n\">%2 %3</td></tr>";
    QTest::newRow("not escaped") << QStringList{"<b>"} << false << "<tr><td><b></td></tr>";
}

void TestAnalysis::rows()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, header);
    QFETCH(QString, row);
    QCOMPARE(tableRow(cells, header), row);
}

void TestAnalysis::german()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCOMPARE(percentText(12.4), QStringLiteral("12 %"));
    QCOMPARE(percentText(1234.0), QStringLiteral("1.234 %"));
    QCOMPARE(emotionName(0), QStringLiteral("Sehr gut"));
    QCOMPARE(emotionName(4), QStringLiteral("Sehr schlecht"));
    QVERIFY(disclaimer().startsWith(QStringLiteral("Dies sind Einträge")));
    QCOMPARE(styleSheet().size(), 574);

    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QTEST_GUILESS_MAIN(TestAnalysis)
#include "test_analysis.moc"
