// The reports and their conventions: style sheet, emotion names, notice, the
// text helpers, and the Overview, Patterns, Day and About-me reports.

#include "analysis/analysis.h"
#include "analysis/dates.h"
#include "analysis/reporttext.h"
#include "data/exportdata.h"
#include "data/stamps.h"
#include "data/textlayout.h"
#include "support/localetimes.h"
#include "support/records.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <QTranslator>
#include <limits>

#include <cmath>

using namespace Analysis;

using namespace Qt::StringLiterals;

// Checks the report functions by comparing the HTML and text they return with strings written out
// here. Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
// Small builder functions make an ExportData, the case calls summarize() on it where the Overview,
// Patterns or Day report is wanted, and the HTML is then compared whole or searched for parts.
// Dates, numbers and wording depend on the application-wide default locale and translator, so a
// case that changes these has to put them back for the cases after it.
class TestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The expected texts hold US dates and
    // numbers, such as 3/4/26 and 1,234, so the locale of the machine must not decide the result.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void styleSheetText();
    void emotionNames_data();
    void emotionNames();
    void disclaimerText();
    void escape_data();
    void escape();
    void wholeTextLinks();
    void wholeTextOfLinks();
    void percent_data();
    void percent();
    void typedDates_data();
    void typedDates();
    void shortDates();
    void rows_data();
    void rows();
    // Slots run in the order they are declared, so the cases after this one depend on it restoring
    // English and the US locale.
    void german();

    void correlation_data();
    void correlation();
    void pearsonCoefficient();

    void overviewExact();
    void overviewSections_data();
    void overviewSections();
    void patternsExact();
    void patternsSections_data();
    void patternsSections();
    void dayExact();
    void daySections_data();
    void daySections();
    void aboutMeExact();
    void aboutMeSections_data();
    void aboutMeSections();
    void isolation_data();
    void isolation();
    void rightToLeftNames();
    void hostileNames_data();
    void hostileNames();
    void germanReports();
};

void TestAnalysis::styleSheetText()
{
    // Whole, so that a change shows where it is: the sheet is part of what
    // every report looks like.
    const QString sheet = styleSheet();
    QCOMPARE(sheet, QStringLiteral("body { font-size: 14px; }"
                                   "h1 { font-size: 22px; margin-bottom: 2px; }"
                                   "h2 { font-size: 17px; margin-top: 22px; margin-bottom: 6px; }"
                                   "h3 { font-size: 15px; margin-top: 14px; margin-bottom: 4px; }"
                                   "p { margin-top: 4px; margin-bottom: 6px; }"
                                   ".muted { color: #6b6b6b; }"
                                   ".notice { background-color: #eef4ee; padding: 8px; }"
                                   "table { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }"
                                   "th { text-align: left; font-weight: 600; padding: 3px 12px 3px 0; "
                                   "border-bottom: 1px solid #c8c8c8; }"
                                   "td { padding: 3px 12px 3px 0; border-bottom: 1px solid #ececec; }"
                                   ".n { text-align: right; }"));
    // german() checks this same length again, which ties the two: a sheet that gained or lost
    // characters in translation would fail there, and a deliberate change here needs both numbers
    // updated.
    QCOMPARE(sheet.size(), 574);
}

void TestAnalysis::emotionNames_data()
{
    // Emotions count from 0 for the best to 4 for the worst. The reports turn them into well-being
    // in steps of 25: 0 gives 100 %, 1 gives 75 %, 4 gives 0 %.
    QTest::addColumn<int>("emotion");
    QTest::addColumn<QString>("name");
    // The codes just outside the range, -1 and 5, give an empty name instead of a neighbouring
    // one. QString compares null and empty as equal, so either would pass.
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
    // The same wording stands in NOTICE further down, where the reports are checked for it. A
    // change of the text has to be made in both places.
    QCOMPARE(disclaimer(), QStringLiteral("These are entries the person made in Vindoro themselves. Vindoro Viewer "
                                          "only shows, summarizes and compares them. It is not a diagnosis, contains "
                                          "no assessment of the person and no treatment recommendations, and it is "
                                          "not a medical device."));
}

void TestAnalysis::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("markup") << "a<b&c"
                            << "a&lt;b&amp;c";
    // Double quotes are escaped as well, which matters once a text stands inside a quoted
    // attribute.
    QTest::newRow("quote and greater") << "\"x\" > y"
                                       << "&quot;x&quot; &gt; y";
    QTest::newRow("line feed") << "one\ntwo"
                               << "one<br>two";
    // Only the line feed turns into a line break tag; the carriage return before it passes
    // through, so a Windows line end still gives one break and not two.
    QTest::newRow("carriage return kept") << "one\r\ntwo"
                                          << "one\r<br>two";
    QTest::newRow("apostrophe unchanged") << "it's"
                                          << "it's";
    QTest::newRow("empty") << ""
                           << "";
    // Places to break a line in runs without any, so layout stays linear.
    const QString zwsp(QChar(0x200B));
    // 60 characters are the longest run left alone; the invisible break comes only when a 61st
    // character follows.
    QTest::newRow("run of 60 unchanged") << QString(60, u'a') << QString(60, u'a');
    // 130 characters split as 60, 60 and 10, so two breaks go in and none follows the last piece.
    QTest::newRow("run of 130") << QString(130, u'a')
                                << QString(60, u'a') + zwsp + QString(60, u'a') + zwsp + QString(10, u'a');
    // The text is 152 characters long, but a space or a hyphen starts the count again. The longest
    // run is 50, so nothing is inserted.
    QTest::newRow("spaces and hyphens break runs")
        << QString(50, u'a') + u" "_s + QString(50, u'b') + u"-"_s + QString(50, u'c')
        << QString(50, u'a') + u" "_s + QString(50, u'b') + u"-"_s + QString(50, u'c');
    // The run is counted in characters of the source, not of the escaped output: 59 letters and
    // the less-than sign make 60, although that sign takes four characters once escaped. The
    // ampersand is the 61st, so the break goes before it and never into an entity.
    QTest::newRow("markup in a long run")
        << QString(59, u'a') + u"<&"_s << QString(59, u'a') + u"&lt;"_s + zwsp + u"&amp;"_s;
    // The emoji takes two UTF-16 units. The break has to go before the pair, since one between its
    // halves would leave two invalid characters.
    QTest::newRow("surrogate pair kept whole") << QString(60, u'a') + QString::fromUcs4(U"\U0001F600") + u"b"_s
                                               << QString(60, u'a') + zwsp + QString::fromUcs4(U"\U0001F600") + u"b"_s;
    // 20001 times 5 characters are 100,005. The first 100,000 stay, which is 20000 words, and the
    // remaining 5 are given in the remark. The link is made from the whole text and not from the
    // part shown, otherwise it could not lead back to the original.
    QTest::newRow("cut after 100,000 characters")
        << QString(u"word "_s).repeated(20001)
        << QString(u"word "_s).repeated(20000) + u" <i>(cut here, 5 more characters not shown)</i> <a href=\""_s
               + wholeTextLink(QString(u"word "_s).repeated(20001)) + u"\">Read the whole text</a>"_s;
}

void TestAnalysis::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(escapeHtml(text), escaped);
}

// A cut text's link names that text alone, and tells its length.
void TestAnalysis::wholeTextLinks()
{
    // 150,000 characters lie above the limit of 100,000 at which escapeHtml() cuts, so this is a
    // text that gets a link in a report.
    const QString text = QString(150000, QLatin1Char('a'));
    // The second text has the same length, start and end and differs in one character in the
    // middle. A link built from the length or the edges alone would be the same for both.
    QString other = text;
    other[75000] = QLatin1Char('b');
    // The text is built anew here, so equal content must give an equal link, whichever string
    // object holds it.
    QCOMPARE(wholeTextLink(text), wholeTextLink(QString(150000, QLatin1Char('a'))));
    QVERIFY(wholeTextLink(text) != wholeTextLink(other));
    QVERIFY(wholeTextLink(text).startsWith(QLatin1String("whole-text:150000-")));
    QCOMPARE(wholeTextLength(wholeTextLink(text)), qsizetype(150000));
    // An empty text has a valid link of length 0. That has to stay distinct from -1, the answer
    // for a link of another kind.
    QCOMPARE(wholeTextLength(wholeTextLink(QString())), qsizetype(0));
    // Each of these fails in its own way: another scheme, nothing after the scheme, a negative
    // length, a length that is no number, no second part after the length, and the scheme in
    // capitals.
    for (const char *foreign : {"https://example.org/", "whole-text:", "whole-text:-1-ab", "whole-text:x-ab",
                                "whole-text:12", "WHOLE-TEXT:12-ab"})
        QCOMPARE(wholeTextLength(QLatin1String(foreign)), qsizetype(-1));
}

