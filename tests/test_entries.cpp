// The Entries page: which tables exist, their columns and cells, and how they sort.

#include "app/dialogs/textreader.h"
#include "app/entries/entriescolumns.h"
#include "app/entries/linewidths.h"
#include "app/entries/rowfitter.h"
#include "app/window/mainwindow.h"
#include "data/textlayout.h"
#include "support/actions.h"
#include "support/exports.h"
#include "support/localetimes.h"
#include "support/modalwatcher.h"
#include "support/pages.h"
#include "support/slices.h"
#include "support/warnings.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One constant serves both writing the exports and unlocking them: open() gives it to the password
// prompt, and the tests with ten-year exports pass it straight to openContent().
const QString PASSWORD = QStringLiteral("entries");

// Builds one mood record. Emotion counts from best to worst: 0 is shown as "Very good", 1 as
// "Good", 2 as "Neutral", 4 as "Very bad". Stress is fixed at 30, so the Stress cells of these
// moods read "30 %". The scales and notes keys are written even when empty, which must give empty
// cells and no columns.
QJsonObject mood(const QString &stamp, int emotion, int energy, QJsonArray scales = {},
                 const QString &notes = QString())
{
    return QJsonObject{{u"stamp"_s, stamp}, {u"emotion"_s, emotion}, {u"energy"_s, energy},
                       {u"stress"_s, 30},   {u"scales"_s, scales},   {u"notes"_s, notes}};
}

// The type decides how the value is shown: with type 1 a value of 1 reads "yes" and 0 reads "no",
// with type 2 the number itself is shown.
QJsonObject scale(const QString &name, int type, int value)
{
    return QJsonObject{{u"name"_s, name}, {u"type"_s, type}, {u"value"_s, value}};
}

// An empty time means the activity has no time and a duration of 0 means no duration; both are
// legal and change what the Time cell shows. The cost may be negative.
QJsonObject activity(const QString &day, const QString &time, int duration, const QString &name, int cost, bool done)
{
    return QJsonObject{{u"day"_s, day},   {u"time"_s, time}, {u"duration"_s, duration},
                       {u"name"_s, name}, {u"cost"_s, cost}, {u"done"_s, done}};
}

// Shared fixture of most tests, whose expectations are tied to its values and positions. Moods and
// activities are out of day order, so a table that forgot to sort would show it. One trigger entry
// has no items, one routine has no days done, one mood has two values for the same scale, and a
// single mood, at index 2, has notes. Adding or moving a record changes row counts, sort results
// and filter results further down.
QJsonObject fullContent()
{
    return QJsonObject{
        {u"from"_s, u"2026-03-01"_s},
        {u"to"_s, u"2026-03-10"_s},
        {u"moods"_s,
         QJsonArray{
             mood(u"2026-03-02T08:00:00"_s, 4, 9, {scale(u"Pain"_s, 2, 9), scale(u"Slept"_s, 1, 1)}),
             mood(u"2026-03-03T09:15:00"_s, 0, 10, {scale(u"Pain"_s, 2, 10), scale(u"Pain"_s, 2, 3)}),
             mood(u"2026-03-04T20:30:00"_s, 2, 100, {scale(u"Slept"_s, 1, 0)}, u"first line\nsecond line\nthird"_s),
             mood(u"2026-03-01T07:00:00"_s, 1, 55)}},
        {u"triggers"_s,
         QJsonArray{QJsonObject{{u"stamp"_s, u"2026-03-02T12:00:00"_s},
                                {u"items"_s, QJsonArray{QJsonObject{{u"name"_s, u"Noise"_s}, {u"intensity"_s, 3}},
                                                        QJsonObject{{u"name"_s, u"Work"_s}, {u"intensity"_s, 7}}}}},
                    QJsonObject{{u"stamp"_s, u"2026-03-05T12:00:00"_s}, {u"items"_s, QJsonArray{}}}}},
        {u"activities"_s, QJsonArray{activity(u"2026-03-02"_s, u"08:00"_s, 0, u"Breakfast"_s, 1, true),
                                     activity(u"2026-03-02"_s, u""_s, 45, u"Nap"_s, -3, false),
                                     activity(u"2026-03-02"_s, u"09:30"_s, 45, u"Walk"_s, -2, true),
                                     activity(u"2026-03-01"_s, u"10:00"_s, 30, u"Work"_s, 10, false),
                                     activity(u"2026-03-03"_s, u"11:00"_s, 15, u"Call"_s, 9, false)}},
        {u"routines"_s,
         QJsonArray{
             QJsonObject{{u"name"_s, u"Morning"_s},
                         {u"steps"_s, QJsonArray{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
                         {u"done"_s, QJsonObject{{u"2026-03-02"_s, 3}, {u"2026-03-01"_s, 5}}}},
             QJsonObject{{u"name"_s, u"Unused"_s}, {u"steps"_s, QJsonArray{u"a"_s}}, {u"done"_s, QJsonObject{}}}}},
    };
}

// Reads the header texts from the model, in model order, so columns that appear or vanish with the
// content show up as a different list.
QStringList headers(const QTableView *table)
{
    QStringList out;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        out << table->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Reads one column top to bottom in the order the model has now, so after a sort it gives the
// sorted order. Each value goes through QVariant::toString(): a QDate comes out as "2026-03-04"
// whatever the locale, an int as its digits, and a missing value as an empty string.
QStringList column(const QTableView *table, int c)
{
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        out << table->model()->index(r, c).data(Qt::DisplayRole).toString();
    return out;
}

// The counterpart of column() for one row, with the same conversion to text. The row number is a
// position in the current sort order, not the position of the record in the export.
QStringList row(const QTableView *table, int r)
{
    QStringList out;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        out << table->model()->index(r, c).data(Qt::DisplayRole).toString();
    return out;
}

} // namespace

// QtTest calls initTestCase() once, then init() and cleanup() around every test and every data
// row, so each of them starts with a fresh main window and no file open. A slot whose name ends in
// _data fills the rows for the slot of the same name, which then runs once for each row.
class TestEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tablesByCategory_data();
    void tablesByCategory();
    void tableSetup();
    void moodColumns();
    void newestFirst();
    void sorting_data();
    void sorting();
    void activityCells();
    void triggerCells();
    void routineCells();
    void notesMakeRowsTaller();
    void rowsFitTheShownWidths();
    void notesColumnReadable_data();
    void notesColumnReadable();
    void lineWidthsNeverBelowTheLayouts_data();
    void lineWidthsNeverBelowTheLayouts();
    void rowHeightsAsTheToolkitSizesThem();
    void sortedWhileMeasuredAhead();
    void columnsAsWideAsTheirWidestCell();
    void rebuildAndClose();
    void modelsUnderTheToolkitsTester();
    void nothingReachesTheClipboard();
    void filter_data();
    void filter();
    void filterKeysAndSort();
    void keysTypedAfterFindKept();
    void rowsKeepTheirFirstHeights();
    void rowTallerThanTheViewScrolls();
    void filterIgnoresAccents();
    void rowsFittedThroughTheFilter();
    void slicedJobsTakeTurns();
    void filterByWhatTheEntryHolds_data();
    void filterByWhatTheEntryHolds();
    void tablesForScreenReaders();
    void readerParts_data();
    void readerParts();
    void longTextsReadWhole();

private:
    // Finds a table by the text of its tab. The pointer is good until the next open() or close,
    // which rebuild or remove the tables.
    QTableView *table(const QString &title) const;
    void open(const QJsonObject &content);

    // Shared by all tests of the run and removed with the test object. Every open() asks for the
    // same file name in it, so a test has one export at a time.
    QTemporaryDir dir;
    MainWindow *window = nullptr;
    // This and entriesPage belong to the window and die with it in cleanup(); they must not be
    // deleted on their own.
    QTabWidget *entries = nullptr;
    QWidget *entriesPage = nullptr;
    // Answers the modal dialogs that come up while a file is opened, from its list of answers.
    ModalWatcher *watcher = nullptr;
};

// The expected cells are written as US English shows them, such as "8:30 PM" or the day "3/4/26",
// so the default locale is set before any window is built, and does not depend on the machine.
void TestEntries::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dir.isValid());
}

void TestEntries::init()
{
    failOnToolkitWarnings();
    window = new MainWindow;
    window->show();
    // Both pages are looked up by object name. Renaming them in the window's code leaves these
    // pointers null, and the tests go through them without a further check.
    entries = window->findChild<QTabWidget *>(u"entriesTabs"_s);
    entriesPage = window->findChild<QWidget *>(u"entriesPage"_s);
    watcher = new ModalWatcher;
}

// Runs after a failed test too, so a failure leaves no window behind for the next one. The watcher
// goes before the window it was created after.
void TestEntries::cleanup()
{
    delete watcher;
    delete window;
}

// Returns null when no tab has the title. rebuildAndClose() relies on that to prove that a table
// is gone; tests that expect the table use the result directly or check it first.
QTableView *TestEntries::table(const QString &title) const
{
    for (int i = 0; i < entries->count(); ++i) {
        if (entries->tabText(i) == title)
            return qobject_cast<QTableView *>(entries->widget(i));
    }
    return nullptr;
}

// The usual way in: writes the content as an encrypted export, opens it by its path as a person
// would, and waits until the pages are ready. A second call in the same test replaces the first
// file, which is how the rebuild of the tables is tested.
void TestEntries::open(const QJsonObject &content)
{
    const QString path = writeExportFile(dir.path(), u"entries.vindoro"_s, content, PASSWORD);
    // One answer for one prompt. If the list is not empty after opening, the password was not
    // asked for, and the file cannot have been unlocked with it.
    watcher->answers = {PASSWORD};
    window->openFile(path);
    QVERIFY(watcher->answers.isEmpty());
    // Opening can return before the tables are built, so nothing may be read from them until this
    // has waited for them.
    QVERIFY(pagesPrepared(*window));
}

// Each row names the categories put into the export, the tabs expected for them in order, and the
// row count of each tab. Routines give 2 rows from two routines, because a row stands for a day of
// a routine: "Morning" has two days and "Unused" has none.
void TestEntries::tablesByCategory_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("everything") << QStringList{u"moods"_s, u"triggers"_s, u"activities"_s, u"routines"_s}
                                << QStringList{u"Moods"_s, u"Triggers"_s, u"Energy plan"_s, u"Routines"_s}
                                << QList<int>{4, 2, 5, 2};
    QTest::newRow("activities and routines") << QStringList{u"activities"_s, u"routines"_s}
                                             << QStringList{u"Energy plan"_s, u"Routines"_s} << QList<int>{5, 2};
    QTest::newRow("nothing") << QStringList{} << QStringList{} << QList<int>{};
}

