// The Entries page: which tables exist, their columns and cells, and how they sort.

#include "app/entriescolumns.h"
#include "app/mainwindow.h"
#include "app/rowsizing.h"
#include "app/textreader.h"
#include "data/textlayout.h"
#include "support/exports.h"
#include "support/modalwatcher.h"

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
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>

namespace {

const QString PASSWORD = QStringLiteral("entries");

QJsonObject mood(const char *stamp, int emotion, int energy, QJsonArray scales = {}, const char *notes = "")
{
    return QJsonObject{{"stamp", stamp}, {"emotion", emotion}, {"energy", energy},
                       {"stress", 30},   {"scales", scales},   {"notes", notes}};
}

QJsonObject scale(const char *name, int type, int value)
{
    return QJsonObject{{"name", name}, {"type", type}, {"value", value}};
}

QJsonObject activity(const char *day, const char *time, int duration, const char *name, int cost, bool done)
{
    return QJsonObject{{"day", day},   {"time", time}, {"duration", duration},
                       {"name", name}, {"cost", cost}, {"done", done}};
}

QJsonObject fullContent()
{
    return QJsonObject{
        {"from", "2026-03-01"},
        {"to", "2026-03-10"},
        {"moods",
         QJsonArray{mood("2026-03-02T08:00:00", 4, 9, {scale("Pain", 2, 9), scale("Slept", 1, 1)}),
                    mood("2026-03-03T09:15:00", 0, 10, {scale("Pain", 2, 10), scale("Pain", 2, 3)}),
                    mood("2026-03-04T20:30:00", 2, 100, {scale("Slept", 1, 0)}, "first line\nsecond line\nthird"),
                    mood("2026-03-01T07:00:00", 1, 55)}},
        {"triggers", QJsonArray{QJsonObject{{"stamp", "2026-03-02T12:00:00"},
                                            {"items", QJsonArray{QJsonObject{{"name", "Noise"}, {"intensity", 3}},
                                                                 QJsonObject{{"name", "Work"}, {"intensity", 7}}}}},
                                QJsonObject{{"stamp", "2026-03-05T12:00:00"}, {"items", QJsonArray{}}}}},
        {"activities", QJsonArray{activity("2026-03-02", "08:00", 0, "Breakfast", 1, true),
                                  activity("2026-03-02", "", 45, "Nap", -3, false),
                                  activity("2026-03-02", "09:30", 45, "Walk", -2, true),
                                  activity("2026-03-01", "10:00", 30, "Work", 10, false),
                                  activity("2026-03-03", "11:00", 15, "Call", 9, false)}},
        {"routines", QJsonArray{QJsonObject{{"name", "Morning"},
                                            {"steps", QJsonArray{"a", "b", "c", "d", "e"}},
                                            {"done", QJsonObject{{"2026-03-02", 3}, {"2026-03-01", 5}}}},
                                QJsonObject{{"name", "Unused"}, {"steps", QJsonArray{"a"}}, {"done", QJsonObject{}}}}},
    };
}

QStringList headers(const QTableWidget *table)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << table->horizontalHeaderItem(c)->text();
    return out;
}

QStringList column(const QTableWidget *table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->data(Qt::DisplayRole).toString();
    return out;
}

QStringList row(const QTableWidget *table, int r)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << table->item(r, c)->data(Qt::DisplayRole).toString();
    return out;
}

} // namespace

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
    void rowHeightsAsTheToolkitSizesThem();
    void sortedWhileMeasuredAhead();
    void rebuildAndClose();
    void nothingReachesTheClipboard();
    void filter_data();
    void filter();
    void filterKeysAndSort();
    void filterIgnoresAccents();
    void tablesForScreenReaders();
    void readerParts_data();
    void readerParts();
    void longTextsReadWhole();

private:
    QTableWidget *table(const QString &title) const;
    void open(const QJsonObject &content);

    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QTabWidget *entries = nullptr;
    ModalWatcher *watcher = nullptr;
};

void TestEntries::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dir.isValid());
}

void TestEntries::init()
{
    window = new MainWindow;
    window->show();
    entries = window->findChild<QTabWidget *>("entriesTabs");
    watcher = new ModalWatcher;
}

void TestEntries::cleanup()
{
    delete watcher;
    delete window;
}