void TestAnalysis::percent_data()
{
    // Values are rounded to whole percent, 33.3 down to 33 and 42.6 up to 43, and take the digit
    // grouping of the default locale. german() checks the same 1234 with a point in place of the
    // comma.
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
    // The first cell is the label and stays plain; the cells after it carry the class n, which the
    // style sheet aligns to the right. The header flag changes th for td and nothing else.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("row");
    QTest::newRow("header") << QStringList{u"Mood"_s, u"Entries"_s, u"Share"_s} << true
                            << "<tr><th>Mood</th><th class=\"n\">Entries</th><th class=\"n\">Share</th></tr>";
    QTest::newRow("data") << QStringList{u"Good"_s, u"3"_s} << false
                          << u"<tr><td>Good</td><td class=\"n\">3</td></tr>"_s;
    // Without cells the row still has its opening and closing tag, so the table around it stays
    // well formed.
    QTest::newRow("empty header") << QStringList{} << true << "<tr></tr>";
    QTest::newRow("empty data") << QStringList{} << false << "<tr></tr>";
    QTest::newRow("one cell") << QStringList{u"Well-being"_s} << false << u"<tr><td>Well-being</td></tr>"_s;
    // Cell text may itself look like a placeholder. If the row were filled with one arg() call
    // after another, a later call would replace the %1 or %2 that came from a cell.
    QTest::newRow("placeholders stay") << QStringList{u"%1"_s, u"%2 %3"_s} << false
                                       << "<tr><td>%1</td><td class=\"n\">%2 %3</td></tr>";
    // tableRow() passes cells on as they are, so a caller can hand over markup. It also means that
    // names and notes must go through escapeHtml() before they get here.
    QTest::newRow("not escaped") << QStringList{u"<b>"_s} << false << u"<tr><td><b></td></tr>"_s;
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
    // The translation is read from the resources linked into the test program. Without it every
    // text below would stay English, so the case stops here if loading fails.
    QVERIFY(translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    QCoreApplication::installTranslator(&translator);
    // Two things make a report German: the translator supplies the words, the default locale the
    // form of numbers and dates. Setting one alone would give mixed text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCOMPARE(percentText(12.4), QStringLiteral("12 %"));
    QCOMPARE(percentText(1234.0), QStringLiteral("1.234 %"));
    QCOMPARE(emotionName(0), QStringLiteral("Sehr gut"));
    QCOMPARE(emotionName(4), QStringLiteral("Sehr schlecht"));
    QVERIFY(disclaimer().startsWith(QStringLiteral("Dies sind Einträge")));
    // The sheet holds no words to translate, so its length is the same as in styleSheetText().
    QCOMPARE(styleSheet().size(), 574);

    // Both settings reach beyond this function. The later cases compare against English words and
    // US dates, so the translator and the locale are put back together.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAnalysis::correlation_data()
{
    // The word is picked from the size of the unrounded value, with limits at 0.1, 0.3 and 0.5
    // that belong to the stronger word, and the sign gives the direction. So 0.099 and 0.1 are
    // both written 0.10, yet one reads as hardly any connection and the other as weak.
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("cell");
    // pearson() returns NaN when there is no coefficient to give, and the cell then shows a dash
    // instead of a number.
    QTest::newRow("NaN") << std::nan("") << "–";
    QTest::newRow("0.004") << 0.004 << "r = 0.00 (hardly any connection)";
    // Rounded to two places this would be -0.00; the cell must show it without the minus sign.
    QTest::newRow("-0.004") << -0.004 << "r = 0.00 (hardly any connection)";
    QTest::newRow("0.099") << 0.099 << "r = 0.10 (hardly any connection)";
    QTest::newRow("0.1") << 0.1 << "r = 0.10 (weak, same direction)";
    QTest::newRow("-0.2") << -0.2 << "r = -0.20 (weak, opposite direction)";
    QTest::newRow("0.3") << 0.3 << "r = 0.30 (moderate, same direction)";
    QTest::newRow("-0.35") << -0.35 << "r = -0.35 (moderate, opposite direction)";
    QTest::newRow("0.5") << 0.5 << "r = 0.50 (clear, same direction)";
    QTest::newRow("-1") << -1.0 << "r = -1.00 (clear, opposite direction)";
}

void TestAnalysis::correlation()
{
    QFETCH(double, r);
    QFETCH(QString, cell);
    QCOMPARE(correlationCell(r), cell);
}

void TestAnalysis::pearsonCoefficient()
{
    QVERIFY(std::isnan(pearson({{1, 2}, {2, 4}})));         // fewer than three pairs
    // When all x or all y are equal, their spread is zero and the formula would divide by zero.
    // The result has to be NaN, which correlationCell() shows as a dash.
    QVERIFY(std::isnan(pearson({{1, 2}, {1, 4}, {1, 5}}))); // constant x
    QVERIFY(std::isnan(pearson({{1, 2}, {2, 2}, {3, 2}}))); // constant y
    // QCOMPARE allows a tiny relative difference between doubles, so rounding in the last digits
    // of the square root does not fail these checks.
    QCOMPARE(pearson({{1, 2}, {2, 4}, {3, 6}}), 1.0);
    QCOMPARE(pearson({{1, 3}, {2, 2}, {3, 1}}), -1.0);
    // x 1..4, y 2, 1, 4, 3: sxy 3, sxx 5, syy 5.
    QCOMPARE(pearson({{1, 2}, {2, 1}, {3, 4}, {4, 3}}), 0.6);
}

namespace {

// The day must really be a Monday: the expected texts name it so, the weekday table puts its
// entries in the first row, and the offsets used below count from it.
const QDate MONDAY(2026, 3, 2);

// Builds the time stamp of an entry from a day and a clock time. The reports are expected to show
// that same clock time, and the cases about the times of day depend on the exact minute.
QDateTime at(const QDate &day, int hour, int minute = 0)
{
    return utcStamp(day, QTime(hour, minute));
}

// The list of items may be empty, which stands for a trigger entry in which nothing was named.
// Notes stay unset, and a case that needs them writes them into the entry afterwards.
TriggerEntry trigger(const QDateTime &stamp, QList<TriggerItem> items)
{
    TriggerEntry entry;
    entry.stamp = stamp;
    entry.items = std::move(items);
    return entry;
}

// A negative cost stands for an activity that gives energy back. Time and duration are left unset,
// so the Day report shows an empty time cell unless a case fills them in.
Activity activity(const QDate &day, const QString &name, int cost, bool done = false)
{
    Activity entry;
    entry.day = day;
    entry.name = name;
    entry.cost = cost;
    entry.done = done;
    return entry;
}

// Makes an export with a name, a creation time and a period, but with nothing shared and no
// entries. Each case switches on the parts it needs. The energy budget is left at its default,
// which the Day report cases expect to read as 12.
ExportData exportOf(int days)
{
    ExportData data;
    data.name = QStringLiteral("Kim");
    data.appVersion = QStringLiteral("2.0");
    data.created = utcStamp(QDate(2026, 3, 4), QTime(9, 5));
    data.from = MONDAY;
    // Both ends belong to the period, hence the minus one: exportOf(2) runs from Monday, March 2
    // to Tuesday, March 3.
    data.to = MONDAY.addDays(days - 1);
    data.loaded = true;
    return data;
}

// Moods on each of the given day offsets, one entry each.
ExportData withMoodDays(int periodDays, const QList<int> &offsets, int emotion = 1)
{
    ExportData data = exportOf(periodDays);
    data.moodsShared = true;
    // An offset may lie outside the period; -1 puts a mood on the day before it begins.
    for (int offset : offsets)
        data.moods.append(moodEntry(at(MONDAY.addDays(offset), 9), emotion));
    return data;
}

using Builder = ExportData (*)();

// Written out here and not taken from disclaimer(), so the whole-report comparisons fail if the
// wording in the reports changes.
const QString NOTICE = QStringLiteral(
    "These are entries the person made in Vindoro themselves. Vindoro Viewer only shows, summarizes and compares "
    "them. It is not a diagnosis, contains no assessment of the person and no treatment recommendations, and it is "
    "not a medical device.");

} // namespace

// Lets a function pointer travel through a test table column and come back through QFETCH. The
// rows wrap their lambdas in Builder(), which works only for lambdas that capture nothing. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Builder)

void TestAnalysis::overviewExact()
{
    // Two days with one entry on the first give "1 of 2 days (50 %)". Emotion 1 makes a well-being
    // of 75 %, and with a single day the average, the lowest and the highest are the same.
    ExportData data = exportOf(2);
    data.moodsShared = true;
    data.moods = {moodEntry(at(MONDAY, 8), 1, 60, 20)};
    // Has to come after the entries are filled in and before the report is made, because it works
    // on what the export holds at that moment.
    data.summarize();
    QCOMPARE(
        overviewHtml(data),
        localeTimes(
            QStringLiteral("<h1>Data of Kim</h1>"
                           "<p class=\"muted\">Period Monday, March 2, 2026 to Tuesday, March 3, 2026 · created on "
                           "3/4/26 9:05 AM with Vindoro 2.0</p>"
                           "<p>Shared: moods</p>"
                           "<p class=\"notice\">")
            + NOTICE
            + QStringLiteral(
                "</p>"
                "<h2>Moods</h2>"
                "<p>1 entries on 1 of 2 days (50 %).</p>"
                "<table><tr><th></th><th class=\"n\">Average</th><th class=\"n\">Lowest day</th>"
                "<th class=\"n\">Highest day</th></tr>"
                "<tr><td>Well-being</td><td class=\"n\">75 %</td><td class=\"n\">75 %</td><td class=\"n\">75 "
                "%</td></tr>"
                "<tr><td>Energy</td><td class=\"n\">60 %</td><td class=\"n\">60 %</td><td class=\"n\">60 %</td></tr>"
                "<tr><td>Stress</td><td class=\"n\">20 %</td><td class=\"n\">20 %</td><td class=\"n\">20 %</td></tr>"
                "</table>"
                "<p class=\"muted\">Day values are the average of all entries of a day. Well-being: very good = "
                "100 %, good = 75 %, neutral = 50 %, bad = 25 %, very bad = 0 %.</p>"
                "<h3>How the entries are distributed</h3><table>"
                "<tr><th>Mood</th><th class=\"n\">Entries</th><th class=\"n\">Share</th></tr>"
                "<tr><td>Very good</td><td class=\"n\">0</td><td class=\"n\">0 %</td></tr>"
                "<tr><td>Good</td><td class=\"n\">1</td><td class=\"n\">100 %</td></tr>"
                "<tr><td>Neutral</td><td class=\"n\">0</td><td class=\"n\">0 %</td></tr>"
                "<tr><td>Bad</td><td class=\"n\">0</td><td class=\"n\">0 %</td></tr>"
                "<tr><td>Very bad</td><td class=\"n\">0</td><td class=\"n\">0 %</td></tr>"
                "</table>")));
}

void TestAnalysis::overviewSections_data()
{
    // A row holds a builder, the parts that must occur in the Overview and the parts that must
    // not. The builders return the export without calling summarize(); overviewSections() does
    // that for them.
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // An empty name gives the general title instead of "Data of" with nothing after it. With
    // nothing shared, no section heading may appear.
    QTest::newRow("nothing shared") << Builder([] {
        ExportData data = exportOf(3);
        data.name.clear();
        return data;
    }) << QStringList{u"<h1>Shared data</h1>"_s, u"<p>Shared: </p><p class=\"notice\">"_s}
                                    << QStringList{u"<h2>"_s};
    // Shared but empty differs from not shared: the heading stays and a sentence takes the place
    // of the table.
    QTest::newRow("moods shared but empty") << Builder([] {
        ExportData data = exportOf(3);
        data.moodsShared = true;
        return data;
    }) << QStringList{u"<p>Shared: moods</p>"_s, u"<h2>Moods</h2><p>No moods in this period.</p>"_s}
                                            << QStringList{u"<table>"_s, u"<h3>"_s};
    // The list keeps a fixed order. Moods, triggers and the energy plan have a section even when
    // empty, while routines without any routine and the about-me texts are only named in the list.
    QTest::newRow("shared list in order")
        << Builder([] {
               ExportData data = exportOf(3);
               data.moodsShared = data.triggersShared = data.notesShared = data.activitiesShared = data.routinesShared =
                   true;
               // There is no flag for this part here: one text in the list is enough for "about
               // me" to be named as shared.
               data.aboutMe = {{u"A"_s, u"B"_s}};
               return data;
           })
        << QStringList{u"<p>Shared: moods, triggers, notes, energy plan, routines, about me</p>"_s,
                       u"<h2>Triggers</h2><p>No triggers in this period.</p>"_s,
                       u"<h2>Energy plan</h2><p>No planned activities in this period.</p>"_s}
        << QStringList{u"Routines and checklists"_s, u"About me"_s};
    // A period of 10 days splits into offsets 0 to 4 and 5 to 9. Here that is 3 mood days against
    // 2, and the comparison needs at least 3 on each side.
    QTest::newRow("five mood days: no halves") << Builder([] {
        return withMoodDays(10, {0, 1, 2, 7, 8});
    }) << QStringList{u"5 entries on 5 of 10 days (50 %)."_s}
                                               << QStringList{u"first half"_s};
    QTest::newRow("six mood days split 3 and 3")
        << Builder([] {
               return withMoodDays(10, {0, 1, 2, 7, 8, 9});
           })
        << QStringList{u"<p>Well-being in the first half of the period: 75 % "_s
                       u"(3 days), in the second half: 75 % (3 days).</p>"_s}
        << QStringList{};
    // Six mood days in total are not enough by themselves: 0 and 1 fall in the first half and 6 to
    // 9 in the second, so the first half has too few and the sentence is left out.
    QTest::newRow("six mood days split 2 and 4") << Builder([] {
        return withMoodDays(10, {0, 1, 6, 7, 8, 9});
    }) << QStringList{} << QStringList{u"first half"_s};
    // With an odd number of days the middle one belongs to the second half: offsets 0 to 2 come
    // first, 3 to 6 after.
    QTest::newRow("seven-day period splits 3 and 4") << Builder([] {
        return withMoodDays(7, {0, 1, 2, 3, 4, 5, 6});
    }) << QStringList{u"first half of the period: 75 % (3 days), in the second half: 75 % (4 days)."_s}
                                                     << QStringList{};
    // The mood days are not limited to the period, but the share is taken from its length: 3 days
    // over a period of 1 day give 300 %.
    QTest::newRow("mood days outside the period count") << Builder([] {
        ExportData data = withMoodDays(1, {0, -1, 1});
        return data;
    }) << QStringList{u"3 entries on 3 of 1 days (300 %)."_s}
                                                        << QStringList{};
    QTest::newRow("scales")
        << Builder([] {
               ExportData data = withMoodDays(4, {0, 1, 2, 3});
               // Values of a scale of type 1, where 1 means yes and 0 means no. Three of four are
               // yes, which gives 75 %.
               const int yesNo[] = {1, 0, 1, 1};
               // This assigns a new list to each mood, so the further scales have to be appended
               // after the loop or they would be lost.
               for (int i = 0; i < 4; ++i)
                   data.moods[i].scales = {{u"Slept"_s, 1, yesNo[i]}};
               // Pain has the types 2 and 0, neither of them the yes/no type, so it is shown as an
               // average: (3 + 4) / 2 = 3.5 of 10.
               data.moods[0].scales.append({u"Pain"_s, 2, 3});
               data.moods[1].scales.append({u"Pain"_s, 0, 4});
               // Mixed has one value of type 2 and one of type 1. The scale is then shown as
               // yes/no over both values: (5 + 1) / 2 = 3, written as 300 %.
               data.moods[2].scales.append({u"Mixed"_s, 2, 5});
               data.moods[3].scales.append({u"Mixed"_s, 1, 1});
               return data;
           })
        << QStringList{u"<h3>Additional scales</h3><table><tr><th>Scale</th><th class=\"n\">Entries</th>"_s
                       u"<th class=\"n\">Value</th></tr>"_s
                       u"<tr><td>Slept</td><td class=\"n\">4</td><td class=\"n\">yes: 75 %</td></tr>"_s
                       u"<tr><td>Pain</td><td class=\"n\">2</td><td class=\"n\">average 3.5 of 10</td></tr>"_s
                       u"<tr><td>Mixed</td><td class=\"n\">2</td><td class=\"n\">yes: 300 %</td></tr></table>"_s}
        << QStringList{};
    // An entry that names no trigger does not make the section count as filled, so the sentence
    // for an empty period appears.
    QTest::newRow("triggers without items") << Builder([] {
        ExportData data = exportOf(3);
        data.triggersShared = true;
        data.triggers = {trigger(at(MONDAY, 9), {})};
        return data;
    }) << QStringList{u"<p>Shared: triggers</p>"_s, u"<h2>Triggers</h2><p>No triggers in this period.</p>"_s}
                                            << QStringList{u"<table>"_s};
    QTest::newRow("triggers")
        << Builder([] {
               ExportData data = exportOf(3);
               data.triggersShared = true;
               // Noise occurs twice on Monday, and only the stronger value of a day counts: 8 on
               // Monday and 4 on Tuesday give an average of 6.0, where all three values would give
               // 5.0. The entry without items still counts among the 3 entries.
               data.triggers = {trigger(at(MONDAY, 9), {{u"Noise"_s, 3}, {u"Noise"_s, 8}}), trigger(at(MONDAY, 12), {}),
                                trigger(at(MONDAY.addDays(1), 9), {{u"Noise"_s, 4}, {u"Work"_s, 2}})};
               return data;
           })
        << QStringList{u"<p>3 entries. Intensity from 1 (weak) to 10 (very strong).</p>"_s
                       u"<table><tr><th>Trigger</th><th class=\"n\">Days</th><th class=\"n\">Average intensity</th>"_s
                       u"<th class=\"n\">Strongest</th></tr>"_s
                       u"<tr><td>Noise</td><td class=\"n\">2</td><td class=\"n\">6.0</td><td class=\"n\">8</td></tr>"_s
                       u"<tr><td>Work</td><td class=\"n\">1</td><td class=\"n\">2.0</td><td "_s
                       u"class=\"n\">2</td></tr></table>"_s}
        << QStringList{};
    QTest::newRow("energy plan and budget")
        << Builder([] {
               ExportData data = exportOf(3);
               data.activitiesShared = true;
               data.energyBudget = 6;
               // Monday costs 10 and gives back 3, Tuesday costs 4. The planned average leaves the
               // recharging out: (10 + 4) / 2 = 7.0. The budget check includes it: 7 on Monday is
               // above 6, 4 on Tuesday is not, so 1 of 2 days. Walk averages (-3 + 4) / 2 = 0.5,
               // and 2 of 3 activities are done.
               data.activities = {activity(MONDAY, u"Work"_s, 10, true), activity(MONDAY, u"Walk"_s, -3),
                                  activity(MONDAY.addDays(1), u"Walk"_s, 4, true)};
               return data;
           })
        << QStringList{u"<p>3 activities on 2 days. Daily energy budget: 6 units.</p>"_s
                       u"<table><tr><td>Planned energy per day (average)</td><td class=\"n\">7.0</td></tr>"_s
                       u"<tr><td>Days above the budget (after recharging activities)</td><td class=\"n\">1 (50 "_s
                       u"%)</td></tr>"_s
                       u"<tr><td>Activities marked as done</td><td class=\"n\">67 %</td></tr></table>"_s,
                       u"<tr><td>Walk</td><td class=\"n\">2</td><td class=\"n\">0.5</td></tr>"_s
                       u"<tr><td>Work</td><td class=\"n\">1</td><td class=\"n\">10.0</td></tr></table>"_s
                       u"<p class=\"muted\">Negative energy costs mean that the activity gives energy back (e.g. "_s
                       u"rest).</p>"_s}
        << QStringList{};
    // Stored costs and budgets anywhere in the integer range: the day sums
    // and their differences need more than 32 bits.
    QTest::newRow("extreme costs and budget")
        << Builder([] {
               ExportData data = exportOf(3);
               data.activitiesShared = true;
               // Monday sums to 4,294,967,294, which over two days averages 2,147,483,647.0, since
               // Tuesday has no positive cost. Tuesday's sum equals this lowest possible budget
               // and so is not above it, while Monday is: 1 of 2 days.
               data.energyBudget = std::numeric_limits<int>::min();
               data.activities = {activity(MONDAY, u"Most"_s, std::numeric_limits<int>::max()),
                                  activity(MONDAY, u"Most"_s, std::numeric_limits<int>::max()),
                                  activity(MONDAY.addDays(1), u"Least"_s, std::numeric_limits<int>::min())};
               return data;
           })
        << QStringList{u"Daily energy budget: -2147483648 units."_s,
                       u"<tr><td>Planned energy per day (average)</td><td class=\"n\">2,147,483,647.0</td></tr>"_s
                       u"<tr><td>Days above the budget (after recharging activities)</td><td class=\"n\">1 (50 "_s
                       u"%)</td></tr>"_s,
                       u"<tr><td>Most</td><td class=\"n\">2</td><td class=\"n\">2,147,483,647.0</td></tr>"_s
                       u"<tr><td>Least</td><td class=\"n\">1</td><td class=\"n\">-2,147,483,648.0</td></tr>"_s}
        << QStringList{};
    // 10 minus 3 is exactly the budget of 7. A day counts as above only when its sum is greater,
    // so the result is 0 days.
    QTest::newRow("exactly at the budget is not above") << Builder([] {
        ExportData data = exportOf(1);
        data.activitiesShared = true;
        data.energyBudget = 7;
        data.activities = {activity(MONDAY, u"Work"_s, 10), activity(MONDAY, u"Nap"_s, -3)};
        return data;
    }) << QStringList{u"<td class=\"n\">0 (0 %)</td>"_s} << QStringList{};
    QTest::newRow("ten most frequent activities") << Builder([] {
        ExportData data = exportOf(1);
        // Twelve names, A00 to A11, occur once, and A11 then gets a second entry. A11 therefore
        // leads the table, A00 to A08 fill the other nine places, and A09 and A10 drop out. The
        // two-digit numbers keep the names in the same order by text and by number.
        data.activitiesShared = true;
        for (int i = 0; i < 12; ++i)
            data.activities.append(activity(MONDAY, QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), 1));
        data.activities.append(activity(MONDAY, u"A11"_s, 1));
        return data;
    }) << QStringList{u"</th></tr><tr><td>A11</td><td class=\"n\">2</td>"_s, u"<tr><td>A08</td>"_s}
                                                  << QStringList{u"<tr><td>A09</td>"_s, u"<tr><td>A10</td>"_s};
    QTest::newRow("routines")
        << Builder([] {
               ExportData data = exportOf(3);
               data.routinesShared = true;
               // Four steps with progress 2 on one day and 6 on the next. A day cannot count for
               // more than the steps there are, so 6 becomes 4 and the share is (2 + 4) / 8 = 75
               // %; uncapped it would be 100 %.
               Routine morning{
                   u"Morning"_s, u"m"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {{MONDAY, 2}, {MONDAY.addDays(1), 6}}};
               // Without steps there is nothing to take a share of, so the cell shows a dash. Both
               // days count as used, also the one with progress 0.
               Routine stepless{u"Stepless"_s, u"s"_s, {}, {{MONDAY, 1}, {MONDAY.addDays(1), 0}}};
               // A routine without any recorded day gets no row at all.
               Routine unused{u"Unused"_s, u"u"_s, {u"a"_s}, {}};
               data.routines = {morning, stepless, unused};
               return data;
           })
        << QStringList{u"<h2>Routines and checklists</h2><table><tr><th>Routine</th><th class=\"n\">Steps</th>"_s
                       u"<th class=\"n\">Days used</th><th class=\"n\">Steps done on these days</th></tr>"_s
                       u"<tr><td>Morning</td><td class=\"n\">4</td><td class=\"n\">2</td><td class=\"n\">75 %</td></tr>"_s
                       u"<tr><td>Stepless</td><td class=\"n\">0</td><td class=\"n\">2</td><td class=\"n\">–</td></tr>"_s
                       u"</table>"_s}
        << QStringList{u"Unused"_s};
    // The list of shared parts still names the routines, but without a single one the section is
    // left out, heading included.
    QTest::newRow("routines shared but none") << Builder([] {
        ExportData data = exportOf(3);
        data.routinesShared = true;
        return data;
    }) << QStringList{u"<p>Shared: routines</p>"_s}
                                              << QStringList{u"Routines and checklists"_s};
}

// Looks for each part on its own, so the order of the parts in the HTML is not checked. The parts
// expected go through localeTimes() first; those that must be absent are searched for exactly as
// written.
static void verifyParts(const QString &html, const QStringList &present, const QStringList &absent)
{
    // QFAIL marks the test as failed and returns from this helper, not from its caller. Lines
    // after a call to verifyParts() may therefore still run after a failure. The message carries
    // the whole report, as the missing part alone says little.
    for (const QString &written : present) {
        const QString part = localeTimes(written);
        if (!html.contains(part))
            QFAIL(qPrintable(QStringLiteral("missing: %1\nin: %2").arg(part, html)));
    }
    for (const QString &part : absent) {
        if (html.contains(part))
            QFAIL(qPrintable(QStringLiteral("unexpected: %1\nin: %2").arg(part, html)));
    }
}

void TestAnalysis::overviewSections()
{
    QFETCH(Builder, build);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ExportData data = build();
    // Done here for all rows, because the builders hand over the bare entries.
    data.summarize();
    verifyParts(overviewHtml(data), present, absent);
}

void TestAnalysis::patternsExact()
{
    ExportData data = exportOf(1);
    data.moodsShared = true;
    // One minute before 5 still belongs to the night, the time band that runs past midnight, so
    // this entry is expected in the last row of the table and not under the morning.
    data.moods = {moodEntry(at(MONDAY, 4, 59), 0, 50, 10)};
    data.summarize();
    const QString dash = QStringLiteral("<td class=\"n\">–</td>");
    // The cells after the name in a row without entries: a count of 0 and a dash for each average,
    // since an average of nothing is not 0 %. The table of times has the same columns after its
    // label, so it uses this too.
    const QString emptyWeekday =
        QStringLiteral("<td class=\"n\">0</td>") + dash + dash + dash + QStringLiteral("</tr>");
    QCOMPARE(patternsHtml(data),
             QStringLiteral("<h1>Patterns in the entries</h1>"
                            "<p>These comparisons show what often occurred together in this period. They do not show "
                            "what caused what. With few entries, differences can be coincidence, so every comparison "
                            "shows the number of days (n). Comparisons with fewer than 3 days per group are left "
                            "out.</p><p class=\"notice\">")
                 + NOTICE
                 + QStringLiteral(
                     "</p><h2>Weekdays</h2><table><tr><th>Weekday</th><th class=\"n\">Days (n)</th>"
                     "<th class=\"n\">Well-being</th><th class=\"n\">Energy</th><th class=\"n\">Stress</th></tr>"
                     "<tr><td>Monday</td><td class=\"n\">1</td><td class=\"n\">100 %</td>"
                     "<td class=\"n\">50 %</td><td class=\"n\">10 %</td></tr>"
                     "<tr><td>Tuesday</td>")
                 + emptyWeekday + QStringLiteral("<tr><td>Wednesday</td>") + emptyWeekday
                 + QStringLiteral("<tr><td>Thursday</td>") + emptyWeekday + QStringLiteral("<tr><td>Friday</td>")
                 + emptyWeekday + QStringLiteral("<tr><td>Saturday</td>") + emptyWeekday
                 + QStringLiteral("<tr><td>Sunday</td>") + emptyWeekday
                 + QStringLiteral(
                     "</table><h2>Time of day</h2><table><tr><th>Time</th><th class=\"n\">Entries (n)</th>"
                     "<th class=\"n\">Well-being</th><th class=\"n\">Energy</th><th class=\"n\">Stress</th></tr>"
                     "<tr><td>Morning (5–11)</td>")
                 + emptyWeekday + QStringLiteral("<tr><td>Midday (11–14)</td>") + emptyWeekday
                 + QStringLiteral("<tr><td>Afternoon (14–18)</td>") + emptyWeekday
                 + QStringLiteral("<tr><td>Evening (18–23)</td>") + emptyWeekday
                 + QStringLiteral("<tr><td>Night (23–5)</td><td class=\"n\">1</td><td class=\"n\">100 %</td>"
                                  "<td class=\"n\">50 %</td><td class=\"n\">10 %</td></tr></table>"));
}

// One mood a day from MONDAY over the whole period; a day with a "Noise"
// trigger of intensity 5 or more is a bad day, every other day a good one.
// An intensity below 0 means no trigger that day.
static ExportData triggerDays(const QList<int> &intensities)
{
    // The period is as long as the list, one day for each intensity, so every day has a mood.
    ExportData data = exportOf(int(intensities.size()));
    data.moodsShared = data.triggersShared = true;
    for (int i = 0; i < intensities.size(); ++i) {
        // Emotion 3 is a well-being of 25 % and emotion 1 is 75 %. Energy and stress are not given
        // and show up as 50 % in the tables.
        data.moods.append(moodEntry(at(MONDAY.addDays(i), 9), intensities.at(i) >= 5 ? 3 : 1));
        // An intensity from 0 to 4 adds a trigger but leaves the day a good one. Such a day
        // belongs neither to the days with the strong trigger nor to those without it.
        if (intensities.at(i) >= 0)
            data.triggers.append(trigger(at(MONDAY.addDays(i), 10), {{u"Noise"_s, intensities.at(i)}}));
    }
    return data;
}

void TestAnalysis::patternsSections_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Starts with the end of the notice paragraph, so the sentence has to follow the notice
    // directly, with nothing in between.
    const QString moodsRequired =
        QStringLiteral("</p><p>Patterns need moods, which were not shared or are missing in this period.</p>");
    QTest::newRow("moods not shared") << Builder([] { return exportOf(3); }) << QStringList{moodsRequired}
                                      << QStringList{u"<h2>"_s};
    // Triggers alone do not help: each comparison needs moods to compare with, so an empty mood
    // list gives the same sentence as moods that were not shared.
    QTest::newRow("moods shared but empty") << Builder([] {
        ExportData data = exportOf(3);
        data.moodsShared = true;
        data.triggersShared = true;
        data.triggers = {trigger(at(MONDAY, 9), {{u"Noise"_s, 5}})};
        return data;
    }) << QStringList{moodsRequired} << QStringList{u"<h2>"_s};
    QTest::newRow("time-of-day borders")
        << Builder([] {
               ExportData data = exportOf(1);
               data.moodsShared = true;
               // Each band includes its first minute and excludes its last: 5:00 is morning and
               // 4:59 is night, 11:00 is midday and 10:59 is morning, 23:00 is night. The emotions
               // differ by band, so an entry in the wrong one would change both the count and the
               // average. The list is not sorted by time on purpose of the grouping.
               data.moods = {moodEntry(at(MONDAY, 4, 59), 0), moodEntry(at(MONDAY, 5, 0), 4),
                             moodEntry(at(MONDAY, 23, 0), 0), moodEntry(at(MONDAY, 11, 0), 2),
                             moodEntry(at(MONDAY, 10, 59), 4)};
               return data;
           })
        << QStringList{u"<tr><td>Morning (5–11)</td><td class=\"n\">2</td><td class=\"n\">0 %</td>"_s,
                       u"<tr><td>Midday (11–14)</td><td class=\"n\">1</td><td class=\"n\">50 %</td>"_s,
                       u"<tr><td>Night (23–5)</td><td class=\"n\">2</td><td class=\"n\">100 %</td>"_s}
        << QStringList{};
    QTest::newRow("strong trigger: 3 with, 3 without")
        << Builder([] {
               // Days 0 to 2 are with the trigger, 3 to 5 without, and day 6 at intensity 4 is
               // neither. For the next day, the days after 0 to 2 have 25, 25 and 75 %, which
               // averages to 42 %; the days after 3 to 5 are all at 75 %. Day 6 is there to give
               // day 5 a next day.
               return triggerDays({5, 9, 7, -1, -1, -1, 4});
           })
        << QStringList{u"<tr><td>Noise</td><td class=\"n\">3 / 3</td><td class=\"n\">25 % / 75 %</td>"_s
                       u"<td class=\"n\">50 % / 50 %</td><td class=\"n\">50 % / 50 %</td>"_s
                       u"<td class=\"n\">42 % / 75 %</td></tr></table>"_s}
        << QStringList{u"Not enough days"_s};
    QTest::newRow("intensity 4 is neither with nor without") << Builder([] {
        // Two days reach 5 or more. If the day at 4 were counted as with, there would be 3 and the
        // row would appear; as it is, the group is too small and a sentence replaces the row.
        return triggerDays({5, 9, 4, -1, -1, -1, -1});
    }) << QStringList{u"</th></tr></table><p class=\"muted\">Not enough days for a comparison yet.</p>"_s}
                                                             << QStringList{u"<td>Noise</td>"_s};
    QTest::newRow("next day without enough days")
        << Builder([] {
               // Day 5 has no mood after it now, so only days 3 and 4 count as without in the
               // next-day column. Two are fewer than 3, so that column alone shows a dash while
               // the same-day columns stay.
               ExportData data = triggerDays({5, 9, 7, -1, -1, -1, 4});
               data.moods.removeLast(); // the last without day is no longer followed by a mood
               return data;
           })
        << QStringList{u"<td class=\"n\">25 % / 75 %</td><td class=\"n\">50 % "_s
                       u"/ 50 %</td><td class=\"n\">50 % / 50 %</td>"_s
                       u"<td class=\"n\">–</td></tr>"_s}
        << QStringList{};
    QTest::newRow("planned energy with two days")
        << Builder([] {
               ExportData data = withMoodDays(3, {0, 1, 2});
               data.activitiesShared = true;
               // Only days that have both a plan and a mood form a pair, so the third day is left
               // out. Two pairs are too few for pearson(), which gives NaN: the row stays, with
               // its n of 2 and a dash.
               data.activities = {activity(MONDAY, u"Work"_s, 4), activity(MONDAY.addDays(1), u"Work"_s, 6)};
               return data;
           })
        << QStringList{u"<tr><td>Planned energy and energy on the same day</td><td class=\"n\">2</td><td "_s
                       u"class=\"n\">–</td></tr>"_s
                       u"<tr><td>Planned energy and energy on the next day</td><td class=\"n\">2</td><td "_s
                       u"class=\"n\">–</td></tr>"_s
                       u"<tr><td>Planned energy and well-being on the same day</td><td class=\"n\">2</td><td "_s
                       u"class=\"n\">–</td></tr>"_s}
        << QStringList{};
    QTest::newRow("planned energy correlations")
        << Builder([] {
               ExportData data = exportOf(5);
               data.moodsShared = data.activitiesShared = true;
               // The fifth day has a mood but no plan, and its low energy would spoil the result
               // if the day were counted as planned 0. The n of 4 shows that it is left out.
               const int energies[] = {20, 40, 60, 80, 10};
               for (int i = 0; i < 5; ++i) {
                   data.moods.append(moodEntry(at(MONDAY.addDays(i), 9), 1, energies[i]));
                   if (i < 4)
                       data.activities.append(activity(MONDAY.addDays(i), u"Work"_s, 2 * (i + 1)));
               }
               // The plans are 2, 4, 6 and 7 against energies of 20, 40, 60 and 80. That gives 170
               // / sqrt(14.75 * 2000), about 0.99. Without taking off the rest the last plan would
               // be 8 and the result 1.00. Well-being is the same on all days, so its row shows a
               // dash.
               data.activities.append(activity(MONDAY.addDays(3), u"Nap"_s, -1)); // net 7 on the fourth day
               return data;
           })
        << QStringList{u"<td>Planned energy and energy on the same day</td><td class=\"n\">4</td>"_s
                       u"<td class=\"n\">r = 0.99 (clear, same direction)</td>"_s,
                       u"<td>Planned energy and well-being on the same day</td><td class=\"n\">4</td><td "_s
                       u"class=\"n\">–</td>"_s}
        << QStringList{};
    // Day i plans i + 1 times the largest cost: in 32 bits the sums would wrap
    // and zigzag, in truth they rise with the energy.
    QTest::newRow("planned energy beyond 32 bits")
        << Builder([] {
               ExportData data = exportOf(5);
               data.moodsShared = data.activitiesShared = true;
               for (int i = 0; i < 5; ++i) {
                   data.moods.append(moodEntry(at(MONDAY.addDays(i), 9), 1, 10 * (i + 1)));
                   // Adds one activity on the first day and five on the last. The sums grow by the
                   // same amount each day, as does the energy from 10 to 50, so the coefficient is
                   // exactly 1.
                   for (int k = 0; k <= i; ++k)
                       data.activities.append(activity(MONDAY.addDays(i), u"Work"_s, std::numeric_limits<int>::max()));
               }
               return data;
           })
        << QStringList{u"<td>Planned energy and energy on the same day</td><td class=\"n\">5</td>"_s
                       u"<td class=\"n\">r = 1.00 (clear, same direction)</td>"_s}
        << QStringList{};
    QTest::newRow("routines, 3 and 3")
        << Builder([] {
               ExportData data = withMoodDays(6, {0, 1, 2, 3, 4, 5});
               data.routinesShared = true;
               // Emotion 4 is a well-being of 0 %. This day is one of the three without a routine
               // step, so their average becomes (0 + 75 + 75) / 3 = 50 % and the two groups can be
               // told apart.
               data.moods[3].emotion = 4;
               data.routines = {
                   Routine{u"R"_s, u"k"_s, {u"a"_s}, {{MONDAY, 1}, {MONDAY.addDays(1), 2}, {MONDAY.addDays(2), 1}}}};
               return data;
           })
        << QStringList{u"<h2>Routines and well-being</h2><p>Well-being on days with at "_s
                       u"least one routine step: 75 % "_s
                       u"(3 days), on days without: 50 % (3 days).</p>"_s}
        << QStringList{};
    QTest::newRow("routines, 2 with steps") << Builder([] {
        ExportData data = withMoodDays(6, {0, 1, 2, 3, 4, 5});
        data.routinesShared = true;
        // Progress 0 on the third day means that no step was done, so this day counts as without.
        // That leaves 2 days with steps, fewer than the 3 needed, and the section is dropped.
        data.routines = {
            Routine{u"R"_s, u"k"_s, {u"a"_s}, {{MONDAY, 1}, {MONDAY.addDays(1), 2}, {MONDAY.addDays(2), 0}}}};
        return data;
    }) << QStringList{} << QStringList{u"Routines and well-being"_s};
}