// Copies just the named categories out of the full fixture, so the others are missing from the
// export altogether. A missing category must give no tab at all, where tableSetup() shows that a
// category present but empty does give one.
void TestEntries::tablesByCategory()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, tabs);
    QFETCH(QList<int>, rows);
    const QJsonObject full = fullContent();
    QJsonObject content{{u"from"_s, u"2026-03-01"_s}, {u"to"_s, u"2026-03-10"_s}};
    for (const QString &key : keys)
        content.insert(key, full.value(key));
    open(content);
    QStringList titles;
    QList<int> counts;
    // Titles and counts are collected in tab order, so the comparison also fails when the right
    // tables come in the wrong order.
    for (int i = 0; i < entries->count(); ++i) {
        titles << entries->tabText(i);
        counts << qobject_cast<QTableView *>(entries->widget(i))->model()->rowCount();
    }
    QCOMPARE(titles, tabs);
    QCOMPARE(counts, rows);
}

// Uses an empty list of moods: the table exists with no rows and has its five fixed columns,
// without any scale columns or Notes, since no record asks for them.
void TestEntries::tableSetup()
{
    open(QJsonObject{{u"from"_s, u"2026-03-01"_s}, {u"to"_s, u"2026-03-10"_s}, {u"moods"_s, QJsonArray{}}});
    QTableView *moods = table(u"Moods"_s);
    QVERIFY(moods);
    QCOMPARE(moods->model()->rowCount(), 0);
    QCOMPARE(headers(moods), (QStringList{u"Day"_s, u"Time"_s, u"Mood"_s, u"Energy"_s, u"Stress"_s}));
    // Cells can be neither edited, selected, dragged nor reached through a context menu.
    // nothingReachesTheClipboard() depends on this, so loosening one of these settings opens a way
    // for notes to be copied.
    QCOMPARE(moods->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(moods->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(moods->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!moods->dragEnabled());
    QVERIFY(moods->wordWrap());
    QVERIFY(moods->alternatingRowColors());
    QVERIFY(moods->verticalHeader()->isHidden());
    QVERIFY(moods->horizontalHeader()->stretchLastSection());
    QVERIFY(moods->isSortingEnabled());
    // The indicator must agree with the order the rows are really in, which newestFirst() checks
    // by the cells.
    QCOMPARE(moods->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(moods->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// Column layout depends on the content: one column for each scale name, in the order the names
// first occur, and Notes at the end if some mood has notes. A mood without a value for a scale
// gets an empty cell, not a 0.
void TestEntries::moodColumns()
{
    open(fullContent());
    QTableView *moods = table(u"Moods"_s);
    QCOMPARE(headers(moods), (QStringList{u"Day"_s, u"Time"_s, u"Mood"_s, u"Energy"_s, u"Stress"_s, u"Pain"_s,
                                          u"Slept"_s, u"Notes"_s}));
    // Newest first; the last of two values of one scale wins, yes/no for type 1.
    QCOMPARE(row(moods, 0), localeTimes(QStringList{u"2026-03-04"_s, u"8:30 PM"_s, u"Neutral"_s, u"100 %"_s, u"30 %"_s,
                                                    u""_s, u"no"_s, u"first line\nsecond line\nthird"_s}));
    // This mood holds Pain twice, 10 and then 3, and shows 3. It has no value for Slept, so that
    // cell is empty, which differs from the "no" of the row above.
    QCOMPARE(row(moods, 1), localeTimes(QStringList{u"2026-03-03"_s, u"9:15 AM"_s, u"Very good"_s, u"10 %"_s, u"30 %"_s,
                                                    u"3"_s, u""_s, u""_s}));
    QCOMPARE(row(moods, 2), localeTimes(QStringList{u"2026-03-02"_s, u"8:00 AM"_s, u"Very bad"_s, u"9 %"_s, u"30 %"_s,
                                                    u"9"_s, u"yes"_s, u""_s}));
    // The cell holds a date, not a text, so it can be sorted as a date and written in the locale's
    // form when it is drawn. The single flag means a cell can be moved onto but not selected,
    // edited or dragged.
    QCOMPARE(moods->model()->index(0, MoodTable::DayColumn).data(Qt::DisplayRole).typeId(), QMetaType::QDate);
    QCOMPARE(moods->model()->index(0, MoodTable::DayColumn).flags(), Qt::ItemIsEnabled);

    QJsonObject noNotes = fullContent();
    QJsonArray moodList = noNotes.value(u"moods"_s).toArray();
    // Index 2 is the mood of 4 March, the one with notes. Without it the Notes column must go,
    // while Slept stays because the mood of 2 March still has a value for it.
    moodList.removeAt(2);
    noNotes.insert(u"moods"_s, moodList);
    noNotes.remove(u"triggers"_s);
    open(noNotes);
    QCOMPARE(headers(table(u"Moods"_s)),
             (QStringList{u"Day"_s, u"Time"_s, u"Mood"_s, u"Energy"_s, u"Stress"_s, u"Pain"_s, u"Slept"_s}));
}

// No sorting is asked for here, so this is the order straight after opening. The routine's days
// come in ascending order from the export, because QJsonObject keeps its keys sorted, and still
// have to be shown the other way round.
void TestEntries::newestFirst()
{
    open(fullContent());
    QCOMPARE(column(table(u"Moods"_s), 0),
             (QStringList{u"2026-03-04"_s, u"2026-03-03"_s, u"2026-03-02"_s, u"2026-03-01"_s}));
    QCOMPARE(column(table(u"Triggers"_s), 0), (QStringList{u"2026-03-05"_s, u"2026-03-02"_s}));
    QCOMPARE(column(table(u"Routines"_s), 0), (QStringList{u"2026-03-02"_s, u"2026-03-01"_s}));
}

// The column sorted by and the column read back are separate, so a sort by day can be checked by
// the times or names it moves. Where numbers are sorted, the fixture holds values whose order as
// text would differ.
void TestEntries::sorting_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("shownColumn");
    QTest::addColumn<QStringList>("expected");
    // The emotions sort as 0, 1, 2, 4. By name "Good" would come first.
    QTest::newRow("mood by number, not name") << u"Moods"_s << 2 << int(Qt::AscendingOrder) << 2
                                              << QStringList{u"Very good"_s, u"Good"_s, u"Neutral"_s, u"Very bad"_s};
    // The energies are 9, 10, 55 and 100. As texts they would come out as 10, 100, 55, 9.
    QTest::newRow("energy numerically") << u"Moods"_s << 3 << int(Qt::AscendingOrder) << 3
                                        << QStringList{u"9 %"_s, u"10 %"_s, u"55 %"_s, u"100 %"_s};
    // Column 5 is Pain. Two moods have no value for it, and their empty cells come before any
    // number in ascending order.
    QTest::newRow("0-10 scale as text") << u"Moods"_s << 5 << int(Qt::AscendingOrder) << 5
                                        << QStringList{u""_s, u""_s, u"3"_s, u"9"_s};
    QTest::newRow("day by stamp") << u"Moods"_s << 0 << int(Qt::AscendingOrder) << 1
                                  << QStringList{u"7:00 AM"_s, u"8:00 AM"_s, u"9:15 AM"_s, u"8:30 PM"_s};
    // The days descend, and so do the times within 2 March: Walk at 09:30 before Breakfast at
    // 08:00. Nap has no time and still comes first of that day instead of dropping to its end.
    QTest::newRow("activity without time first of its day, descending")
        << u"Energy plan"_s << 0 << int(Qt::DescendingOrder) << 2
        << QStringList{u"Call"_s, u"Nap"_s, u"Walk"_s, u"Breakfast"_s, u"Work"_s};
    // As texts "10" would come before "9", and the order of the negative costs would depend on
    // comparing their digits.
    QTest::newRow("activity cost numerically") << u"Energy plan"_s << 3 << int(Qt::AscendingOrder) << 3
                                               << QStringList{u"-3"_s, u"-2"_s, u"1"_s, u"9"_s, u"10"_s};
    // The strongest of intensities 3 and 7 is 7. The entry without items counts as 0 and has to
    // sort as such.
    QTest::newRow("strongest numerically")
        << u"Triggers"_s << 3 << int(Qt::DescendingOrder) << 3 << QStringList{u"7"_s, u"0"_s};
}

void TestEntries::sorting()
{
    QFETCH(QString, tab);
    QFETCH(int, sortColumn);
    QFETCH(int, order);
    QFETCH(int, shownColumn);
    QFETCH(QStringList, expected);
    open(fullContent());
    QTableView *t = table(tab);
    // The sort goes through the view, as a click on a header does, and the cells are read right
    // after it: the model must be in its new order when the call returns.
    t->sortByColumn(sortColumn, Qt::SortOrder(order));
    QCOMPARE(column(t, shownColumn), localeTimes(expected));
}

// The Time cell joins time and duration only when both are there. A duration of 0 leaves "08:00"
// alone, and a duration without a time is not shown: Nap lasts 45 minutes and its cell is empty.
void TestEntries::activityCells()
{
    open(fullContent());
    QTableView *plan = table(u"Energy plan"_s);
    QCOMPARE(headers(plan), (QStringList{u"Day"_s, u"Time"_s, u"Activity"_s, u"Energy"_s, u"Done"_s}));
    // Sorting by name fixes the rows as Breakfast, Call, Nap, Walk, Work, so rows 0, 2 and 3 are
    // the three cases wanted here.
    plan->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(row(plan, 0), (QStringList{u"2026-03-02"_s, u"08:00"_s, u"Breakfast"_s, u"1"_s, u"yes"_s})); // duration 0
    QCOMPARE(row(plan, 2), (QStringList{u"2026-03-02"_s, u""_s, u"Nap"_s, u"-3"_s, u"no"_s}));            // no time
    QCOMPARE(row(plan, 3), (QStringList{u"2026-03-02"_s, u"09:30 (45 min)"_s, u"Walk"_s, u"-2"_s, u"yes"_s})); // both
    // Kept as a number so that it sorts by value; row 3 is Walk with -2.
    QCOMPARE(plan->model()->index(3, ActivityTable::EnergyColumn).data(Qt::DisplayRole).typeId(), QMetaType::Int);
}

// Each item is shown as its name and intensity, joined by commas, and Strongest is the largest
// intensity, or 0 without items. Unlike the moods, the triggers keep their Notes column even
// though no entry here has a note.
void TestEntries::triggerCells()
{
    open(fullContent());
    QTableView *triggers = table(u"Triggers"_s);
    QCOMPARE(headers(triggers), (QStringList{u"Day"_s, u"Time"_s, u"Triggers"_s, u"Strongest"_s, u"Notes"_s}));
    QCOMPARE(row(triggers, 0), localeTimes(QStringList{u"2026-03-05"_s, u"12:00 PM"_s, u""_s, u"0"_s, u""_s}));
    QCOMPARE(row(triggers, 1),
             localeTimes(QStringList{u"2026-03-02"_s, u"12:00 PM"_s, u"Noise 3, Work 7"_s, u"7"_s, u""_s}));
}

// The total comes from the length of the routine's list of steps and the count from the day's
// entry in "done": 3 for 2 March gives "3 of 5". The routine without days gives no row.
void TestEntries::routineCells()
{
    open(fullContent());
    QTableView *routines = table(u"Routines"_s);
    QCOMPARE(headers(routines), (QStringList{u"Day"_s, u"Routine"_s, u"Steps done"_s}));
    QCOMPARE(row(routines, 0), (QStringList{u"2026-03-02"_s, u"Morning"_s, u"3 of 5"_s}));
    QCOMPARE(row(routines, 1), (QStringList{u"2026-03-01"_s, u"Morning"_s, u"5 of 5"_s}));
}

// The height that sizing the row to its contents gives at the widths the
// table has now.
static int contentHeight(QTableView *table, int row)
{
    // The height is remembered and put back after measuring. Without that the check would itself
    // fit the row, and the next try of a QTRY_COMPARE would pass whatever the table had done.
    const int height = table->rowHeight(row);
    table->resizeRowToContents(row);
    const int wanted = table->rowHeight(row);
    table->setRowHeight(row, height);
    return wanted;
}

// Returns an empty string when every row has the height its contents need. It is a text and not a
// bool so that a failed comparison prints which rows are off and by how much.
static QString unfittedRows(QTableView *table)
{
    QStringList rows;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        const int wanted = contentHeight(table, r);
        if (table->rowHeight(r) != wanted)
            rows << QStringLiteral("row %1: %2 instead of %3").arg(r).arg(table->rowHeight(r)).arg(wanted);
    }
    return rows.join(QStringLiteral("; "));
}

void TestEntries::notesMakeRowsTaller()
{
    open(fullContent());
    QTableView *moods = table(u"Moods"_s);
    // The rows are fitted to the widths the table is shown with, so the page has to be in front
    // before heights mean anything.
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    // Two scales, Pain and Slept, before the notes.
    QCOMPARE(moods->model()->index(0, MoodTable::notesColumn(2)).data().toString(),
             QStringLiteral("first line\nsecond line\nthird"));
    // Waits, since the fitting may follow the showing. Row 0 is the newest mood with three lines
    // of notes, row 1 has none.
    QTRY_VERIFY(moods->rowHeight(0) > moods->rowHeight(1) * 2);
    moods->sortByColumn(0, Qt::AscendingOrder); // the tall row moves with its entry
    // Checked without waiting: in ascending order 4 March is the last of four rows, and its height
    // must have come along with it when the sort returns.
    QVERIFY(moods->rowHeight(3) > moods->rowHeight(0) * 2);
}

// A long note without line breaks wraps at the width the Notes column is
// shown with, and again after the window or a column changed width, also
// while the page was hidden.
void TestEntries::rowsFitTheShownWidths()
{
    // 456 characters without a line break, so its height depends purely on the width of the
    // column. The trailing space matters to the comparison that finds the row later on.
    const QString longNote = QStringLiteral("slept well after the walk but woke at four and could not ").repeated(8);
    QJsonObject content = fullContent();
    QJsonArray moods = content.value(u"moods"_s).toArray();
    // Newer than the rest of the fixture, so the default order puts it in the first row.
    moods.append(mood(u"2026-03-06T10:00:00"_s, 1, 40, {}, longNote));
    content.insert(u"moods"_s, moods);
    QJsonArray triggers = content.value(u"triggers"_s).toArray();
    triggers.append(QJsonObject{{u"stamp"_s, u"2026-03-06T11:00:00"_s}, {u"notes"_s, longNote}});
    content.insert(u"triggers"_s, triggers);
    open(content);
    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    window->resize(1100, 700);
    tabs->setCurrentWidget(entriesPage);

    for (const char *title : {"Moods", "Triggers"}) {
        QTableView *shown = table(QLatin1String(title));
        entries->setCurrentWidget(shown);
        // The row is looked up by its text in the last column instead of being assumed, so the
        // search holds in whichever order the table is.
        int longRow = -1;
        for (int r = 0; r < shown->model()->rowCount(); ++r) {
            if (shown->model()->index(r, shown->model()->columnCount() - 1).data().toString() == longNote)
                longRow = r;
        }
        QVERIFY(longRow >= 0);
        QTRY_COMPARE(unfittedRows(shown), QString());
        // The smallest height in the table stands for a row of one line; the search starts from
        // the tall row itself. More than three times that height shows that the note has really
        // wrapped.
        int plain = shown->rowHeight(longRow);
        for (int r = 0; r < shown->model()->rowCount(); ++r)
            plain = std::min(plain, shown->rowHeight(r));
        const int wide = shown->rowHeight(longRow);
        QVERIFY2(wide > 3 * plain, title);

        // Narrower window, narrower Notes column, more lines: the heights must be worked out again
        // and not kept from the first showing.
        window->resize(700, 700);
        QTRY_COMPARE(unfittedRows(shown), QString());
        QVERIFY(shown->rowHeight(longRow) > wide);

        // A changed column width alone must also lead to a new fitting, with the window staying as
        // it is.
        shown->horizontalHeader()->resizeSection(1, shown->columnWidth(1) + 150);
        QTRY_COMPARE(unfittedRows(shown), QString());

        // The width changes while another page is in front, and the wait gives the hidden table
        // time to react or not. Once it is back its rows must fit the new width. The window is 400
        // px wider than when "wide" was taken and the second column 150 px, so the note still has
        // more room and needs fewer lines.
        tabs->setCurrentIndex(0);
        window->resize(1500, 700);
        QTest::qWait(200);
        tabs->setCurrentWidget(entriesPage);
        QTRY_COMPARE(unfittedRows(shown), QString());
        QVERIFY(shown->rowHeight(longRow) < wide);

        shown->sortByColumn(0, Qt::AscendingOrder);
        // No waiting here: the heights move with their rows in the sort itself.
        QCOMPARE(unfittedRows(shown), QString());
        // Back to the starting width, since the next table of the loop takes its own "wide" at it.
        window->resize(1100, 700);
    }
}

// The tables measure only the rows that can be taller than one line; the
// heights must be those that sizing every row to its contents gives.
void TestEntries::notesColumnReadable_data()
{
    // Five fixed columns and the scales stand before Notes, so 14 scales put 19 columns in front
    // of it and 2 scales put 7. The two widths try the crowded table with more and with less room.
    QTest::addColumn<int>("scaleCount");
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("many scales, wide window") << 14 << 1180;
    QTest::newRow("many scales, narrow window") << 14 << 700;
    QTest::newRow("two scales") << 2 << 1180;
}

// The Notes column takes the room the other columns leave, but at least
// min(300 px, a third of the view) and at most the view; a long note and a
// run without a space wrap in it and their rows fit them.
void TestEntries::notesColumnReadable()
{
    QFETCH(int, scaleCount);
    QFETCH(int, windowWidth);
    QJsonArray scales;
    for (int k = 0; k < scaleCount; ++k)
        scales.append(scale(QStringLiteral("Scale number %1").arg(k), 2, k % 10));
    // 40 characters repeated 300 times make 12000, more than a cell shows, so the row is fitted to
    // the shortened text.
    const QString longNote = QStringLiteral("slept badly and woke early, then walked ").repeated(300);
    // A run of 3020 characters with no space at all, which can wrap only where the table offers
    // places to break.
    const QString link = QStringLiteral("https://example.org/") + QString(3000, QLatin1Char('x'));
    QJsonObject withLong = mood(u"2026-03-04T08:00:00"_s, 1, 50, scales);
    withLong.insert(u"notes"_s, longNote);
    QJsonObject withLink = mood(u"2026-03-03T08:00:00"_s, 1, 50, scales);
    withLink.insert(u"notes"_s, link);
    open(QJsonObject{
        {u"from"_s, u"2026-03-01"_s},
        {u"to"_s, u"2026-03-10"_s},
        {u"moods"_s, QJsonArray{withLong, withLink, mood(u"2026-03-02T08:00:00"_s, 1, 50, scales, u"short"_s)}}});
    window->resize(windowWidth, 700);
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    QTableView *moods = table(u"Moods"_s);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int notes = moods->model()->columnCount() - 1;
    // Has to come before the widths are read: fitting the rows may bring a vertical scroll bar,
    // which narrows the viewport.
    QTRY_COMPARE(unfittedRows(moods), QString());
    // The view's width once the rows are fitted: a scroll bar may have come.
    const int view = moods->viewport()->width();
    // A view of 660 px asks for at least 220 px, one of 1140 px for at least 300 px.
    const int least = std::min(300, view / 3);
    const int width = moods->columnWidth(notes);
    QVERIFY2(width >= least && width <= view,
             qPrintable(QStringLiteral("Notes %1 px in a view of %2 px").arg(width).arg(view)));
    // Adds up every column before Notes. If the rest still reaches the least width, Notes must
    // fill it to the pixel: in a view of 1140 px with 500 px of other columns that is 640 px. If
    // not, only the bounds checked above apply and the table is wider than its view.
    int others = 0;
    for (int c = 0; c < notes; ++c)
        others += moods->columnWidth(c);
    if (others + least <= view)
        QCOMPARE(width, view - others); // the room left, exactly
    // Row 2 is the oldest mood, with the one-word note, and serves as the height of a plain row.
    // The long note and the run stand above it in rows 0 and 1.
    const int plain = moods->rowHeight(2);
    QVERIFY2(moods->rowHeight(0) > 5 * plain, "the long note wraps");
    QVERIFY2(moods->rowHeight(1) > 5 * plain, "the run without a space wraps");
}

// A text found to fit its column by its summed width must fit it as laid
// out, or its row is cut: the summed width is never below the layout's, and
// is the layout's where the line is laid out (another script, a mark).
void TestEntries::lineWidthsNeverBelowTheLayouts_data()
{
    // laidOut tells which promise is tested: false allows the width to be larger than the layout's
    // but not smaller, true asks for the same width.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("laidOut");
    // Many fonts draw pairs such as AV and To closer together, so a line can be narrower than the
    // sum of its letters. An answer that is too wide costs at most a needless measurement of the
    // row; one too narrow would cut the text.
    QTest::newRow("kerned capitals") << u"AVATAR To Wa Ty LT"_s << false;
    QTest::newRow("ligatures") << u"office fluffy affix"_s << false;
    QTest::newRow("accents precomposed") << u"Café Ångström Łódź ŒŸ"_s << false;
    QTest::newRow("digits and separators") << u"2026-01-05 10:45 100 %"_s << false;
    QTest::newRow("punctuation") << u"\"Yes,\" (maybe) – fine; 1/2… ok?"_s << false;
    // The mark follows its letter as a character of its own and is drawn over it, so widths of
    // single characters cannot simply be added up.
    QTest::newRow("combining mark") << u"Cafe\u0301 noe\u0308l"_s << true;
    QTest::newRow("right to left") << u"مرحبا بالعالم"_s << true;
    QTest::newRow("emoji") << u"good day 🌤️ 👩‍👩‍👧"_s << true;
    // A soft hyphen is a character in the string but is normally visible only where a line breaks
    // at it.
    QTest::newRow("soft hyphen") << u"Stimmungs\u00adtagebuch"_s << true;
}

void TestEntries::lineWidthsNeverBelowTheLayouts()
{
    QFETCH(QString, line);
    QFETCH(bool, laidOut);
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.7);
    QFont italic = QApplication::font();
    italic.setItalic(true);
    // A LineWidths object is made anew for each font, because the widths it keeps hold for that
    // font alone. A larger bold and an italic have other advances and other kerning than the plain
    // font.
    for (const QFont &font : {QApplication::font(), bold, italic}) {
        LineWidths widths(font);
        const qreal layout = QFontMetricsF(font).horizontalAdvance(line);
        // Twice: the second from what the first measured.
        for (int pass = 0; pass < 2; ++pass) {
            const qreal width = widths.width(line);
            // QCOMPARE on floating-point values allows a tiny relative difference. The other
            // branch needs its own slack of 1e-9, as a sum of many advances may end a rounding
            // error below the layout's value.
            if (laidOut)
                QCOMPARE(width, layout);
            else
                QVERIFY2(width >= layout - 1e-9,
                         qPrintable(u"%1 < %2 in %3"_s.arg(width).arg(layout).arg(font.toString())));
        }
        // Each word alone, as a cell of its own.
        for (const QString &word : line.split(QLatin1Char(' ')))
            QVERIFY(widths.width(word) >= QFontMetricsF(font).horizontalAdvance(word) - 1e-9);
    }
}

void TestEntries::rowHeightsAsTheToolkitSizesThem()
{
    // Makes two tables that are alike cell for cell. One is sized by sizeRowsToContents() and the
    // other by Qt's own resizeRowsToContents(), which is right by definition here, so each row can
    // be compared.
    auto build = [] {
        auto *table = new QTableWidget(1500, 4);
        table->setWordWrap(true);
        table->horizontalHeader()->setStretchLastSection(true);
        table->resize(700, 400);
        for (int r = 0; r < table->rowCount(); ++r) {
            auto set = [&](int c, const QVariant &value) {
                auto *item = new QTableWidgetItem;
                // Set as a value for the display role and not as a text, so the first column holds
                // real dates and is measured in the form the view gives them.
                item->setData(Qt::DisplayRole, value);
                table->setItem(r, c, item);
            };
            set(0, QDate(2026, 1, 1).addDays(r));
            set(1, r % 7 == 0 ? QStringLiteral("Very bad") : QStringLiteral("Good"));
            // Wider than its column only after the rows that sized the column.
            set(2, r == 1200 ? QStringLiteral("wide ").repeated(12) : QString::number(r % 11));
            QString note;
            if (r % 13 == 0)
                note = QStringLiteral("two\nlines");
            else if (r % 17 == 0)
                note = QStringLiteral("word ").repeated(30);
            else if (r == 1300)
                note = QStringLiteral("word ").repeated(300); // wraps in its column
            set(3, note);
        }
        // Runs once all cells are set, and takes the widths from the leading rows. Row 1200 lies
        // beyond them, so its text is wider than its column and has to wrap there.
        table->resizeColumnsToContents();
        return table;
    };
    std::unique_ptr<QTableWidget> ours(build());
    std::unique_ptr<QTableWidget> reference(build());
    sizeRowsToContents(ours.get());
    reference->resizeRowsToContents();
    // Collects the different heights. If all rows were equally tall the comparison would pass
    // without having tested anything, hence the checks after the loop that tall rows exist.
    QSet<int> heights;
    for (int r = 0; r < reference->rowCount(); ++r) {
        heights.insert(reference->rowHeight(r));
        if (ours->rowHeight(r) != reference->rowHeight(r))
            QFAIL(qPrintable(QStringLiteral("row %1: %2 instead of %3")
                                 .arg(r)
                                 .arg(ours->rowHeight(r))
                                 .arg(reference->rowHeight(r))));
    }
    // Row 1 has an empty note and short cells, so it is one line high. Row 1200 is taller because
    // of its third column, which shows that columns other than the last count towards a row's
    // height.
    QVERIFY(reference->rowHeight(1200) > reference->rowHeight(1));
    QVERIFY(reference->rowHeight(1300) > reference->rowHeight(1));
    QVERIFY(heights.size() >= 3); // one line, two lines, wrapped texts
}

// A long table's texts are measured ahead of its showing, a slice at a time;
// a sort half-way moves rows already measured and rows not yet measured
// around. The one text wider than its column lies at the end until the sort
// brings it to the front, and its row must still be fitted once shown.
void TestEntries::sortedWhileMeasuredAhead()
{
    // 12000 rows are far more than one slice of measuring gets through, so the sort below falls
    // into the middle of the work.
    QTableWidget shown(12000, 3);
    shown.setWordWrap(true);
    shown.horizontalHeader()->setStretchLastSection(true);
    shown.resize(600, 300);
    const int last = shown.rowCount() - 1;
    // The first column holds the row number, so sorting it in descending order turns the table
    // round: row 11999 with the long text comes to the top and row 11998 with the wider middle
    // cell comes second.
    for (int r = 0; r < shown.rowCount(); ++r) {
        auto *day = new QTableWidgetItem;
        day->setData(Qt::DisplayRole, r);
        shown.setItem(r, 0, day);
        shown.setItem(r, 1, new QTableWidgetItem(r == last - 1 ? u"a little wider"_s : u"narrow"_s));
        shown.setItem(r, 2, new QTableWidgetItem(r == last ? u"wide "_s.repeated(40) : u"note %1"_s.arg(r)));
    }
    // Both widths are fixed by hand. 60 px is too little for "a little wider", so the second
    // column has to grow by itself.
    shown.setColumnWidth(0, 80);
    shown.setColumnWidth(1, 60);
    keepRowsFitted(&shown);
    QCoreApplication::processEvents(); // one slice of the measuring ahead, far from the end
    shown.sortItems(0, Qt::DescendingOrder);
    // "wide " repeated 40 times is 200 characters. This and the next line make sure that the sort
    // brought the two special rows to the top, or the checks that follow would look at ordinary
    // rows.
    QCOMPARE(shown.item(0, 2)->text().size(), 200);
    QCOMPARE(shown.item(1, 1)->text(), u"a little wider"_s);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // The last column wraps; the one before it is widened to its widest
    // cell, measured in the order the sort left.
    QTRY_VERIFY(shown.rowHeight(0) > 2 * shown.rowHeight(1));
    QTRY_COMPARE(unfittedRows(&shown), QString());
    // Compared with the size the view itself asks for in that cell, so the test holds for any
    // font.
    QVERIFY(shown.columnWidth(1) >= shown.sizeHintForIndex(shown.model()->index(1, 1)).width());
}

// The view sizes a column from the first thousand rows of the order the
// records were built in; an entry past them (shown near the top, newest
// first) and every sorted order keep their texts on one line too.
void TestEntries::columnsAsWideAsTheirWidestCell()
{
    // Keeps the rest of the fixture and replaces the triggers. The start of the range moves back
    // to take in entries from 2022 on.
    QJsonObject content = fullContent();
    content.insert(u"from"_s, u"2022-01-01"_s);
    QJsonArray triggers;
    // Two entries a day for 1500 entries reach into January 2024. The long name is at 1400, beyond
    // the first thousand records, and since the newest come first it is shown in row 1499 - 1400 =
    // 99.
    for (int i = 0; i < 1500; ++i) {
        const QDateTime stamp = QDateTime(QDate(2022, 1, 1), QTime(9, 0)).addSecs(qint64(i) * 3600 * 12);
        const QString name = i == 1400 ? u"Argument with the landlord about the heating"_s : u"Noise"_s;
        triggers.append(QJsonObject{{u"stamp"_s, stamp.toString(Qt::ISODate)},
                                    {u"items"_s, QJsonArray{QJsonObject{{u"name"_s, name}, {u"intensity"_s, 3}}}}});
    }
    content.insert(u"triggers"_s, triggers);
    open(content);
    QTableView *shown = table(u"Triggers"_s);
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    entries->setCurrentWidget(shown);
    QAbstractItemModel *model = shown->model();
    QCOMPARE(model->rowCount(), 1500);
    // Names the cells whose text needs more than the column has, with the grid line counted in,
    // and returns an empty string if there are none. The last column is left out because it wraps.
    // Three cells are enough for a message, as a column that is too narrow could list hundreds.
    auto narrowCells = [shown, model] {
        QStringList cut;
        const int grid = shown->showGrid() ? 1 : 0;
        for (int c = 0; c < model->columnCount() - 1; ++c) {
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex cell = model->index(r, c);
                if (shown->sizeHintForIndex(cell).width() + grid > shown->columnWidth(c))
                    cut << u"row %1 column %2: %3"_s.arg(r).arg(c).arg(cell.data().toString());
            }
        }
        return cut.mid(0, 3).join(u"; "_s);
    };
    QTRY_COMPARE(unfittedRows(shown), QString());
    QCOMPARE(narrowCells(), QString());
    // Every order is tried because the result must not depend on which records happen to come
    // first when a column is measured.
    for (int c = 0; c < model->columnCount(); ++c) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            shown->sortByColumn(c, order);
            QTRY_COMPARE(unfittedRows(shown), QString());
            QCOMPARE(narrowCells(), QString());
        }
    }
}