QTableWidget *TestEntries::table(const QString &title) const
{
    for (int i = 0; i < entries->count(); ++i) {
        if (entries->tabText(i) == title)
            return qobject_cast<QTableWidget *>(entries->widget(i));
    }
    return nullptr;
}

void TestEntries::open(const QJsonObject &content)
{
    const QString path = writeExportFile(dir.path(), "entries.vindoro", content, PASSWORD);
    watcher->answers = {PASSWORD};
    window->openFile(path);
    QVERIFY(watcher->answers.isEmpty());
}

void TestEntries::tablesByCategory_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("everything") << QStringList{"moods", "triggers", "activities", "routines"}
                                << QStringList{"Moods", "Triggers", "Energy plan", "Routines"}
                                << QList<int>{4, 2, 5, 2};
    QTest::newRow("activities and routines")
        << QStringList{"activities", "routines"} << QStringList{"Energy plan", "Routines"} << QList<int>{5, 2};
    QTest::newRow("nothing") << QStringList{} << QStringList{} << QList<int>{};
}

void TestEntries::tablesByCategory()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, tabs);
    QFETCH(QList<int>, rows);
    const QJsonObject full = fullContent();
    QJsonObject content{{"from", "2026-03-01"}, {"to", "2026-03-10"}};
    for (const QString &key : keys)
        content.insert(key, full.value(key));
    open(content);
    QStringList titles;
    QList<int> counts;
    for (int i = 0; i < entries->count(); ++i) {
        titles << entries->tabText(i);
        counts << qobject_cast<QTableWidget *>(entries->widget(i))->rowCount();
    }
    QCOMPARE(titles, tabs);
    QCOMPARE(counts, rows);
}