void TestAnalysis::patternsSections()
{
    QFETCH(Builder, build);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ExportData data = build();
    data.summarize();
    verifyParts(patternsHtml(data), present, absent);
}

void TestAnalysis::dayExact()
{
    // None of the shared flags is set, and the sections are expected all the same: the Day report
    // goes by the entries that are there.
    ExportData data = exportOf(3);
    MoodEntry entry = moodEntry(at(MONDAY, 8), 1, 60, 20);
    // Type 1 is shown as yes or no, type 2 as a value out of 10. Both scales share one line below
    // the mood, and the notes get a line of their own with their line feed kept as a break.
    entry.scales = {{u"Slept well"_s, 1, 1}, {u"Pain"_s, 2, 3}};
    entry.notes = QStringLiteral("a\nb");
    data.moods = {entry};
    data.triggers = {trigger(at(MONDAY, 9, 30), {{u"Noise"_s, 4}})};
    // A negative cost is not planned energy: the plan reads 0 units and recharging 2, while the
    // table keeps the -2 as it was entered.
    Activity walk = activity(MONDAY, u"Walk"_s, -2, true);
    walk.time = QStringLiteral("08:00");
    walk.duration = 30;
    data.activities = {walk};
    data.routines = {Routine{u"Morning"_s, u"m"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {{MONDAY, 2}}}};
    data.summarize();
    QCOMPARE(
        dayHtml(data, MONDAY),
        localeTimes(QStringLiteral(
            "<h2>Monday, March 2, 2026</h2>"
            "<p>Day average: well-being 75 %, energy 60 %, stress 20 %</p>"
            "<h3>Moods</h3><table><tr><th>Time</th><th class=\"n\">Mood</th><th class=\"n\">Energy</th>"
            "<th class=\"n\">Stress</th></tr>"
            "<tr><td>8:00 AM</td><td class=\"n\">Good</td><td class=\"n\">60 %</td><td class=\"n\">20 %</td></tr>"
            "<tr><td></td><td colspan=\"3\" class=\"muted\">Slept well: yes · Pain: 3/10</td></tr>"
            "<tr><td></td><td colspan=\"3\">a<br>b</td></tr></table>"
            "<h3>Triggers</h3><table><tr><td>9:30 AM</td><td class=\"n\">Noise 4/10</td></tr></table>"
            "<h3>Energy plan</h3><p class=\"muted\">Planned: 0 units, recharging: 2, budget: 12</p>"
            "<table><tr><th>Time</th><th class=\"n\">Activity</th><th class=\"n\">Energy</th>"
            "<th class=\"n\">Done</th></tr>"
            "<tr><td>08:00 (30 min)</td><td class=\"n\">Walk</td><td class=\"n\">-2</td><td class=\"n\">yes</td></tr>"
            "</table>"
            "<h3>Routines and checklists</h3><p>Morning: 2 of 4 steps</p>")));
}