// The toolkit's model tester watches every table's model through sorts by
// every column both ways, a filter, a rebuild and close: each change
// announced as the views expect it, every index valid.
void TestEntries::modelsUnderTheToolkitsTester()
{
    open(fullContent());
    QCOMPARE(entries->count(), 4);
    // Guarded pointers: they turn null when the models are destroyed, which is how the end of the
    // test can tell that the rebuild and the close left none behind.
    QList<QPointer<QAbstractItemModel>> models;
    for (int i = 0; i < entries->count(); ++i) {
        auto *shown = qobject_cast<QTableView *>(entries->widget(i));
        QVERIFY(shown);
        QAbstractItemModel *model = shown->model();
        // With its model, so that a tester never outlives what it watches.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
        models << model;
    }
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    for (int i = 0; i < entries->count(); ++i) {
        entries->setCurrentIndex(i);
        auto *shown = qobject_cast<QTableView *>(entries->widget(i));
        for (int column = 0; column < shown->model()->columnCount(); ++column) {
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                // The testers listen to the model's signals and record a failure without leaving
                // this function. The test asks for failures after each sort, so the message can
                // name the table and the column that caused it.
                shown->sortByColumn(column, order);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(u"%1, column %2"_s.arg(entries->tabText(i)).arg(column)));
            }
        }
        // Filtered, then sorted: the rows left move with their records.
        field->setText(u"walk"_s);
        // The filter works in slices run by the event loop, so the rows are complete only once the
        // slices are done. "walk" matches one activity and nothing in the other three tables, so
        // the testers also see tables lose all their rows and get them back.
        QVERIFY(slicesDone());
        shown->sortByColumn(0, Qt::AscendingOrder);
        field->clear();
        QVERIFY(slicesDone());
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"%1, filtered"_s.arg(entries->tabText(i))));
    }
    // An export without moods rebuilds the page. After the close that follows, all four models
    // watched from the start must be gone; the wait is for the event loop, which does the
    // deleting.
    QJsonObject other = fullContent();
    other.remove(u"moods"_s);
    open(other);
    windowAction(*window, u"closeAction"_s)->trigger();
    QTRY_VERIFY(std::all_of(models.cbegin(), models.cend(), [](const auto &model) { return model.isNull(); }));
}