void TestEntries::tableSetup()
{
    open(QJsonObject{{"from", "2026-03-01"}, {"to", "2026-03-10"}, {"moods", QJsonArray{}}});
    QTableWidget *moods = table("Moods");
    QVERIFY(moods);
    QCOMPARE(moods->rowCount(), 0);
    QCOMPARE(headers(moods), (QStringList{"Day", "Time", "Mood", "Energy", "Stress"}));
    QCOMPARE(moods->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(moods->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(moods->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!moods->dragEnabled());
    QVERIFY(moods->wordWrap());
    QVERIFY(moods->alternatingRowColors());
    QVERIFY(moods->verticalHeader()->isHidden());
    QVERIFY(moods->horizontalHeader()->stretchLastSection());
    QVERIFY(moods->isSortingEnabled());
    QCOMPARE(moods->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(moods->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

void TestEntries::moodColumns()
{
    open(fullContent());
    QTableWidget *moods = table("Moods");
    QCOMPARE(headers(moods), (QStringList{"Day", "Time", "Mood", "Energy", "Stress", "Pain", "Slept", "Notes"}));
    // Newest first; the last of two values of one scale wins, yes/no for type 1.
    QCOMPARE(row(moods, 0), (QStringList{"2026-03-04", "8:30 PM", "Neutral", "100 %", "30 %", "", "no",
                                         "first line\nsecond line\nthird"}));
    QCOMPARE(row(moods, 1), (QStringList{"2026-03-03", "9:15 AM", "Very good", "10 %", "30 %", "3", "", ""}));
    QCOMPARE(row(moods, 2), (QStringList{"2026-03-02", "8:00 AM", "Very bad", "9 %", "30 %", "9", "yes", ""}));
    QCOMPARE(moods->item(0, MoodTable::DayColumn)->data(Qt::DisplayRole).typeId(), QMetaType::QDate);
    QCOMPARE(moods->item(0, MoodTable::DayColumn)->flags(), Qt::ItemIsEnabled);

    QJsonObject noNotes = fullContent();
    QJsonArray moodList = noNotes.value("moods").toArray();
    moodList.removeAt(2);
    noNotes.insert("moods", moodList);
    noNotes.remove("triggers");
    open(noNotes);
    QCOMPARE(headers(table("Moods")), (QStringList{"Day", "Time", "Mood", "Energy", "Stress", "Pain", "Slept"}));
}

void TestEntries::newestFirst()
{
    open(fullContent());
    QCOMPARE(column(table("Moods"), 0), (QStringList{"2026-03-04", "2026-03-03", "2026-03-02", "2026-03-01"}));
    QCOMPARE(column(table("Triggers"), 0), (QStringList{"2026-03-05", "2026-03-02"}));
    QCOMPARE(column(table("Routines"), 0), (QStringList{"2026-03-02", "2026-03-01"}));
}

void TestEntries::sorting_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("shownColumn");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mood by number, not name")
        << "Moods" << 2 << int(Qt::AscendingOrder) << 2 << QStringList{"Very good", "Good", "Neutral", "Very bad"};
    QTest::newRow("energy numerically") << "Moods" << 3 << int(Qt::AscendingOrder) << 3
                                        << QStringList{"9 %", "10 %", "55 %", "100 %"};
    QTest::newRow("0-10 scale as text") << "Moods" << 5 << int(Qt::AscendingOrder) << 5
                                        << QStringList{"", "", "3", "9"};
    QTest::newRow("day by stamp") << "Moods" << 0 << int(Qt::AscendingOrder) << 1
                                  << QStringList{"7:00 AM", "8:00 AM", "9:15 AM", "8:30 PM"};
    QTest::newRow("activity without time first of its day, descending")
        << "Energy plan" << 0 << int(Qt::DescendingOrder) << 2
        << QStringList{"Call", "Nap", "Walk", "Breakfast", "Work"};
    QTest::newRow("activity cost numerically")
        << "Energy plan" << 3 << int(Qt::AscendingOrder) << 3 << QStringList{"-3", "-2", "1", "9", "10"};
    QTest::newRow("strongest numerically") << "Triggers" << 3 << int(Qt::DescendingOrder) << 3 << QStringList{"7", "0"};
}

void TestEntries::sorting()
{
    QFETCH(QString, tab);
    QFETCH(int, sortColumn);
    QFETCH(int, order);
    QFETCH(int, shownColumn);
    QFETCH(QStringList, expected);
    open(fullContent());
    QTableWidget *t = table(tab);
    t->sortByColumn(sortColumn, Qt::SortOrder(order));
    QCOMPARE(column(t, shownColumn), expected);
}

void TestEntries::activityCells()
{
    open(fullContent());
    QTableWidget *plan = table("Energy plan");
    QCOMPARE(headers(plan), (QStringList{"Day", "Time", "Activity", "Energy", "Done"}));
    plan->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(row(plan, 0), (QStringList{"2026-03-02", "08:00", "Breakfast", "1", "yes"}));      // duration 0
    QCOMPARE(row(plan, 2), (QStringList{"2026-03-02", "", "Nap", "-3", "no"}));                 // no time
    QCOMPARE(row(plan, 3), (QStringList{"2026-03-02", "09:30 (45 min)", "Walk", "-2", "yes"})); // both
    QCOMPARE(plan->item(3, ActivityTable::EnergyColumn)->data(Qt::DisplayRole).typeId(), QMetaType::Int);
}

void TestEntries::triggerCells()
{
    open(fullContent());
    QTableWidget *triggers = table("Triggers");
    QCOMPARE(headers(triggers), (QStringList{"Day", "Time", "Triggers", "Strongest", "Notes"}));
    QCOMPARE(row(triggers, 0), (QStringList{"2026-03-05", "12:00 PM", "", "0", ""}));
    QCOMPARE(row(triggers, 1), (QStringList{"2026-03-02", "12:00 PM", "Noise 3, Work 7", "7", ""}));
}

void TestEntries::routineCells()
{
    open(fullContent());
    QTableWidget *routines = table("Routines");
    QCOMPARE(headers(routines), (QStringList{"Day", "Routine", "Steps done"}));
    QCOMPARE(row(routines, 0), (QStringList{"2026-03-02", "Morning", "3 of 5"}));
    QCOMPARE(row(routines, 1), (QStringList{"2026-03-01", "Morning", "5 of 5"}));
}

// The height that sizing the row to its contents gives at the widths the
// table has now.
static int contentHeight(QTableWidget *table, int row)
{
    const int height = table->rowHeight(row);
    table->resizeRowToContents(row);
    const int wanted = table->rowHeight(row);
    table->setRowHeight(row, height);
    return wanted;
}

static QString unfittedRows(QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        const int wanted = contentHeight(table, r);
        if (table->rowHeight(r) != wanted)
            rows << QStringLiteral("row %1: %2 instead of %3").arg(r).arg(table->rowHeight(r)).arg(wanted);
    }
    return rows.join(QStringLiteral("; "));
}

void TestEntries::notesMakeRowsTaller()
{
    open(fullContent());
    QTableWidget *moods = table("Moods");
    window->findChild<QTabWidget *>("tabs")->setCurrentWidget(entries);
    // Two scales, Pain and Slept, before the notes.
    QCOMPARE(moods->item(0, MoodTable::notesColumn(2))->text(), QStringLiteral("first line\nsecond line\nthird"));
    QTRY_VERIFY(moods->rowHeight(0) > moods->rowHeight(1) * 2);
    moods->sortByColumn(0, Qt::AscendingOrder); // the tall row moves with its entry
    QVERIFY(moods->rowHeight(3) > moods->rowHeight(0) * 2);
}

// A long note without line breaks wraps at the width the Notes column is
// shown with, and again after the window or a column changed width, also
// while the page was hidden.
void TestEntries::rowsFitTheShownWidths()
{
    const QString longNote = QStringLiteral("slept well after the walk but woke at four and could not ").repeated(8);
    QJsonObject content = fullContent();
    QJsonArray moods = content.value("moods").toArray();
    moods.append(mood("2026-03-06T10:00:00", 1, 40, {}, qPrintable(longNote)));
    content.insert("moods", moods);
    QJsonArray triggers = content.value("triggers").toArray();
    triggers.append(QJsonObject{{"stamp", "2026-03-06T11:00:00"}, {"notes", longNote}});
    content.insert("triggers", triggers);
    open(content);
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    window->resize(1100, 700);
    tabs->setCurrentWidget(entries);

    for (const char *title : {"Moods", "Triggers"}) {
        QTableWidget *shown = table(title);
        entries->setCurrentWidget(shown);
        int longRow = -1;
        for (int r = 0; r < shown->rowCount(); ++r) {
            if (shown->item(r, shown->columnCount() - 1)->text() == longNote)
                longRow = r;
        }
        QVERIFY(longRow >= 0);
        QTRY_COMPARE(unfittedRows(shown), QString());
        int plain = shown->rowHeight(longRow);
        for (int r = 0; r < shown->rowCount(); ++r)
            plain = std::min(plain, shown->rowHeight(r));
        const int wide = shown->rowHeight(longRow);
        QVERIFY2(wide > 3 * plain, qPrintable(title));

        window->resize(700, 700);
        QTRY_COMPARE(unfittedRows(shown), QString());
        QVERIFY(shown->rowHeight(longRow) > wide);

        shown->horizontalHeader()->resizeSection(1, shown->columnWidth(1) + 150);
        QTRY_COMPARE(unfittedRows(shown), QString());

        tabs->setCurrentIndex(0);
        window->resize(1500, 700);
        QTest::qWait(200);
        tabs->setCurrentWidget(entries);
        QTRY_COMPARE(unfittedRows(shown), QString());
        QVERIFY(shown->rowHeight(longRow) < wide);

        shown->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(unfittedRows(shown), QString());
        window->resize(1100, 700);
    }
}

// The tables measure only the rows that can be taller than one line; the
// heights must be those that sizing every row to its contents gives.
void TestEntries::notesColumnReadable_data()
{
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
        scales.append(scale(qPrintable(QStringLiteral("Scale number %1").arg(k)), 2, k % 10));
    const QString longNote = QStringLiteral("slept badly and woke early, then walked ").repeated(300);
    const QString link = QStringLiteral("https://example.org/") + QString(3000, QLatin1Char('x'));
    QJsonObject withLong = mood("2026-03-04T08:00:00", 1, 50, scales);
    withLong.insert("notes", longNote);
    QJsonObject withLink = mood("2026-03-03T08:00:00", 1, 50, scales);
    withLink.insert("notes", link);
    open(QJsonObject{{"from", "2026-03-01"},
                     {"to", "2026-03-10"},
                     {"moods", QJsonArray{withLong, withLink, mood("2026-03-02T08:00:00", 1, 50, scales, "short")}}});
    window->resize(windowWidth, 700);
    window->findChild<QTabWidget *>("tabs")->setCurrentWidget(entries);
    QTableWidget *moods = table("Moods");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int notes = moods->columnCount() - 1;
    const int view = moods->viewport()->width();
    const int least = std::min(300, view / 3);
    QTRY_COMPARE(unfittedRows(moods), QString());
    const int width = moods->columnWidth(notes);
    QVERIFY2(width >= least && width <= view,
             qPrintable(QStringLiteral("Notes %1 px in a view of %2 px").arg(width).arg(view)));
    int others = 0;
    for (int c = 0; c < notes; ++c)
        others += moods->columnWidth(c);
    if (others + least <= view)
        QCOMPARE(width, view - others); // the room left, exactly
    const int plain = moods->rowHeight(2);
    QVERIFY2(moods->rowHeight(0) > 5 * plain, "the long note wraps");
    QVERIFY2(moods->rowHeight(1) > 5 * plain, "the run without a space wraps");
}

void TestEntries::rowHeightsAsTheToolkitSizesThem()
{
    auto build = [] {
        auto *table = new QTableWidget(1500, 4);
        table->setWordWrap(true);
        table->horizontalHeader()->setStretchLastSection(true);
        table->resize(700, 400);
        for (int r = 0; r < table->rowCount(); ++r) {
            auto set = [&](int c, const QVariant &value) {
                auto *item = new QTableWidgetItem;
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
        table->resizeColumnsToContents();
        return table;
    };
    std::unique_ptr<QTableWidget> ours(build());
    std::unique_ptr<QTableWidget> reference(build());
    sizeRowsToContents(ours.get());
    reference->resizeRowsToContents();
    QSet<int> heights;
    for (int r = 0; r < reference->rowCount(); ++r) {
        heights.insert(reference->rowHeight(r));
        if (ours->rowHeight(r) != reference->rowHeight(r))
            QFAIL(qPrintable(QStringLiteral("row %1: %2 instead of %3")
                                 .arg(r)
                                 .arg(ours->rowHeight(r))
                                 .arg(reference->rowHeight(r))));
    }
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
    QTableWidget shown(12000, 3);
    shown.setWordWrap(true);
    shown.horizontalHeader()->setStretchLastSection(true);
    shown.resize(600, 300);
    for (int r = 0; r < shown.rowCount(); ++r) {
        auto *day = new QTableWidgetItem;
        day->setData(Qt::DisplayRole, r);
        shown.setItem(r, 0, day);
        shown.setItem(r, 1,
                      new QTableWidgetItem(r == shown.rowCount() - 1 ? QStringLiteral("wide ").repeated(40)
                                                                     : QStringLiteral("narrow")));
        shown.setItem(r, 2, new QTableWidgetItem(QStringLiteral("note %1 of a long table").arg(r)));
    }
    shown.setColumnWidth(0, 80);
    shown.setColumnWidth(1, 120);
    keepRowsFitted(&shown);
    QCoreApplication::processEvents(); // one slice of the measuring ahead, far from the end
    shown.sortItems(0, Qt::DescendingOrder);
    QCOMPARE(shown.item(0, 1)->text().size(), 200);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QTRY_VERIFY(shown.rowHeight(0) > 2 * shown.rowHeight(1));
    QTRY_COMPARE(unfittedRows(&shown), QString());
}

void TestEntries::rebuildAndClose()
{
    open(fullContent());
    QPointer<QTableWidget> old = table("Moods");
    QJsonObject other = fullContent();
    other.remove("moods");
    open(other);
    QCOMPARE(entries->count(), 3);
    QVERIFY(!table("Moods"));
    QTRY_VERIFY(old.isNull()); // removed tables are deleted by the event loop

    window->menuBar()->actions().at(0)->menu()->actions().at(1)->trigger(); // File > Close
    QCOMPARE(entries->count(), 0);
    QTRY_VERIFY(entries->findChildren<QTableWidget *>().isEmpty());
}

// The tables and the report pages show a person's notes; no key or mouse
// path may put them on the system clipboard, where other programs keep them.
static QStringList shownRows(const QTableWidget *table, int column)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (!table->isRowHidden(r))
            out << table->item(r, column)->data(Qt::DisplayRole).toString();
    }
    return out;
}

void TestEntries::filter_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("moods by a word of the notes")
        << "Moods"
        << "SECOND line" << int(MoodTable::TimeColumn) << QStringList{"8:30 PM"};
    QTest::newRow("moods by a mood's name")
        << "Moods"
        << "very" << int(MoodTable::MoodColumn) << QStringList{"Very good", "Very bad"};
    QTest::newRow("moods by a shown number") << "Moods"
                                             << "100 %" << int(MoodTable::EnergyColumn) << QStringList{"100 %"};
    QTest::newRow("moods by a day as shown") << "Moods"
                                             << "3/4/26" << int(MoodTable::TimeColumn) << QStringList{"8:30 PM"};
    QTest::newRow("moods, no match") << "Moods"
                                     << "zebra" << int(MoodTable::TimeColumn) << QStringList{};
    QTest::newRow("triggers by a name") << "Triggers"
                                        << "noise" << int(TriggerTable::TriggersColumn)
                                        << QStringList{"Noise 3, Work 7"};
    QTest::newRow("triggers by the strongest")
        << "Triggers"
        << "7" << int(TriggerTable::TriggersColumn) << QStringList{"Noise 3, Work 7"};
    QTest::newRow("energy plan by an activity") << "Energy plan"
                                                << "walk" << int(ActivityTable::ActivityColumn) << QStringList{"Walk"};
    QTest::newRow("energy plan by a duration")
        << "Energy plan"
        << "(45 min)" << int(ActivityTable::ActivityColumn) << QStringList{"Walk"};
    QTest::newRow("routines by steps done") << "Routines"
                                            << "3 of 5" << int(RoutineTable::StepsColumn) << QStringList{"3 of 5"};
}

// Typing shows only the rows of the current table that hold the text in a
// shown cell, and the line beside the field counts them.
void TestEntries::filter()
{
    QFETCH(QString, tab);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QStringList, shown);
    open(fullContent());
    window->findChild<QTabWidget *>("tabs")->setCurrentWidget(entries);
    QTableWidget *filtered = table(tab);
    entries->setCurrentWidget(filtered);
    auto *field = window->findChild<QLineEdit *>("filterField");
    auto *count = window->findChild<QLabel *>("filterCount");
    QVERIFY(field && count);
    QCOMPARE(field->placeholderText(), QStringLiteral("Filter entries"));
    const QStringList all = shownRows(filtered, column);
    field->setText(text);
    QCOMPARE(shownRows(filtered, column), shown);
    QCOMPARE(count->text(), QStringLiteral("%1 of %2 entries").arg(shown.size()).arg(filtered->rowCount()));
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
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(entries);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTableWidget *moods = table("Moods");
    QTableWidget *activities = table("Energy plan");
    auto *field = window->findChild<QLineEdit *>("filterField");
    // From the page's tab, as after Ctrl+Tab onto it, and from a table.
    tabs->tabBar()->setFocus();
    QTRY_VERIFY(tabs->tabBar()->hasFocus());
    QTest::keyClick(tabs->tabBar(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    moods->setFocus();
    QTRY_VERIFY(moods->hasFocus());
    QTest::keyClick(moods, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, "a");
    const QStringList moodDays = shownRows(moods, MoodTable::DayColumn);
    QCOMPARE(moods->horizontalHeader()->sortIndicatorSection(), int(MoodTable::DayColumn));
    QCOMPARE(moods->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    entries->setCurrentWidget(activities);
    QCOMPARE(shownRows(activities, ActivityTable::ActivityColumn),
             (QStringList{"Call", "Nap", "Walk", "Breakfast"})); // "Work" has no a
    activities->sortByColumn(ActivityTable::ActivityColumn, Qt::AscendingOrder);
    QCOMPARE(shownRows(activities, ActivityTable::ActivityColumn), (QStringList{"Breakfast", "Call", "Nap", "Walk"}));
    entries->setCurrentWidget(moods);
    QCOMPARE(shownRows(moods, MoodTable::DayColumn), moodDays);
    QCOMPARE(moods->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    QCOMPARE(shownRows(moods, MoodTable::DayColumn).size(), moods->rowCount());
    entries->setCurrentWidget(activities);
    QCOMPARE(shownRows(activities, ActivityTable::ActivityColumn).size(), 5);
}

// Case and accents do not matter: "cafe" finds "Café", "CAFÉ" finds "cafe",
// the capital sharp s finds the small one.
void TestEntries::filterIgnoresAccents()
{
    open(QJsonObject{{"from", "2026-03-01"},
                     {"to", "2026-03-10"},
                     {"moods", QJsonArray{mood("2026-03-02T08:00:00", 1, 50, {}, "Im Café gewesen"),
                                          mood("2026-03-03T08:00:00", 1, 50, {}, "cafe at noon"),
                                          mood("2026-03-04T08:00:00", 1, 50, {}, "Straße")}}});
    window->findChild<QTabWidget *>("tabs")->setCurrentWidget(entries);
    QTableWidget *moods = table("Moods");
    auto *field = window->findChild<QLineEdit *>("filterField");
    const int notes = moods->columnCount() - 1;
    field->setText(QStringLiteral("cafe"));
    QCOMPARE(shownRows(moods, notes), (QStringList{"cafe at noon", "Im Café gewesen"}));
    field->setText(QStringLiteral("CAFÉ"));
    QCOMPARE(shownRows(moods, notes).size(), 2);
    field->setText(QStringLiteral("STRASSE"));
    QCOMPARE(shownRows(moods, notes).size(), 0); // ß is a letter of its own, as in the toolkit's folding
    field->setText(QStringLiteral("STRAẞE"));
    QCOMPARE(shownRows(moods, notes), QStringList{"Straße"});
}

void TestEntries::nothingReachesTheClipboard()
{
    QJsonObject content = fullContent();
    content.insert("aboutMe", QJsonArray{QJsonObject{{"heading", "Me"}, {"text", "private words"}}});
    open(content);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString sentinel = QStringLiteral("sentinel of the test");
    const QList<QClipboard::Mode> modes = clipboard->supportsSelection()
                                              ? QList<QClipboard::Mode>{QClipboard::Clipboard, QClipboard::Selection}
                                              : QList<QClipboard::Mode>{QClipboard::Clipboard};
    for (QClipboard::Mode mode : modes)
        clipboard->setText(sentinel, mode);
    QStringList leaks;
    auto untouched = [&](const QString &path) {
        for (QClipboard::Mode mode : modes) {
            if (clipboard->text(mode) != sentinel) {
                leaks << QStringLiteral("%1: \"%2\"").arg(path, clipboard->text(mode));
                clipboard->setText(sentinel, mode);
            }
        }
    };
    auto keys = [&](QWidget *widget, const QString &name) {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete, Qt::ShiftModifier);
        untouched(name);
    };

    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(entries);
    for (int i = 0; i < entries->count(); ++i) {
        entries->setCurrentIndex(i);
        auto *table = static_cast<QTableWidget *>(entries->widget(i));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int c = 0; c < table->columnCount(); ++c) {
            const QPoint cell = table->visualRect(table->model()->index(0, c)).center();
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
    auto *field = window->findChild<QLineEdit *>("filterField");
    QTest::keyClicks(field, "Walk");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("Walk"));
    for (QClipboard::Mode mode : modes)
        clipboard->setText(sentinel, mode);
    field->clear();
    for (QTextBrowser *browser : window->findChildren<QTextBrowser *>()) {
        if (browser->toPlainText().isEmpty())
            continue;
        tabs->setCurrentWidget(browser->objectName() == QLatin1String("dayBrowser")
                                   ? window->findChild<QWidget *>("timelinePage")
                                   : static_cast<QWidget *>(browser));
        QVERIFY(browser->isVisible());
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
    open(fullContent());
    for (const char *title : {"Moods", "Triggers", "Energy plan", "Routines"}) {
        QTableWidget *shown = table(title);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(title));
        QAccessibleTableInterface *cells = face->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnDescription(0), QStringLiteral("Day"));
        QAccessibleInterface *cell = cells->cellAt(0, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), shown->item(0, 1)->text());
    }
}

void TestEntries::readerParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parts");
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("short, lines kept") << QStringLiteral("one\ntwo\n\nthree") << 1;
    QTest::newRow("exactly one part") << QString(10000, QLatin1Char('x')) << 1;
    QTest::newRow("one more than a part") << QString(10001, QLatin1Char('x')) << 2;
    QTest::newRow("pair across the end of a part") << QString(9999, QLatin1Char('x')) + pair + "y" << 2;
    QTest::newRow("words") << QStringLiteral("a few words ").repeated(3000) << 4;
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
        QVERIFY(!part.endsWith(QChar(0xD83D)));
        if (i + 1 < reader.partCount() && text.contains(QLatin1Char(' ')))
            QVERIFY2(part.endsWith(QLatin1Char(' ')), qPrintable(part.right(20)));
        joined += part;
    }
    QCOMPARE(joined, text);
    QCOMPARE(reader.currentPart(), 0);
    reader.showPart(parts - 1);
    QCOMPARE(reader.currentPart(), parts - 1);
    QCOMPARE(reader.findChild<QTextBrowser *>("wholeText")->toPlainText(), reader.partText(parts - 1));
    QCOMPARE(reader.findChild<QTextBrowser *>("wholeText")->textInteractionFlags(), Qt::NoTextInteraction);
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
    QJsonObject withWords = mood("2026-03-04T08:00:00", 1, 50);
    withWords.insert("notes", words);
    QJsonObject withRun = mood("2026-03-03T08:00:00", 1, 50);
    withRun.insert("notes", run);
    open(QJsonObject{{"from", "2026-03-01"},
                     {"to", "2026-03-10"},
                     {"moods", QJsonArray{withWords, withRun, mood("2026-03-02T08:00:00", 1, 50, {}, "short")}},
                     {"aboutMe", QJsonArray{QJsonObject{{"heading", "Me"}, {"text", about}}}}});
    QTableWidget *moods = table("Moods");
    QVERIFY(moods);
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(entries);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int notes = moods->columnCount() - 1;
    // The run gets places to break every 60 characters; the reader shows it as written.
    QCOMPARE(column(moods, notes),
             QStringList({words.left(9999) + QStringLiteral(" \u2026"),
                          withLineBreaks(run, 60).left(10000) + QStringLiteral(" \u2026"), "short"}));
    QCOMPARE(moods->item(0, notes)->data(Qt::ToolTipRole).toString(),
             QStringLiteral("Double-click or press Enter to read the whole text."));
    QVERIFY(!moods->item(2, notes)->data(Qt::ToolTipRole).isValid());

    auto readerText = [](TextReader *reader) {
        QString whole;
        for (int i = 0; i < reader->partCount(); ++i)
            whole += reader->partText(i);
        return whole;
    };
    auto onlyReader = [&]() -> TextReader * {
        const QList<TextReader *> readers = window->findChildren<TextReader *>();
        return readers.size() == 1 ? readers.first() : nullptr;
    };
    moods->setFocus();
    moods->setCurrentCell(0, notes);
    QTest::keyClick(moods, Qt::Key_Return);
    TextReader *reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(reader->windowTitle(), QStringLiteral("Notes"));
    QCOMPARE(readerText(reader), words);
    QVERIFY(reader->isVisible());
    reader->close();
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());

    moods->scrollTo(moods->model()->index(1, notes), QAbstractItemView::PositionAtTop);
    // A person's double-click: the first click's press and release, then the second press.
    const QPoint at = moods->visualRect(moods->model()->index(1, notes)).topLeft() + QPoint(8, 8);
    QTest::mouseClick(moods->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(moods->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(reader->partCount(), 105);
    QCOMPARE(readerText(reader), run);
    QPushButton *next = nullptr;
    for (QPushButton *button : reader->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("&Next part"))
            next = button;
    }
    QVERIFY(next);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(reader->currentPart(), 1);
    QCOMPARE(reader->findChild<QTextBrowser *>("wholeText")->toPlainText(), run.mid(10000, 10000));
    QTest::keyClick(reader, Qt::Key_Escape);
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());

    moods->setCurrentCell(2, notes);
    QTest::keyClick(moods, Qt::Key_Return);
    moods->setCurrentCell(0, 0);
    QTest::keyClick(moods, Qt::Key_Return);
    QVERIFY(window->findChildren<TextReader *>().isEmpty());

    // The report's link, found where the report cut the text.
    auto *browser = window->findChild<QTextBrowser *>("aboutMeBrowser");
    tabs->setCurrentWidget(browser);
    QVERIFY(browser->toPlainText().contains(QLatin1String("more characters not shown")));
    QTextCursor link(browser->document());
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
    reader->close();
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());

    browser->moveCursor(QTextCursor::Start);
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    reader = onlyReader();
    QVERIFY(reader);
    QCOMPARE(readerText(reader), about);

    // The text goes with the file.
    QVERIFY(QMetaObject::invokeMethod(window, "closeFile"));
    QTRY_VERIFY(window->findChildren<TextReader *>().isEmpty());
}

QTEST_MAIN(TestEntries)
#include "test_entries.moc"