void TestAnalysis::daySections_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("no entries") << Builder([] { return exportOf(3); })
                                << QStringList{u"<h2>Monday, March 2, 2026</h2><p class=\"muted\">No entries on this "_s
                                               u"day.</p>"_s}
                                << QStringList{u"<h3>"_s};
    // A recorded progress of 0 still counts as an entry of the day, so the routine is listed and
    // the sentence about no entries must not appear. The routine used on the next day has no place
    // here.
    QTest::newRow("only routine progress, 0 steps") << Builder([] {
        ExportData data = exportOf(3);
        data.routines = {Routine{u"Evening"_s, u"e"_s, {u"a"_s, u"b"_s}, {{MONDAY, 0}}},
                         Routine{u"Other day"_s, u"e"_s, {u"a"_s}, {{MONDAY.addDays(1), 1}}},
                         Routine{u"Late"_s, u"e"_s, {u"a"_s, u"b"_s, u"c"_s}, {{MONDAY, 3}}}};
        return data;
    }) << QStringList{u"</h2><h3>Routines and checklists</h3><p>Evening: 0 of 2 steps<br>Late: 3 of 3 steps</p>"_s}
                                                    << QStringList{u"No entries"_s, u"Day average"_s, u"Other day"_s};
    QTest::newRow("only triggers, one without items")
        << Builder([] {
               ExportData data = exportOf(3);
               // An entry without items keeps its row and says "(none)", so its time is not lost.
               // In the overview such an entry alone counts as no triggers.
               data.triggers = {trigger(at(MONDAY, 9), {}), trigger(at(MONDAY, 10), {{u"Noise"_s, 3}, {u"Work"_s, 7}})};
               data.triggers[1].notes = QStringLiteral("loud\nand long");
               return data;
           })
        << QStringList{u"<h3>Triggers</h3><table><tr><td>9:00 AM</td><td class=\"n\">(none)</td></tr>"_s
                       u"<tr><td>10:00 AM</td><td class=\"n\">Noise 3/10, Work 7/10</td></tr>"_s
                       u"<tr><td></td><td>loud<br>and long</td></tr></table>"_s}
        << QStringList{u"No entries"_s, u"Day average"_s};
    QTest::newRow("moods in list order, any scale type")
        << Builder([] {
               ExportData data = exportOf(3);
               // The evening entry comes first in the list and has to stay first in the table,
               // which is not sorted by time. The average takes the two moods of Monday only: (25
               // + 100) / 2 = 62.5, shown as 63 %.
               data.moods = {moodEntry(at(MONDAY, 20), 3), moodEntry(at(MONDAY, 7), 0),
                             moodEntry(at(MONDAY.addDays(1), 7), 0)};
               // A type other than 1 is shown as a value out of 10, also one with no meaning of
               // its own in these cases.
               data.moods[0].scales = {{u"Odd"_s, 7, 4}};
               return data;
           })
        << QStringList{u"<tr><td>8:00 PM</td><td class=\"n\">Bad</td>"_s, u"class=\"muted\">Odd: 4/10</td>"_s,
                       u"</tr><tr><td>7:00 AM</td><td class=\"n\">Very good</td>"_s,
                       u"<p>Day average: well-being 63 %, energy 50 %, stress 50 %</p>"_s}
        << QStringList{};
    QTest::newRow("activity time cells")
        << Builder([] {
               ExportData data = exportOf(3);
               // The duration is only written behind a time. Without a time the cell stays empty,
               // even though 45 minutes are set.
               Activity noTime = activity(MONDAY, u"No time"_s, 2);
               noTime.duration = 45;
               Activity noDuration = activity(MONDAY, u"No duration"_s, 3);
               noDuration.time = QStringLiteral("09:30");
               // The planned units add up the positive costs, 2 + 3 = 5, and the recharging is
               // given apart as 4 and not taken off.
               data.activities = {noTime, noDuration, activity(MONDAY, u"Nap"_s, -4)};
               return data;
           })
        << QStringList{u"<p class=\"muted\">Planned: 5 units, recharging: 4, budget: 12</p>"_s,
                       u"<tr><td></td><td class=\"n\">No time</td><td class=\"n\">2</td><td class=\"n\">no</td></tr>"_s,
                       u"<tr><td>09:30</td><td class=\"n\">No duration</td>"_s}
        << QStringList{u"min)"_s};
    // dayHtml() does not check the day against the period: a day with entries before its start is
    // shown like any other.
    QTest::newRow("a day outside the period") << Builder([] {
        ExportData data = exportOf(3);
        data.moods = {moodEntry(at(MONDAY.addDays(-1), 9), 2)};
        return data;
    }) << QStringList{u"<h2>Sunday, March 1, 2026</h2><p>Day average"_s}
                                              << QStringList{u"No entries"_s};
}