void TestEntries::rebuildAndClose()
{
    // Opens a second file over the first. The tabs must match the new content at once, while the
    // old table itself may live until the event loop deletes it; the guarded pointer shows when
    // that happens.
    open(fullContent());
    QPointer<QTableView> old = table(u"Moods"_s);
    QJsonObject other = fullContent();
    other.remove(u"moods"_s);
    open(other);
    QCOMPARE(entries->count(), 3);
    QVERIFY(!table(u"Moods"_s));
    QTRY_VERIFY(old.isNull()); // removed tables are deleted by the event loop

    windowAction(*window, u"closeAction"_s)->trigger();
    // The tabs are gone as soon as the action returns, the widgets a little later, so the first is
    // compared directly and the second waited for.
    QCOMPARE(entries->count(), 0);
    QTRY_VERIFY(entries->findChildren<QTableView *>().isEmpty());
}

// The tables and the report pages show a person's notes; no key or mouse
// path may put them on the system clipboard, where other programs keep them.
static QStringList shownRows(const QTableView *table, int column)
{
    // Like column(), but passes over hidden rows, so it gives what a person sees in the order it
    // is seen.
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        if (!table->isRowHidden(r))
            out << table->model()->index(r, column).data(Qt::DisplayRole).toString();
    }
    return out;
}

// Each row gives the tab, the text typed, the column to read back and the cells expected in it,
// newest first. The column read is often not the one that matched, which shows that whole rows are
// kept and not just cells.
void TestEntries::filter_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("moods by a word of the notes")
        << u"Moods"_s << u"SECOND line"_s << int(MoodTable::TimeColumn) << QStringList{u"8:30 PM"_s};
    QTest::newRow("moods by a mood's name")
        << u"Moods"_s << u"very"_s << int(MoodTable::MoodColumn) << QStringList{u"Very good"_s, u"Very bad"_s};
    QTest::newRow("moods by a shown number")
        << u"Moods"_s << u"100 %"_s << int(MoodTable::EnergyColumn) << QStringList{u"100 %"_s};
    // A day can be found in either form: with the four-digit year the table shows and with the
    // two-digit year of the locale's short format in the next row.
    QTest::newRow("moods by a day as shown, four-digit year")
        << u"Moods"_s << u"3/4/2026"_s << int(MoodTable::TimeColumn) << QStringList{u"8:30 PM"_s};
    QTest::newRow("moods by a day as the locale writes it short")
        << u"Moods"_s << u"3/4/26"_s << int(MoodTable::TimeColumn) << QStringList{u"8:30 PM"_s};
    QTest::newRow("moods by the year") << u"Moods"_s << u"2026"_s << int(MoodTable::TimeColumn)
                                       << QStringList{u"8:30 PM"_s, u"9:15 AM"_s, u"8:00 AM"_s, u"7:00 AM"_s};
    QTest::newRow("moods, no match") << "Moods"
                                     << "zebra" << int(MoodTable::TimeColumn) << QStringList{};
    QTest::newRow("triggers by a name") << u"Triggers"_s << u"noise"_s << int(TriggerTable::TriggersColumn)
                                        << QStringList{u"Noise 3, Work 7"_s};
    QTest::newRow("triggers by the strongest")
        << u"Triggers"_s << u"7"_s << int(TriggerTable::TriggersColumn) << QStringList{u"Noise 3, Work 7"_s};
    QTest::newRow("energy plan by an activity")
        << u"Energy plan"_s << u"walk"_s << int(ActivityTable::ActivityColumn) << QStringList{u"Walk"_s};
    // Nap also lasts 45 minutes, but without a time its cell is empty, so it must not be found by
    // text that nobody can see.
    QTest::newRow("energy plan by a duration")
        << u"Energy plan"_s << u"(45 min)"_s << int(ActivityTable::ActivityColumn) << QStringList{u"Walk"_s};
    QTest::newRow("routines by steps done")
        << u"Routines"_s << u"3 of 5"_s << int(RoutineTable::StepsColumn) << QStringList{u"3 of 5"_s};
}

// Typing shows only the rows of the current table that hold the text in a
// shown cell, and the line beside the field counts them.
void TestEntries::filter()
{
    // The expected texts go through localeTimes() before they are compared; the count is checked
    // against the number of rows seen before filtering.
    QFETCH(QString, tab);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QStringList, shown);
    open(fullContent());
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    QTableView *filtered = table(tab);
    // The filter acts on the table in front, so the tab is chosen before anything is typed.
    entries->setCurrentWidget(filtered);
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    auto *count = window->findChild<QLabel *>(u"filterCount"_s);
    QVERIFY(field && count);
    QCOMPARE(field->placeholderText(), QStringLiteral("Filter entries"));
    // Taken before the filter is set, as the total for the count and as the order that must be
    // back afterwards.
    const QStringList all = shownRows(filtered, column);
    field->setText(text);
    QVERIFY(slicesDone());
    QCOMPARE(shownRows(filtered, column), localeTimes(shown));
    QCOMPARE(count->text(), shown.isEmpty() ? QStringLiteral("No entries match \u201c%1\u201d").arg(text)
                                            : QStringLiteral("%1 of %2 entries").arg(shown.size()).arg(all.size()));
    // Read straight after clearing, with no wait for slices: an empty field has to bring all rows
    // back, in their old order, and empty the count before the call returns.
    field->clear();
    QCOMPARE(shownRows(filtered, column), all);
    QCOMPARE(count->text(), QString());
}