void TestAnalysis::daySections()
{
    QFETCH(Builder, build);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ExportData data = build();
    data.summarize();
    // The day to ask for is read from the first expected part. A new row for the day before the
    // period must name Sunday there, and no row may leave its list of expected parts empty, since
    // first() needs an element.
    const QDate day = present.first().contains(QStringLiteral("Sunday")) ? MONDAY.addDays(-1) : MONDAY;
    verifyParts(dayHtml(data, day), present, absent);
}

void TestAnalysis::aboutMeExact()
{
    ExportData data = exportOf(1);
    // The second section is empty and still gets its heading and paragraph. The third has a
    // placeholder as its heading, which must come out as typed and not be filled with another
    // section's text.
    data.aboutMe = {{u"Work & life"_s, u"Line one\nLine two"_s}, {u""_s, u""_s}, {u"%2"_s, u"text"_s}};
    QCOMPARE(aboutMeHtml(data), QStringLiteral("<h1>About me</h1><p class=\"muted\">Written by the person "
                                               "themselves.</p><h2>Work &amp; life</h2><p>Line one<br>Line two</p>"
                                               "<h2></h2><p></p><h2>%2</h2><p>text</p>"));
}

void TestAnalysis::aboutMeSections_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("headings");
    // Without sections the report still has its title and the line on who wrote it.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three in order") << 3 << 3;
}