// Ctrl+F takes the keyboard to the field from the tables, Escape empties it;
// the filter stays when another table is shown and when a column is sorted,
// and neither the sort nor its indicator change.
void TestEntries::filterKeysAndSort()
{
    open(fullContent());
    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentWidget(entriesPage);
    // A widget has the keyboard focus only in the active window, so the focus checks below would
    // fail in one that is merely visible.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTableView *moods = table(u"Moods"_s);
    QTableView *activities = table(u"Energy plan"_s);
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    // From the page's tab, as after Ctrl+Tab onto it, and from a table.
    tabs->tabBar()->setFocus();
    QTRY_VERIFY(tabs->tabBar()->hasFocus());
    QTest::keyClick(tabs->tabBar(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    moods->setFocus();
    QTRY_VERIFY(moods->hasFocus());
    QTest::keyClick(moods, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, u"w"_s);
    QVERIFY(slicesDone());
    // Once typing pauses, the count is the field's description, said anew.
    const QString counted = window->findChild<QLabel *>(u"filterCount"_s)->text();
    QVERIFY(!counted.isEmpty());
    // The description is set after a pause in typing and not with each letter, so a screen reader
    // is not interrupted at every key; hence the wait.
    QTRY_COMPARE(field->accessibleDescription(), counted);
    const QStringList moodDays = shownRows(moods, MoodTable::DayColumn);
    QCOMPARE(moods->horizontalHeader()->sortIndicatorSection(), int(MoodTable::DayColumn));
    QCOMPARE(moods->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    entries->setCurrentWidget(activities);
    // Showing another table puts the same filter to work on it, again in slices.
    QVERIFY(slicesDone());
    // Words that start with a w; no other cell of these rows has one.
    QCOMPARE(shownRows(activities, ActivityTable::ActivityColumn), (QStringList{u"Walk"_s, u"Work"_s}));
    activities->sortByColumn(ActivityTable::ActivityColumn, Qt::DescendingOrder);
    QCOMPARE(shownRows(activities, ActivityTable::ActivityColumn), (QStringList{u"Work"_s, u"Walk"_s}));
    // To a screen reader the table has the shown rows, in their order.
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(activities)->tableInterface();
    // The accessible table must follow the filter too: two rows, numbered from 0, and no cell
    // beyond them.
    QCOMPARE(cells->rowCount(), 2);
    QCOMPARE(cells->cellAt(0, ActivityTable::ActivityColumn)->text(QAccessible::Name), u"Work"_s);
    QCOMPARE(cells->cellAt(1, ActivityTable::ActivityColumn)->text(QAccessible::Name), u"Walk"_s);
    QCOMPARE(cells->cellAt(1, ActivityTable::ActivityColumn)->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(cells->cellAt(2, ActivityTable::ActivityColumn), nullptr);
    entries->setCurrentWidget(moods);
    QCOMPARE(shownRows(moods, MoodTable::DayColumn), moodDays);
    QCOMPARE(moods->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    // The field is empty now, so the rows seen and the rows of the model must be equally many.
    QCOMPARE(shownRows(moods, MoodTable::DayColumn).size(), moods->model()->rowCount());
    entries->setCurrentWidget(activities);
    QCOMPARE(shownRows(activities, ActivityTable::ActivityColumn).size(), 5);
    // A screen reader's cells of rows the filter took away and brought back
    // say those rows again.
    auto spoken = [cells] {
        QStringList names;
        for (int row = 0; row < cells->rowCount(); ++row)
            names << cells->cellAt(row, ActivityTable::ActivityColumn)->text(QAccessible::Name);
        return names;
    };
    // The same interface object is used before, during and after the filter. Cells it handed out
    // for removed rows must not keep speaking for them, nor stay silent when the rows return.
    const QStringList everyActivity = spoken();
    QCOMPARE(everyActivity.size(), 5);
    field->setText(u"nap"_s);
    QVERIFY(slicesDone());
    QCOMPARE(spoken(), QStringList{u"Nap"_s});
    field->clear();
    QCOMPARE(spoken(), everyActivity);

    // Sorting by keys: Alt+Up and Alt+Down by the current cell's column; the
    // order is told in the header and the table's description, also after a
    // click on a header.
    activities->setFocus();
    QTRY_VERIFY(activities->hasFocus());
    // Alt+Up and Alt+Down sort by the column of the current cell, so one has to be set first.
    activities->setCurrentIndex(activities->model()->index(0, ActivityTable::ActivityColumn));
    QTest::keyClick(activities, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(column(activities, ActivityTable::ActivityColumn),
             (QStringList{u"Breakfast"_s, u"Call"_s, u"Nap"_s, u"Walk"_s, u"Work"_s}));
    // The sort moves the rows but must leave the keyboard in its column, or the next key would
    // sort by another one.
    QCOMPARE(activities->currentIndex().column(), int(ActivityTable::ActivityColumn));
    QCOMPARE(activities->model()
                 ->headerData(ActivityTable::ActivityColumn, Qt::Horizontal, Qt::AccessibleTextRole)
                 .toString(),
             u"Activity, sorted ascending"_s);
    // A column that is not sorted gives no accessible text of its own, so the role is empty and
    // not "not sorted".
    QCOMPARE(activities->model()->headerData(ActivityTable::DayColumn, Qt::Horizontal, Qt::AccessibleTextRole),
             QVariant());
    QCOMPARE(activities->accessibleDescription(), u"Sorted by Activity, ascending"_s);
    QTest::keyClick(activities, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(column(activities, ActivityTable::ActivityColumn),
             (QStringList{u"Work"_s, u"Walk"_s, u"Nap"_s, u"Call"_s, u"Breakfast"_s}));
    QCOMPARE(activities->accessibleDescription(), u"Sorted by Activity, descending"_s);
    QAccessibleInterface *header = QAccessible::queryAccessibleInterface(activities)
                                       ->tableInterface()
                                       ->cellAt(0, 0)
                                       ->tableCellInterface()
                                       ->columnHeaderCells()
                                       .value(0);
    QVERIFY(header);
    // Sets the indicator as a click on the header does. The header cell was fetched before this,
    // so its name has to be worked out when it is asked for and not when it was created.
    activities->horizontalHeader()->setSortIndicator(ActivityTable::DayColumn, Qt::AscendingOrder);
    QCOMPARE(header->text(QAccessible::Name), u"Day, sorted ascending"_s);
    QCOMPARE(activities->accessibleDescription(), u"Sorted by Day, ascending"_s);
}

// Case and accents do not matter: "cafe" finds "Café", "CAFÉ" finds "cafe",
// the capital sharp s finds the small one.
// Ctrl+F and a word typed at once after a long export opens, before its
// tables are there: the word goes into the filter, in order, whenever the
// tables arrive.
void TestEntries::keysTypedAfterFindKept()
{
    // The lowest iteration count keeps the key derivation short, since the time here is to go into
    // building the pages. The content covers 3650 days, enough that the tables are not ready when
    // opening returns.
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QByteArray tenYears =
        writeExport(QJsonDocument(syntheticContent(3650, 10, 7)).toJson(QJsonDocument::Compact), PASSWORD, options);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Takes the bytes and the password directly, so no prompt comes in between and the keys can
    // follow at once.
    QCOMPARE(window->openContent(tenYears, PASSWORD), LoadResult::Ok);
    // A condition of the test, not its result: with the pages ready the keys would go the ordinary
    // way. It is checked again after typing, to be sure that all keys came before the tables.
    QVERIFY(!window->pagesReady());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    // Sent to whichever widget has the focus, as a real keyboard would do. The extra k and the
    // Backspace leave "walk", so the keys that edit have to be kept and replayed in order with the
    // letters.
    QTest::keyClicks(QApplication::focusWidget(), u"walkk"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QVERIFY(!window->pagesReady());
    QVERIFY(pagesPrepared(*window, 120000));
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    QCOMPARE(field->text(), u"walk"_s);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // The word " of " stands only in the count of a filter that found something, so this shows
    // that the replayed text really filtered the table and did not just land in the field.
    QTRY_VERIFY2(window->findChild<QLabel *>(u"filterCount"_s)->text().contains(u" of "_s),
                 qPrintable(window->findChild<QLabel *>(u"filterCount"_s)->text()));
}

// The rows a person first sees keep their heights: nothing is sized again a
// moment later, on a long export whose tables are shown as soon as built.
void TestEntries::rowsKeepTheirFirstHeights()
{
    // The same long export as in keysTypedAfterFindKept(), now asking whether heights change after
    // the rows are first seen. Text jumping under the reader's eyes is what this guards against.
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QByteArray tenYears =
        writeExport(QJsonDocument(syntheticContent(3650, 10, 7)).toJson(QJsonDocument::Compact), PASSWORD, options);
    window->resize(1180, 760);
    QCOMPARE(window->openContent(tenYears, PASSWORD), LoadResult::Ok);
    QVERIFY(pagesPrepared(*window, 120000));
    for (int tab = 0; tab < entries->count(); ++tab) {
        auto *shown = qobject_cast<QTableView *>(entries->widget(tab));
        QVERIFY(shown);
        // Read right after the first paint, which the table's own filter
        // on its viewport precedes.
        struct FirstPaint : QObject {
            QTableView *table = nullptr;
            QList<int> heights;
            bool painted = false;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // Reacts to the first paint alone. The reading is put off until that paint is
                // over, and the timer is tied to this object, so it cannot fire once the filter is
                // gone. At most the first 40 rows are read, from the one at the top edge.
                if (event->type() == QEvent::Paint && !painted) {
                    painted = true;
                    QTimer::singleShot(0, this, [this] {
                        for (int r = table->rowAt(0); r >= 0 && r < table->model()->rowCount() && r < 40; ++r)
                            heights << table->rowHeight(r);
                    });
                }
                // The event is watched, not taken, so the table paints as usual.
                return false;
            }
        } first;
        first.table = shown;
        // Installed before the page and the tab are brought to the front, or the first paint could
        // be missed.
        shown->viewport()->installEventFilter(&first);
        window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
        entries->setCurrentIndex(tab);
        QTRY_VERIFY(!first.heights.isEmpty());
        // Gives a late sizing time to happen. Then as many rows as before are read again from the
        // top and must have the very same heights.
        QTest::qWait(1500);
        QList<int> later;
        for (int r = shown->rowAt(0); r >= 0 && r < shown->model()->rowCount() && later.size() < first.heights.size();
             ++r)
            later << shown->rowHeight(r);
        QVERIFY2(later == first.heights, qPrintable(entries->tabText(tab)));
        shown->viewport()->removeEventFilter(&first);
    }
}

// A note longer than the view is tall can be read to its end, also when it
// is the only row the filter leaves.
void TestEntries::rowTallerThanTheViewScrolls()
{
    // 53 characters repeated 200 times are 10600, so the word added at the end lies past the 10000
    // characters a cell shows. The filter must find it there as well.
    const QString longNote = QStringLiteral("woke at four and could not sleep again, then walked. ").repeated(200);
    QJsonObject content = fullContent();
    QJsonArray moods = content.value(u"moods"_s).toArray();
    moods.append(mood(u"2026-03-06T10:00:00"_s, 1, 40, {}, longNote + u"unmistakable"_s));
    content.insert(u"moods"_s, moods);
    open(content);
    window->resize(900, 600);
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    QTableView *moodsTable = table(u"Moods"_s);
    entries->setCurrentWidget(moodsTable);
    window->findChild<QLineEdit *>(u"filterField"_s)->setText(u"unmistakable"_s);
    QVERIFY(slicesDone());
    QTRY_COMPARE(unfittedRows(moodsTable), QString());
    // Finds the row the filter left, whichever position it has; none at all would fail the check
    // after the loop.
    int shownRow = -1;
    for (int r = 0; r < moodsTable->model()->rowCount(); ++r) {
        if (!moodsTable->isRowHidden(r))
            shownRow = r;
    }
    QVERIFY(shownRow >= 0);
    // Without this the test would say nothing, since a row that fits into the view needs no
    // scrolling.
    QVERIFY(moodsTable->rowHeight(shownRow) > moodsTable->viewport()->height());
    QScrollBar *bar = moodsTable->verticalScrollBar();
    // The row's end comes into view once scrolled to the end, whenever the
    // view has laid out its range (later on a slow machine).
    auto endInView = [&] {
        // Goes to the end again on each try, because the range may still grow while the view is
        // being laid out. The row's bottom edge then has to lie within the viewport, with 1 px
        // allowed. Scrolling that stopped at whole rows could not reach it.
        bar->setValue(bar->maximum());
        return bar->maximum() > 0
               && moodsTable->rowViewportPosition(shownRow) + moodsTable->rowHeight(shownRow)
                      <= moodsTable->viewport()->height() + 1;
    };
    QTRY_VERIFY2(endInView(), qPrintable(u"%1 of %2 px scrolled, the row %3 px from the top"_s.arg(bar->value())
                                             .arg(bar->maximum())
                                             .arg(moodsTable->rowViewportPosition(shownRow))));
}

// Rows the filter brings back are sized to their texts, and one the filter
// leaves keeps its height through a sort; the cell the keyboard is on stays
// in sight as the rows around it come and go.
void TestEntries::rowsFittedThroughTheFilter()
{
    // 120 days from 1 January to 30 April, of which every fourth is tall: 30 tall rows and 90
    // plain ones.
    QJsonArray moods;
    const QDate first(2026, 1, 1);
    for (int day = 0; day < 120; ++day)
        moods.append(mood(first.addDays(day).toString(Qt::ISODate) + u"T08:00:00"_s, 1, 50, {},
                          day % 4 == 0 ? u"tall\nsecond line\nthird line"_s : u"plain"_s));
    open(QJsonObject{{u"from"_s, u"2026-01-01"_s}, {u"to"_s, u"2026-04-30"_s}, {u"moods"_s, moods}});
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    QTableView *moodsTable = table(u"Moods"_s);
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    QTRY_COMPARE(unfittedRows(moodsTable), QString());
    // True only when the current cell lies in the viewport as a whole, not when just an edge of it
    // shows.
    auto inSight = [moodsTable] {
        const QRect cell = moodsTable->visualRect(moodsTable->currentIndex());
        return cell.isValid() && moodsTable->viewport()->rect().contains(cell);
    };
    field->setText(u"plain"_s);
    QVERIFY(slicesDone());
    QCOMPARE(moodsTable->model()->rowCount(), 90);
    // The heights are compared at once, without waiting: rows must be right from the moment the
    // filter has finished.
    QCOMPARE(unfittedRows(moodsTable), QString());
    // A cell in the middle of the 90 plain rows. When the 30 tall rows come back around it,
    // everything above it grows, so the view has to scroll to keep it in sight.
    moodsTable->setCurrentIndex(moodsTable->model()->index(45, MoodTable::DayColumn));
    field->clear();
    QVERIFY(slicesDone());
    QCOMPARE(moodsTable->model()->rowCount(), 120);
    QCOMPARE(unfittedRows(moodsTable), QString());
    QVERIFY(inSight());
    // Newest first: the 1st of January is the last row, and tall.
    moodsTable->setCurrentIndex(moodsTable->model()->index(119, MoodTable::DayColumn));
    // Moves the view away from the current cell in the last row. The filter must bring the cell
    // back into sight, though the person had scrolled off it.
    moodsTable->scrollToTop();
    field->setText(u"tall"_s);
    QVERIFY(slicesDone());
    QCOMPARE(moodsTable->model()->rowCount(), 30);
    QVERIFY(inSight());
    moodsTable->sortByColumn(MoodTable::DayColumn, Qt::AscendingOrder);
    QCOMPARE(unfittedRows(moodsTable), QString());
    // After the ascending sort row 0 is 1 January with three lines, so it has to be more than
    // twice the default height. A row that lost its height in the sort would fall back to one
    // line.
    QVERIFY(moodsTable->rowHeight(0) > moodsTable->verticalHeader()->defaultSectionSize() * 2);
}

// Jobs under way share one slice a pass and take turns: one that uses up the
// slice leaves the pass to the window, and the next one starts the next pass.
// A job may stop itself or destroy another at work.
void TestEntries::slicedJobsTakeTurns()
{
    // Lets jobs left by the window finish first; they would take turns with the ones below and
    // shift the pass numbers.
    QVERIFY(slicesDone());
    QStringList calls;
    int passes = 0;
    // Makes a job that always uses up its slice: it notes its name and the pass, then spins until
    // the deadline. Returning true means finished, which happens on the last of its slices; the
    // count lives in the lambda and lasts from call to call.
    auto busy = [&calls, &passes](const QString &name, int slices) {
        return [&calls, &passes, name, left = slices](const QDeadlineTimer &deadline) mutable {
            calls << u"%1@%2"_s.arg(name).arg(passes);
            while (!deadline.hasExpired()) {
            }
            return --left == 0;
        };
    };
    SlicedJob first(busy(u"a"_s, 2));
    SlicedJob second(busy(u"b"_s, 2));
    // Returns at once with time left and asks for more, so the same pass can go on to the next
    // job.
    auto *third = new SlicedJob([&](const QDeadlineTimer &) {
        calls << u"t@%1"_s.arg(passes);
        return false;
    });
    int stops = 0;
    SlicedJob *stopping = nullptr;
    stopping = new SlicedJob([&](const QDeadlineTimer &) {
        calls << u"s@%1"_s.arg(passes);
        // Covers the two awkward cases in turn: the first call destroys a job that is waiting in
        // the queue, the second stops the job that is running. After stop() the returned false
        // must not queue it again.
        if (++stops == 1) {
            delete third; // another job, queued
            third = nullptr;
        } else {
            stopping->stop(); // itself, at work
        }
        return false;
    });
    first.start();
    second.start();
    third->start();
    stopping->start();
    first.start(); // queued already: keeps its turn
    for (; passes < 6; ++passes)
        QCoreApplication::processEvents();
    // Pass 0 goes to a and pass 1 to b, each using the whole slice. In pass 2 t and s return
    // early, s having destroyed t, and a takes the rest and finishes. Pass 3 finishes b, pass 4
    // runs s, which stops itself, and pass 5 has nothing to do.
    QCOMPARE(calls, (QStringList{u"a@0"_s, u"b@1"_s, u"t@2"_s, u"s@2"_s, u"a@2"_s, u"b@3"_s, u"s@4"_s}));
    delete stopping;
    QVERIFY(slicesDone());
}

// The notes are on three days, so the results come newest first. Neither the typed text nor the
// note has to carry the accent for the two to match.
void TestEntries::filterIgnoresAccents()
{
    open(QJsonObject{{u"from"_s, u"2026-03-01"_s},
                     {u"to"_s, u"2026-03-10"_s},
                     {u"moods"_s, QJsonArray{mood(u"2026-03-02T08:00:00"_s, 1, 50, {}, u"Im Café gewesen"_s),
                                             mood(u"2026-03-03T08:00:00"_s, 1, 50, {}, u"cafe at noon"_s),
                                             mood(u"2026-03-04T08:00:00"_s, 1, 50, {}, u"Straße"_s)}}});
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    QTableView *moods = table(u"Moods"_s);
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    const int notes = moods->model()->columnCount() - 1;
    field->setText(QStringLiteral("cafe"));
    QVERIFY(slicesDone());
    QCOMPARE(shownRows(moods, notes), (QStringList{u"cafe at noon"_s, u"Im Café gewesen"_s}));
    field->setText(QStringLiteral("CAFÉ"));
    QVERIFY(slicesDone());
    QCOMPARE(shownRows(moods, notes).size(), 2);
    // Typed with the capital sharp s. Folding the case fully turns both the capital and the small
    // one into "ss", so both sides become "strasse"; lowering letter by letter would not cover the
    // spelling with two s.
    field->setText(QStringLiteral("STRAẞE"));
    QVERIFY(slicesDone());
    QCOMPARE(shownRows(moods, notes), QStringList{u"Straße"_s});
}

void TestEntries::filterByWhatTheEntryHolds_data()
{
    // "found" lists positions in "notes", in ascending order.
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    const QString run =
        QStringLiteral("https://example.org/ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");
    // "1 Dec 2026" also occurs inside "11 Dec 2026", but starts there in the middle of a number,
    // so only the second note counts.
    QTest::newRow("a day inside another day")
        << QStringList{u"met on 11 Dec 2026"_s, u"met on 1 Dec 2026"_s} << u"1 Dec 2026"_s << QList<int>{1};
    QTest::newRow("a number inside another number")
        << QStringList{u"174 steps"_s, u"74 steps"_s, u"walked 74"_s} << u"74"_s << QList<int>{1, 2};
    // A text that begins with a letter or digit has to begin a word, so "Uncomfortable" is passed
    // over. It need not end one: "comfort" finds "comfortable".
    QTest::newRow("a word's start") << QStringList{u"Uncomfortable"_s, u"comfortable chair"_s} << u"comfort"_s
                                    << QList<int>{1};
    // A text that begins with a bracket has no word start to ask for. The second note has the
    // number but no bracket, so it stays out.
    QTest::newRow("not from a letter: anywhere")
        << QStringList{u"done (45 min)"_s, u"45 min"_s} << u"(45"_s << QList<int>{0};
    QTest::newRow("ss finds ß") << QStringList{u"Straße"_s, u"Strasse"_s, u"Stra"_s} << u"strasse"_s
                                << QList<int>{0, 1};
    QTest::newRow("ß finds ss") << QStringList{u"Straße"_s, u"STRASSE"_s} << u"straße"_s << QList<int>{0, 1};
    QTest::newRow("accents dropped") << QStringList{u"Im Café"_s, u"cafeteria"_s} << u"CAFÉ"_s << QList<int>{0, 1};
    // The run has 82 characters, and a cell gets places to break after every 60. The search must
    // still match the run as it was written.
    QTest::newRow("across the breaks of a long run")
        << QStringList{u"see "_s + run, u"see nothing"_s} << run << QList<int>{0};
    // 2100 times 5 characters put the word at position 10500, past what the cell shows. The second
    // note has the word twice and still counts as one entry.
    QTest::newRow("a word past the shown part")
        << QStringList{QStringLiteral("word ").repeated(2100) + u"needle"_s, u"needle"_s.repeated(2)} << u"needle"_s
        << QList<int>{0, 1};
    QTest::newRow("nothing") << QStringList{u"one"_s, u"two"_s} << u"zebra"_s << QList<int>{};
}

// The filter compares the text the entry holds, whole, from where a word
// starts, with the case folded fully and the accents dropped; a search that
// finds nothing says so.
void TestEntries::filterByWhatTheEntryHolds()
{
    QFETCH(QStringList, notes);
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    QJsonArray moods;
    // Note i is dated day i + 1 of March, padded to two digits, so the day read from a shown row
    // minus 1 gives back the note's position. The month leaves room for 31 notes.
    for (int i = 0; i < notes.size(); ++i)
        moods.append(
            mood(QStringLiteral("2026-03-%1T08:00:00").arg(i + 1, 2, 10, QLatin1Char('0')), 1, 50, {}, notes.at(i)));
    open(QJsonObject{{u"from"_s, u"2026-03-01"_s}, {u"to"_s, u"2026-03-31"_s}, {u"moods"_s, moods}});
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    QTableView *table = this->table(u"Moods"_s);
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    auto *count = window->findChild<QLabel *>(u"filterCount"_s);
    field->setText(text);
    QVERIFY(slicesDone());
    QList<int> shown;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        // The rows are newest first; the notes' order is the days'.
        shown << table->model()->index(row, MoodTable::DayColumn).data(Qt::DisplayRole).toDate().day() - 1;
    }
    // The table shows the newest first, so the positions were collected in descending order.
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, found);
    QCOMPARE(count->text(), found.isEmpty() ? QStringLiteral("No entries match \u201c%1\u201d").arg(text)
                                            : QStringLiteral("%1 of %2 entries").arg(found.size()).arg(notes.size()));
}

void TestEntries::nothingReachesTheClipboard()
{
    QJsonObject content = fullContent();
    // Adds text to a report page as well, so that the browsers have private words to leak and not
    // just the tables.
    content.insert(u"aboutMe"_s, QJsonArray{QJsonObject{{u"heading"_s, u"Me"_s}, {u"text"_s, u"private words"_s}}});
    open(content);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString sentinel = QStringLiteral("sentinel of the test");
    // Where the platform has a selection clipboard, merely marking text with the mouse fills it,
    // so both are watched there.
    const QList<QClipboard::Mode> modes = clipboard->supportsSelection()
                                              ? QList<QClipboard::Mode>{QClipboard::Clipboard, QClipboard::Selection}
                                              : QList<QClipboard::Mode>{QClipboard::Clipboard};
    for (QClipboard::Mode mode : modes)
        clipboard->setText(sentinel, mode);
    QStringList leaks;
    // Notes which path changed the clipboard and puts the sentinel back, so that one leak is not
    // blamed on every path after it. All of them are reported together at the end.
    auto untouched = [&](const QString &path) {
        for (QClipboard::Mode mode : modes) {
            if (clipboard->text(mode) != sentinel) {
                leaks << QStringLiteral("%1: \"%2\"").arg(path, clipboard->text(mode));
                clipboard->setText(sentinel, mode);
            }
        }
    };
    // Selects everything, then tries both pairs of keys for copying and cutting. They are sent to
    // the widget and to its viewport, as either may handle them.
    auto keys = [&](QWidget *widget, const QString &name) {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete, Qt::ShiftModifier);
        untouched(name);
    };

    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentWidget(entriesPage);
    for (int i = 0; i < entries->count(); ++i) {
        entries->setCurrentIndex(i);
        auto *table = static_cast<QTableView *>(entries->widget(i));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QPoint cell = table->visualRect(table->model()->index(0, c)).center();
            // A click and a double-click make the cell current and would select or open it for
            // editing if the table allowed that; the copy keys follow with the cell in that state.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            keys(table, entries->tabText(i) + QStringLiteral(" column ") + QString::number(c));
            keys(table->viewport(), entries->tabText(i) + QStringLiteral(" viewport"));
        }
        QVERIFY(!table->dragEnabled());
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    }
    // The filter field holds the person's own typing: its copy keys copy
    // that and nothing of the tables it filters.
    auto *field = window->findChild<QLineEdit *>(u"filterField"_s);
    QTest::keyClicks(field, u"Walk"_s);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // The filter field is the exception and is expected to copy. The sentinel is then restored,
    // since the next check would take the typed word for a leak.
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("Walk"));
    for (QClipboard::Mode mode : modes)
        clipboard->setText(sentinel, mode);
    field->clear();
    for (QTextBrowser *browser : window->findChildren<QTextBrowser *>()) {
        if (browser->toPlainText().isEmpty())
            continue;
        // The day browser sits inside the timeline page, while the other browsers are themselves
        // pages of the tabs. The widget must be in front for the mouse events to mean anything.
        tabs->setCurrentWidget(browser->objectName() == QLatin1String("dayBrowser")
                                   ? window->findChild<QWidget *>(u"timelinePage"_s)
                                   : static_cast<QWidget *>(browser));
        QVERIFY(browser->isVisible());
        // Drags across the text and then double-clicks a word, the two ways to mark text with the
        // mouse. Afterwards there must be no selection, even where nothing reached the clipboard.
        QTest::mousePress(browser->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseMove(browser->viewport(), QPoint(300, 200));
        QTest::mouseRelease(browser->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QTest::mouseDClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        keys(browser, browser->objectName());
        keys(browser->viewport(), browser->objectName() + QStringLiteral(" viewport"));
        QVERIFY(!browser->textCursor().hasSelection());
    }
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
}

// A screen reader hears each table's name, its header texts and its cells.
void TestEntries::tablesForScreenReaders()
{
    // Asks through the accessibility interfaces what assistive technology would get: the table's
    // name equals its tab, and a cell's name equals the text shown in it.
    open(fullContent());
    for (const char *title : {"Moods", "Triggers", "Energy plan", "Routines"}) {
        QTableView *shown = table(QLatin1String(title));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(title));
        QAccessibleTableInterface *cells = face->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnDescription(0), QStringLiteral("Day"));
        QAccessibleInterface *cell = cells->cellAt(0, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), shown->model()->index(0, 1).data().toString());
    }

    // Tab leaves a table at once, Shift+Tab comes back; the arrows stay inside.
    window->findChild<QTabWidget *>(u"tabs"_s)->setCurrentWidget(entriesPage);
    entries->setCurrentWidget(table(u"Moods"_s));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTableView *moods = table(u"Moods"_s);
    moods->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), moods);
    moods->setCurrentIndex(moods->model()->index(0, 0));
    // An arrow key moves to the next cell and keeps the focus in the table. Tab must not do the
    // same, or leaving the table by keyboard would take a step for every cell.
    QTest::keyClick(moods, Qt::Key_Right);
    QCOMPARE(moods->currentIndex().column(), 1);
    QCOMPARE(QApplication::focusWidget(), moods);
    QTest::keyClick(moods, Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() != moods, "Tab moved from cell to cell");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), moods);
}