void TestAnalysis::aboutMeSections()
{
    QFETCH(int, sections);
    QFETCH(int, headings);
    ExportData data = exportOf(1);
    for (int i = 0; i < sections; ++i)
        data.aboutMe.append({QStringLiteral("H%1").arg(i), QStringLiteral("T%1").arg(i)});
    const QString html = aboutMeHtml(data);
    QCOMPARE(html.count(QStringLiteral("<h2>")), headings);
    QVERIFY(
        html.startsWith(QStringLiteral("<h1>About me</h1><p class=\"muted\">Written by the person themselves.</p>")));
    // Compares each section with the one before it, starting at the second, so the sections must
    // come out in the order of the list. With no sections the loop does not run.
    for (int i = 1; i < sections; ++i)
        QVERIFY(html.indexOf(QStringLiteral("<h2>H%1</h2><p>T%1</p>").arg(i - 1))
                < html.indexOf(QStringLiteral("<h2>H%1</h2><p>T%1</p>").arg(i)));
}

// A name with markup, an ampersand, a quote and a placeholder.
static const QString HOSTILE = QStringLiteral("<b>&\"%1");
// What escapeHtml() makes of HOSTILE. The %1 at the end stays, and because it is part of the text
// that is counted, a name whose placeholder got filled in by a later arg() call no longer matches.
static const QString ESCAPED = QStringLiteral("&lt;b&gt;&amp;&quot;%1");

// Puts the awkward name into each kind of free text the reports show. Eight days are enough for
// the trigger comparison, which needs at least 3 days in each group.
static ExportData hostileExport()
{
    ExportData data = exportOf(8);
    data.name = HOSTILE;
    // The version text carries a placeholder of its own, %2, which a line filled step by step
    // would replace with another value.
    data.appVersion = QStringLiteral("5 %2");
    data.moodsShared = data.triggersShared = data.activitiesShared = data.routinesShared = true;
    for (int i = 0; i < 8; ++i) {
        MoodEntry entry = moodEntry(at(MONDAY.addDays(i), 9), i % 2 ? 0 : 4);
        entry.scales = {{HOSTILE, 2, 3}};
        entry.notes = HOSTILE;
        data.moods.append(entry);
        // Even days have the awkward trigger at 8, odd days do not have it, so its groups hold 4
        // and 4 days and its row appears in Patterns. The other trigger stays below 5 and never
        // counts as strong.
        if (i % 2 == 0)
            data.triggers.append(trigger(at(MONDAY.addDays(i), 10), {{HOSTILE, 8}}));
        else
            data.triggers.append(trigger(at(MONDAY.addDays(i), 10), {{u"Other"_s, 1}}));
        Activity a = activity(MONDAY.addDays(i), HOSTILE, 3);
        a.time = HOSTILE;
        a.duration = 10;
        data.activities.append(a);
    }
    data.routines = {Routine{HOSTILE, u"k"_s, {u"a"_s, u"b"_s}, {{MONDAY, 1}}}};
    data.aboutMe = {{HOSTILE, HOSTILE}};
    return data;
}

// A link of a report leads back to the one text of the export it names,
// wherever that text is; a link to no text of the export leads nowhere.
void TestAnalysis::wholeTextOfLinks()
{
    ExportData data = exportOf(2);
    MoodEntry entry = moodEntry(at(MONDAY, 8), 1);
    // 5 characters times 30000 are 150,000, enough for the Day report to cut the notes and show a
    // link.
    entry.notes = QStringLiteral("note ").repeated(30000);
    // At 120 characters this name is far too short to be cut, but it can be found by its link all
    // the same.
    entry.scales = {{QStringLiteral("scale ").repeated(20), 1, 1}};
    data.moods = {entry};
    data.aboutMe = {{QStringLiteral("Me"), QStringLiteral("about ").repeated(30000)}};
    data.summarize();
    // The three texts lie in different places of the export: the notes of a mood, the name of a
    // scale and an about-me text. Each link must give back its own.
    for (const QString *text : {&data.moods[0].notes, &data.moods[0].scales[0].name, &data.aboutMe[0].text})
        QCOMPARE(wholeTextOf(data, QUrl(wholeTextLink(*text))), *text);
    // The link is well formed but no text of the export matches it. The answer is an empty string,
    // the same as for a link of another kind.
    QCOMPARE(wholeTextOf(data, QUrl(wholeTextLink(QStringLiteral("not in the export")))), QString());
    QCOMPARE(wholeTextOf(data, QUrl(QStringLiteral("https://example.org/"))), QString());
    // The link a report shows leads to its text.
    const QString html = dayHtml(data, MONDAY);
    // Takes the link out of the finished HTML, up to the closing quote. This covers the path a
    // reader's click takes, where the link has been written into an attribute and turned into a
    // QUrl again.
    const QRegularExpression linked(QStringLiteral("href=\"(whole-text:[^\"]+)\""));
    const QRegularExpressionMatch match = linked.match(html);
    QVERIFY(match.hasMatch());
    QCOMPARE(wholeTextOf(data, QUrl(match.captured(1))), data.moods[0].notes);
}

void TestAnalysis::isolation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isolated");
    QTest::newRow("latin") << QStringLiteral("Work") << false;
    QTest::newRow("empty") << QString() << false;
    // Characters beyond ASCII are not enough to set a text apart; what counts is whether something
    // in it is written from right to left.
    QTest::newRow("umlauts, emoji, CJK") << QStringLiteral("Grüße 😀 睡眠") << false;
    QTest::newRow("arabic") << QStringLiteral("ألم") << true;
    QTest::newRow("hebrew") << QStringLiteral("שינה טובה") << true;
    QTest::newRow("mixed") << QStringLiteral("Pain ألم") << true;
    // These letters take two UTF-16 units each, so a check that looks at single units instead of
    // whole code points would miss them.
    QTest::newRow("adlam, beyond the basic plane") << QStringLiteral("\U0001E900\U0001E901") << true;
    // The mark is invisible but has right-to-left direction itself, so one between Latin letters
    // is enough.
    QTest::newRow("right-to-left mark") << QStringLiteral("a\u200Fb") << true;
    // Half a pair is no character and has no direction. It must pass through unchanged instead of
    // being joined with whatever follows.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << false;
}

void TestAnalysis::isolation()
{
    QFETCH(QString, text);
    QFETCH(bool, isolated);
    // The two colons are needed because the local bool hides the function of the same name. U+2068
    // and U+2069 are the Unicode characters that open and close an isolated stretch, whose
    // direction does not affect the text around it.
    QCOMPARE(::isolated(text), isolated ? QChar(0x2068) + text + QChar(0x2069) : text);
}

// Names written from right to left are set apart where they stand next to
// other text, so a value stays with its name; their cells alone stay as typed.
void TestAnalysis::rightToLeftNames()
{
    ExportData data = exportOf(3);
    MoodEntry entry = moodEntry(at(MONDAY, 8), 1, 60, 20);
    entry.scales = {{u"Reizbarkeit"_s, 2, 5}, {u"ألم"_s, 2, 1}, {u"שינה טובה"_s, 1, 1}};
    data.moods = {entry};
    data.triggers = {trigger(at(MONDAY, 9), {{u"ضوضاء"_s, 4}, {u"Work"_s, 6}})};
    data.routines = {Routine{u"صباح"_s, u"m"_s, {u"a"_s, u"b"_s}, {{MONDAY, 1}}}};
    data.name = QStringLiteral("דנה");
    // The overview needs this flag to show the trigger table checked at the end; the Day report
    // does without it.
    data.triggersShared = true;
    data.summarize();
    const QString day = dayHtml(data, MONDAY);
    // Each name is closed off before its colon, so the value keeps its place behind it. The Latin
    // name gets no marks, and the type 1 scale ends in yes.
    QVERIFY2(day.contains(QStringLiteral("Reizbarkeit: 5/10 · \u2068ألم\u2069: 1/10 · \u2068שינה טובה\u2069: yes")),
             qPrintable(day));
    QVERIFY2(day.contains(QStringLiteral("\u2068ضوضاء\u2069 4/10, Work 6/10")), qPrintable(day));
    QVERIFY2(day.contains(QStringLiteral("\u2068صباح\u2069: 1 of 2 steps")), qPrintable(day));
    const QString overview = overviewHtml(data);
    QVERIFY2(overview.contains(QStringLiteral("<h1>Data of \u2068דנה\u2069</h1>")), qPrintable(overview));
    // In a cell of its own the name has no neighbour to disturb, so no marks are expected there.
    QVERIFY2(overview.contains(QStringLiteral("<td>ضوضاء</td>")), qPrintable(overview));
}

void TestAnalysis::hostileNames_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("occurrences");
    // Title; scale; trigger; activity; routine.
    QTest::newRow("overview") << "overview" << 5;
    // Trigger row.
    QTest::newRow("patterns") << "patterns" << 1;
    // Scale, notes, trigger, activity time and name, routine line.
    QTest::newRow("day") << "day" << 6;
    // The heading and the text of the one section.
    QTest::newRow("about me") << "about me" << 2;
}