void TestEntries::readerParts_data()
{
    // The number of parts follows from the limit of 10000 UTF-16 units: 10000 still fit into one,
    // 10001 need two. An empty text has one empty part, so there is always a part to show.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parts");
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("short, lines kept") << QStringLiteral("one\ntwo\n\nthree") << 1;
    QTest::newRow("exactly one part") << QString(10000, QLatin1Char('x')) << 1;
    QTest::newRow("one more than a part") << QString(10001, QLatin1Char('x')) << 2;
    // The pair takes units 9999 and 10000, across the limit. The first part therefore ends after
    // the 9999 letters and the whole pair goes into the second.
    QTest::newRow("pair across the end of a part") << QString(9999, QLatin1Char('x')) + pair + u"y"_s << 2;
    // 12 characters repeated 3000 times are 36000: three parts that end at a space shortly before
    // the limit, and the rest.
    QTest::newRow("words") << QStringLiteral("a few words ").repeated(3000) << 4;
    // 1048576 units without a space are cut at the limit itself: 104 full parts and one of 8576.
    QTest::newRow("1 MiB without a space") << QString(1 << 20, QLatin1Char('n')) << 105;
}

// Every character in order, in parts a view lays out at once, none ending
// inside a pair or a word where a space is near.
void TestEntries::readerParts()
{
    QFETCH(QString, text);
    QFETCH(int, parts);
    TextReader reader(QStringLiteral("Notes"), text);
    QCOMPARE(reader.partCount(), parts);
    QString joined;
    for (int i = 0; i < reader.partCount(); ++i) {
        const QString part = reader.partText(i);
        QVERIFY(part.size() <= TextReader::PART_CHARACTERS);
        // This is the first half of the emoji used in the data. A part ending with it would have
        // split the pair.
        QVERIFY(!part.endsWith(QChar(0xD83D)));
        if (i + 1 < reader.partCount() && text.contains(QLatin1Char(' ')))
            QVERIFY2(part.endsWith(QLatin1Char(' ')), qPrintable(part.right(20)));
        joined += part;
    }
    // Joined again the parts must give the text exactly, so nothing is lost, repeated or added at
    // the cuts.
    QCOMPARE(joined, text);
    QCOMPARE(reader.currentPart(), 0);
    reader.showPart(parts - 1);
    QCOMPARE(reader.currentPart(), parts - 1);
    QCOMPARE(reader.findChild<QTextBrowser *>(u"wholeText"_s)->toPlainText(), reader.partText(parts - 1));
    // The part's text is what assistive technology reads, the part in its name.
    auto *view = reader.findChild<QTextBrowser *>(u"wholeText"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    QAccessibleTextInterface *textFace = face->textInterface();
    QVERIFY(textFace);
    QCOMPARE(textFace->text(0, textFace->characterCount()), reader.partText(parts - 1));
    // The name tells the part as counted from 1, "Notes: Part 4 of 4" for index 3. A text of one
    // part keeps the plain title.
    QCOMPARE(face->text(QAccessible::Name), parts > 1 ? u"Notes: Part %1 of %2"_s.arg(parts).arg(parts) : u"Notes"_s);
}

// A text too long to show whole in a cell or a report shows its beginning,
// and every character of it can still be read: Enter or a double-click on
// the cell, or the report's link by mouse or keys, opens it whole.
void TestEntries::longTextsReadWhole()
{
    // The cell's cut falls on the first half of a pair, which stays whole.
    const QString words =
        QStringLiteral("ab ") + QStringLiteral("walked by the river \U0001F600 again ").repeated(1000);
    const QString run = QString(1 << 20, QLatin1Char('n'));
    const QString about = QStringLiteral("about me in many words ").repeated(6000);
    QJsonObject withWords = mood(u"2026-03-04T08:00:00"_s, 1, 50);
    // After 3 leading units each repeat of the words has 29, with the emoji's first half 20 units
    // in: 3 + 344 * 29 + 20 = 9999. Cutting at 10000 units would keep half of that pair, so the
    // cell is expected to stop at 9999.
    withWords.insert(u"notes"_s, words);
    QJsonObject withRun = mood(u"2026-03-03T08:00:00"_s, 1, 50);
    withRun.insert(u"notes"_s, run);
    open(
        QJsonObject{{u"from"_s, u"2026-03-01"_s},
                    {u"to"_s, u"2026-03-10"_s},
                    {u"moods"_s, QJsonArray{withWords, withRun, mood(u"2026-03-02T08:00:00"_s, 1, 50, {}, u"short"_s)}},
                    {u"aboutMe"_s, QJsonArray{QJsonObject{{u"heading"_s, u"Me"_s}, {u"text"_s, about}}}}});
    QTableView *moods = table(u"Moods"_s);
    QVERIFY(moods);
    auto *tabs = window->findChild<QTabWidget *>(u"tabs"_s);
    tabs->setCurrentWidget(entriesPage);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int notes = moods->model()->columnCount() - 1;
    // The run gets places to break every 60 characters; the reader shows it as written.
    QCOMPARE(column(moods, notes),
             QStringList({words.left(9999) + QStringLiteral(" \u2026"),
                          withLineBreaks(run, 60).left(10000) + QStringLiteral(" \u2026"), u"short"_s}));
    QCOMPARE(moods->model()->index(0, notes).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Double-click or press Return to read the whole text."));
    // The hint belongs to shortened cells alone; a note shown whole has nothing more to open.
    QVERIFY(!moods->model()->index(2, notes).data(Qt::ToolTipRole).isValid());

    // Puts the parts together without turning the pages, to compare the whole with the original
    // text.
    auto readerText = [](TextReader *reader) {
        QString whole;
        for (int i = 0; i < reader->partCount(); ++i)
            whole += reader->partText(i);
        return whole;
    };
    // Gives null for no reader and also for more than one, so a key or click that opened two would
    // fail the test as well.
    auto onlyReader = [&]() -> TextReader * {
        const QList<TextReader *> readers = window->findChildren<TextReader *>();
        return readers.size() == 1 ? readers.first() : nullptr;
    };
    moods->setFocus();
    moods->setCurrentIndex(moods->model()->index(0, notes));
    QTest::keyClick(moods, Qt::Key_Return);
    TextReader *reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(reader->windowTitle(), QStringLiteral("Notes"));
    QCOMPARE(readerText(reader), words);
    QVERIFY(reader->isVisible());
    reader->close();
    // The closed reader has to be deleted and not just hidden, which the event loop does. The next
    // onlyReader() would otherwise count it.
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());

    // Row 0 is very tall and pushes this row out of the view. With its top at the top edge, a
    // point 8 px inside the cell is sure to be hit.
    moods->scrollTo(moods->model()->index(1, notes), QAbstractItemView::PositionAtTop);
    // A person's double-click: the first click's press and release, then the second press.
    const QPoint at = moods->visualRect(moods->model()->index(1, notes)).topLeft() + QPoint(8, 8);
    QTest::mouseClick(moods->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(moods->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(reader->partCount(), 105);
    // The reader gets the note as written, without the places to break that the cell puts into the
    // run.
    QCOMPARE(readerText(reader), run);
    QPushButton *next = nullptr;
    for (QPushButton *button : reader->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("&Next part"))
            next = button;
    }
    QVERIFY(next);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(reader->currentPart(), 1);
    // The second part starts at character 10000, because the run has no space to end a part at
    // earlier.
    QCOMPARE(reader->findChild<QTextBrowser *>(u"wholeText"_s)->toPlainText(), run.mid(10000, 10000));
    QTest::keyClick(reader, Qt::Key_Escape);
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());

    // Neither a note that is shown whole nor a cell of another column opens a reader.
    moods->setCurrentIndex(moods->model()->index(2, notes));
    QTest::keyClick(moods, Qt::Key_Return);
    moods->setCurrentIndex(moods->model()->index(0, 0));
    QTest::keyClick(moods, Qt::Key_Return);
    QVERIFY(window->findChildren<TextReader *>().isEmpty());

    // The report's link, found where the report cut the text.
    auto *browser = window->findChild<QTextBrowser *>(u"aboutMeBrowser"_s);
    tabs->setCurrentWidget(browser);
    QVERIFY(browser->toPlainText().contains(QLatin1String("more characters not shown")));
    QTextCursor link(browser->document());
    // Walks the document piece by piece until it meets the link, with position 0 meaning not found
    // yet. The cursor is set two characters in, so that the click lands inside the link's text and
    // not at its border.
    for (QTextBlock block = browser->document()->begin(); block.isValid() && link.position() == 0;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref().startsWith(QLatin1String("whole-text:"))) {
                link.setPosition(it.fragment().position() + 2);
                break;
            }
        }
    }
    QVERIFY(link.position() > 0);
    browser->setTextCursor(link);
    browser->ensureCursorVisible();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                      browser->cursorRect(link).center() + QPoint(2, 0));
    reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(reader->windowTitle(), QStringLiteral("Whole text"));
    QCOMPARE(readerText(reader), about);
    // Closed before the way by keys is tried, which must open a reader of its own.
    reader->close();
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());

    // From the start of the document Tab goes to the first link and Return follows it, so the
    // whole text can be reached without a mouse.
    browser->moveCursor(QTextCursor::Start);
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(readerText(reader), about);

    // The text goes with the file.
    QVERIFY(QMetaObject::invokeMethod(window, "closeFile"));
    // The reader opened by keys is still there when the file is closed, and has to go with it, or
    // the text would stay readable after the file was closed.
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());
}

// Supplies main() with an application object. The test class is declared in a source file, so its
// moc output has to be included at the end of the same file.
QTEST_MAIN(TestEntries)
#include "test_entries.moc"