void TestAnalysis::hostileNames()
{
    QFETCH(QString, report);
    QFETCH(int, occurrences);
    ExportData data = hostileExport();
    data.summarize();
    QString html;
    if (report == QLatin1String("overview"))
        html = overviewHtml(data);
    else if (report == QLatin1String("patterns"))
        html = patternsHtml(data);
    else if (report == QLatin1String("day"))
        html = dayHtml(data, MONDAY);
    else
        html = aboutMeHtml(data);
    // The reports use no such tag themselves, so one that appears can only come from a name that
    // was not escaped.
    QVERIFY2(!html.contains(QStringLiteral("<b>")), qPrintable(html));
    // An exact count, so it fails both when a name is missing or altered and when it turns up in a
    // place not listed in the table.
    QCOMPARE(html.count(ESCAPED), occurrences);
    if (report == QLatin1String("overview")) {
        // Name and version are filled into text together with other values. Both placeholders must
        // survive this as they were typed.
        QVERIFY(html.contains(QStringLiteral("<h1>Data of &lt;b&gt;&amp;&quot;%1</h1>")));
        QVERIFY(html.contains(QStringLiteral("with Vindoro 5 %2</p>")));
    }
    if (report == QLatin1String("day"))
        QVERIFY(html.contains(ESCAPED + QStringLiteral(": 1 of 2 steps")));
}

void TestAnalysis::germanReports()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    ExportData data = exportOf(2);
    // The about-me text needs no flag; it appears in the list of shared parts because there is
    // one.
    data.moodsShared = data.activitiesShared = true;
    data.moods = {moodEntry(at(MONDAY, 8), 1, 60, 20)};
    // Names the person typed are not translated, only the words around them, so the Day report is
    // expected to say "Schlaf: ja".
    data.moods[0].scales = {{u"Schlaf"_s, 1, 1}};
    Activity walk = activity(MONDAY, u"Spaziergang"_s, -2, true);
    walk.time = QStringLiteral("08:00");
    walk.duration = 30;
    // The single cost of 5 appears in the overview as 5,0 with the German decimal comma. In the
    // Day report it is the planned energy, with the 2 of the walk given as recharging.
    data.activities = {walk, activity(MONDAY, u"Arbeit"_s, 5)};
    data.aboutMe = {{u"Über mich"_s, u"Text"_s}};
    data.summarize();

    verifyParts(overviewHtml(data),
                {u"<h1>Daten von Kim</h1>"_s, u"Zeitraum Montag, 2. März 2026 bis Dienstag, 3. März 2026"_s,
                 u"<p>Geteilt: Stimmungen, Energieplan, Das bin ich</p>"_s, u"<p class=\"notice\">Dies sind Einträge"_s,
                 u"<p>1 Einträge an 1 von 2 Tagen (50 %).</p>"_s, u"<td>Gut</td><td class=\"n\">1</td>"_s,
                 u"<td class=\"n\">ja: 100 %</td>"_s, u"<td class=\"n\">5,0</td>"_s},
                {});
    verifyParts(patternsHtml(data),
                {u"<h1>Muster in den Einträgen</h1>"_s, u"weniger als 3 Tagen"_s,
                 u"<tr><td>Montag</td><td class=\"n\">1</td>"_s, u"<td>Morgen (5–11)</td>"_s,
                 u"<h2>Geplante Energie und Stimmungen</h2>"_s},
                {});
    // The cell that holds 08:00 alone is the time of the mood in the German 24-hour form. The
    // activity has the same time, but its cell goes on with the duration.
    verifyParts(dayHtml(data, MONDAY),
                {u"<h2>Montag, 2. März 2026</h2>"_s, u"Tagesdurchschnitt: Wohlbefinden 75 %"_s, u"<td>08:00</td>"_s,
                 u"Schlaf: ja"_s, u"<td>08:00 (30 Min.)</td>"_s, u"Geplant: 5 Einheiten, aufladend: 2, Budget: 12"_s},
                {});
    verifyParts(aboutMeHtml(data), {u"<h1>Das bin ich</h1><p class=\"muted\">Von der Person selbst geschrieben.</p>"_s},
                {});

    // As in german(), the translator and the locale both go back, because the cases after this one
    // share them.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAnalysis::typedDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");
    const QDate march10(2026, 3, 10);
    // A null date is what typedDate() gives for a text it cannot read as a day. Two null dates
    // compare as equal.
    const QDate none;
    // The English rows read numbers as month before day: 3/10 is March 10, and 13/10/26 is refused
    // instead of being turned around. Two-digit years become 2026, 2020 and 1999 for 26, 20 and
    // 99, and three digits are refused. A year that was typed is kept, even outside the period;
    // only a missing one is taken from it, so 12/24 falls in 2025.
    struct Row {
        const char *typed;
        QDate day;
    };
    // The period runs from 1 December 2025 to 30 November 2026; a day typed
    // without its year is the one in the period.
    const Row english[] = {
        {"3/10/26", march10},
        {"3/10/2026", march10},
        {"03/10/2026", march10},
        {"3/1/26", QDate(2026, 3, 1)},
        {"12/15/25", QDate(2025, 12, 15)},
        {"3/10/20", QDate(2020, 3, 10)},
        {"1/1/99", QDate(1999, 1, 1)},
        {"March 10, 2026", march10},
        {"Mar 10, 2026", march10},
        {"Mar. 10, 2026", march10},
        {"MARCH 10, 2026", march10},
        {"march 10 26", march10},
        {"10 March 2026", march10},
        {"10 Mar 2026", march10},
        {"10-Mar-2026", march10},
        {"2026 March 10", march10},
        {"March 10th, 2026", march10},
        {"Sept 3, 2026", QDate(2026, 9, 3)},
        {"Tuesday, March 10, 2026", march10},
        {"Tue, Mar 10, 2026", march10},
        {"Tue Mar 10 2026", march10},
        {"2026-03-10", march10},
        {"2026-3-10", march10},
        {"3-10-2026", march10},
        {"3.10.2026", march10},
        {"  3 / 10 / 26  ", march10},
        {"March 10", march10},
        {"3/10", march10},
        {"12/24", QDate(2025, 12, 24)},
        {"13/10/26", none},
        {"2/30/26", none},
        {"3/10/026", none},
        {"yesterday", none},
        {"March", none},
        {"10 March Friday May", none},
    };
    // The typed text goes in as an argument of the format, and the prefix tells the two languages
    // apart in the test output. It is read as UTF-8, which the German month names need.
    for (const Row &row : english)
        QTest::addRow("en: %s", row.typed) << u"en_US"_s << QString::fromUtf8(row.typed) << row.day;
    // With the German locale the day comes first, also with slashes or hyphens, while a date that
    // starts with a four-digit year keeps its ISO order. English month names are understood too,
    // and Marz without the umlaut, but not a longer word such as Märzen. Days that do not exist,
    // such as 29 February 2026, are refused and not moved to the next month.
    const Row german[] = {
        {"1.1.2020", QDate(2020, 1, 1)},
        {"10.3.26", march10},
        {"31.3.2026", QDate(2026, 3, 31)},
        {"01.1.2026", QDate(2026, 1, 1)},
        {"10.03.2026", march10},
        {"10.3.2026", march10},
        {"10.03.26", march10},
        {"10. März 2026", march10},
        {"10 März 2026", march10},
        {"10. Mär. 2026", march10},
        {"10. märz 26", march10},
        {"10. Marz 2026", march10},
        {"Dienstag, 10. März 2026", march10},
        {"Di., 10.03.2026", march10},
        {"Di 10.3.26", march10},
        {"10.3.", march10},
        {"10.3", march10},
        {"3. Okt. 2026", QDate(2026, 10, 3)},
        {"3. Oktober 2026", QDate(2026, 10, 3)},
        {"3 okt 26", QDate(2026, 10, 3)},
        {"1. Dez. 2025", QDate(2025, 12, 1)},
        {"24.12.2025", QDate(2025, 12, 24)},
        {"10. Mai 2026", QDate(2026, 5, 10)},
        {"2026-03-10", march10},
        {"10-3-2026", march10},
        {"10/3/2026", march10},
        {"March 10, 2026", march10},
        {"1.1.99", QDate(1999, 1, 1)},
        {"24.12.", QDate(2025, 12, 24)},
        {"32.1.2026", none},
        {"29.2.2026", none},
        {"10.13.2026", none},
        {"morgen", none},
        {"10. Märzen 2026", none},
    };
    for (const Row &row : german)
        QTest::addRow("de: %s", row.typed) << u"de_DE"_s << QString::fromUtf8(row.typed) << row.day;
}

void TestAnalysis::typedDates()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    // The locale is passed in, so these rows do not depend on the default locale. The period
    // covers twelve months, so a day and month without a year match one date in it: December falls
    // in 2025, the other months in 2026.
    QCOMPARE(typedDate(typed, QDate(2025, 12, 1), QDate(2026, 11, 30), QLocale(locale)), day);
}

// Four-digit years in the locale's short format.
void TestAnalysis::shortDates()
{
    // The order and separators come from the locale, but the year is written in full. With two
    // digits, 1926 in the last check would look the same as 2026.
    QCOMPARE(shortDate(QDate(2016, 12, 18), QLocale(u"en_US"_s)), u"12/18/2016"_s);
    QCOMPARE(shortDate(QDate(2016, 12, 18), QLocale(u"de_DE"_s)), u"18.12.2016"_s);
    QCOMPARE(shortDate(QDate(1926, 3, 1), QLocale(u"en_GB"_s)), u"01/03/1926"_s);
}

// Runs the cases with a QCoreApplication and no window system, which is enough because the reports
// are compared as strings. The moc file has to be included here, since the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAnalysis)
#include "test_analysis.moc"
