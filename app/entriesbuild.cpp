// The Entries page: one sortable, read-only table per kind of record.

#include "app/entriesbuild.h"

#include "analysis/analysis.h"
#include "app/copyblocker.h"
#include "app/entriescolumns.h"
#include "app/entriesfilter.h"
#include "app/entriestable.h"
#include "app/focusframe.h"
#include "app/notescolumn.h"
#include "app/rowsizing.h"
#include "app/tablesorting.h"
#include "data/textlayout.h"
#include "data/textpool.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <array>
#include <memory>

namespace {

// A table cell that sorts by its own key (SortKeyRole), which may be
// of another type than what it shows: a mood sorts by its number, a percent
// by its value, a day by its full stamp.
//
// A long export has hundreds of thousands of cells, so a cell keeps its
// values itself instead of in the item's list of roles, holds a key of its
// own only where it differs from what it shows, and keeps that key in a form
// that compares without copying: numbers, days and stamps as one integer in
// the order of the value, texts by reference.

// Runs of a note longer than this without a place to break get one.
constexpr int MAX_UNBROKEN_NOTE_RUN = 60;
// Rows filled between two looks at the clock.
constexpr int ROWS_BETWEEN_CLOCK_READS = 64;

class Cell : public QTableWidgetItem
{
public:
    // Told apart from the toolkit's items by type, not by a cast, in the
    // comparisons of a sort.
    static constexpr int CellType = QTableWidgetItem::UserType + 1;

    Cell(const QVariant &display, const QVariant &sortKey)
        : QTableWidgetItem(CellType)
        , shown(display)
    {
        setFlags(Qt::ItemIsEnabled);
        setKey(sortKey);
        shortenShown();
    }

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return shown;
        case SortKeyRole:
            if (ownKey)
                return *ownKey;
            if (intKey)
                return QVariant(int(order));
            if (stampKey)
                return QDateTime::fromMSecsSinceEpoch(order, Qt::UTC);
            return shown;
        case Qt::ToolTipRole:
            if (QTableWidgetItem::data(WholeTextRole).isValid())
                return QCoreApplication::translate("MainWindow",
                                                   "Double-click or press Return to read the whole text.");
            return QTableWidgetItem::data(role);
        default:
            return QTableWidgetItem::data(role);
        }
    }

    void setData(int role, const QVariant &value) override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            shown = value;
            if (QTableWidgetItem::data(WholeTextRole).isValid())
                QTableWidgetItem::setData(WholeTextRole, QVariant());
            if (!ownKey && !intKey && !stampKey)
                orderBy(shown);
            shortenShown();
            break;
        case SortKeyRole:
            setKey(value);
            break;
        default:
            QTableWidgetItem::setData(role, value);
            return;
        }
        if (QTableWidget *table = tableWidget()) {
            const QModelIndex index = table->model()->index(row(), column());
            emit table->model()->dataChanged(index, index, {role});
        }
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        const auto *cell = other.type() == CellType ? static_cast<const Cell *>(&other) : nullptr;
        if (!cell || cell->keyType != keyType || keyType == QMetaType::UnknownType)
            return QVariant::compare(data(SortKeyRole), other.data(SortKeyRole)) == QPartialOrdering::Less;
        if (keyType == QMetaType::QString)
            return keyText() < cell->keyText();
        return order < cell->order;
    }

private:
    // A cell lays its text out whole each time it is painted; a text longer
    // than this shows its beginning and an ellipsis, while the whole text
    // stays the cell's key, so it sorts as before, and is kept for reading
    // whole (shared with the key, not copied).
    static constexpr qsizetype MAX_SHOWN_CHARACTERS = 10000;

    void shortenShown()
    {
        if (shown.userType() != QMetaType::QString)
            return;
        const QString &text = *static_cast<const QString *>(shown.constData());
        if (text.size() <= MAX_SHOWN_CHARACTERS)
            return;
        if (!ownKey && !intKey && !stampKey) {
            ownKey = std::make_unique<QVariant>(shown);
            orderBy(*ownKey);
        }
        // The whole text as the person wrote it: a key of text is that.
        const bool keyIsText = ownKey && ownKey->userType() == QMetaType::QString;
        QTableWidgetItem::setData(WholeTextRole, keyIsText ? *ownKey : shown);
        qsizetype cut = MAX_SHOWN_CHARACTERS;
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        shown = QVariant(text.left(cut) + QStringLiteral(" \u2026"));
    }

    void setKey(const QVariant &sortKey)
    {
        ownKey.reset();
        intKey = false;
        stampKey = false;
        if (!sortKey.isValid()) {
            orderBy(shown);
        } else if (sortKey.userType() == QMetaType::Int) {
            intKey = true;
            orderBy(sortKey);
        } else if (sortKey.userType() == QMetaType::QDateTime && sortKey.toDateTime().isValid()) {
            // A stamp orders as its instant, kept as one integer, not as a
            // stamp of its own for every row.
            stampKey = true;
            orderBy(sortKey);
        } else {
            ownKey = std::make_unique<QVariant>(sortKey);
            orderBy(*ownKey);
        }
    }

    // The key's type where it orders as one integer or as a text; unknown
    // for any other, which then compares as the toolkit compares variants.
    void orderBy(const QVariant &key)
    {
        keyType = key.userType();
        switch (keyType) {
        case QMetaType::Int:
            order = key.toInt();
            break;
        case QMetaType::QDate:
            order = key.toDate().toJulianDay();
            break;
        case QMetaType::QDateTime: {
            const QDateTime stamp = key.toDateTime();
            if (stamp.isValid())
                order = stamp.toMSecsSinceEpoch();
            else
                keyType = QMetaType::UnknownType;
            break;
        }
        case QMetaType::QString:
            break;
        default:
            keyType = QMetaType::UnknownType;
            break;
        }
    }

    const QString &keyText() const
    {
        const QVariant &key = ownKey ? *ownKey : shown;
        return *static_cast<const QString *>(key.constData());
    }

    QVariant shown;
    std::unique_ptr<QVariant> ownKey;
    qint64 order = 0;
    int keyType = QMetaType::UnknownType;
    bool intKey = false;
    bool stampKey = false;
};

} // namespace

QTableWidgetItem *EntriesBuild::makeCell(const QVariant &display, const QVariant &sortKey)
{
    return new Cell(display, sortKey);
}

QTableWidget *EntriesBuild::createTable(const QStringList &headers)
{
    auto *table = new EntriesTable(0, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setDragEnabled(false);
    table->installEventFilter(new CopyBlocker(table));
    table->setWordWrap(true);
    table->setAlternatingRowColors(true);
    // The arrows move from cell to cell; Tab and Shift+Tab leave the table,
    // as they leave every other part of the window (a table of a few
    // thousand cells would otherwise be that many Tab stops).
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    new FocusFrame(table);
    return table;
}

EntriesBuild::EntriesBuild(const ExportData &shown, QTabWidget *shownTables, EntriesFilter *tablesFilter,
                           std::function<void(const QString &, const QString &)> readWhole)
    : data(shown)
    , tables(shownTables)
    , filter(tablesFilter)
    , readWholeText(std::move(readWhole))
    , yes(pool(tr("yes")))
    , no(pool(tr("no")))
{
    while (tables->count() > 0) {
        QWidget *table = tables->widget(0);
        tables->removeTab(0);
        table->deleteLater();
    }
    // Another file's tables, or none: a filter typed for the last one goes.
    filter->field()->clear();

    if (data.moodsShared)
        planMoods();
    if (data.triggersShared)
        planTriggers();
    if (data.activitiesShared)
        planActivities();
    if (data.routinesShared)
        planRoutines();
    steps.push_back([this](const QDeadlineTimer &) { return finish(); });
    // A sort of its own a step: each is one call of the toolkit's.
    for (const Built &built : std::as_const(made)) {
        QTableWidget *table = built.table;
        steps.push_back([this, table](const QDeadlineTimer &) { return sortNewestFirst(table); });
    }
}

EntriesBuild::~EntriesBuild()
{
    // A build left half done (the file closed meanwhile) takes its tables along.
    for (const Built &built : std::as_const(made)) {
        if (built.table && !built.table->parent())
            delete built.table;
    }
}

bool EntriesBuild::buildSome(const QDeadlineTimer &deadline)
{
    while (next < steps.size()) {
        if (!steps[next](deadline))
            return false;
        ++next;
        if (deadline.hasExpired())
            return next == steps.size();
    }
    return true;
}

const QString &EntriesBuild::percentCell(int value)
{
    return pool.cached(percents, value, [&] { return locale.toString(double(value), 'f', 0) + QStringLiteral(" %"); });
}

const QString &EntriesBuild::shortTime(const QDateTime &stamp)
{
    const QTime time = stamp.time();
    return pool.cached(times, time.msecsSinceStartOfDay(), [&] { return locale.toString(time, QLocale::ShortFormat); });
}

const QString &EntriesBuild::number(int value)
{
    return pool.cached(numbers, value, [&] { return QString::number(value); });
}

const QString &EntriesBuild::emotionName(int emotion)
{
    return pool.cached(emotions, emotion, [&] { return Analysis::emotionName(emotion); });
}

// A note's run without a place to break (a pasted link, say) wraps anywhere
// in its column; the note sorts and reads whole as written.
QTableWidgetItem *EntriesBuild::noteCell(const QString &notes)
{
    const QString shown = withLineBreaks(notes, MAX_UNBROKEN_NOTE_RUN);
    return shown.size() == notes.size() ? makeCell(notes) : makeCell(shown, notes);
}

// The steps of one table: its rows, a slice at a time (the view hears of
// the rows, not of each cell, as nobody looks yet), then its columns sized
// one at a time, and what keeps it fitted once shown.
void EntriesBuild::plan(QTableWidget *table, const QString &name, int rows, bool notes,
                        const std::function<void(int)> &fillRow)
{
    made.push_back({table, name});
    table->setRowCount(rows);
    auto filled = std::make_shared<int>(0);
    steps.push_back([table, rows, filled, fillRow](const QDeadlineTimer &deadline) {
        const QSignalBlocker quiet(table->model());
        while (*filled < rows) {
            fillRow((*filled)++);
            if (*filled % ROWS_BETWEEN_CLOCK_READS == 0 && deadline.hasExpired())
                return false;
        }
        return true;
    });
    // As QTableView::resizeColumnsToContents, a column at a time: each is as
    // wide as its header or the widest of the cells the view samples.
    for (int column = 0; column < table->columnCount(); ++column) {
        steps.push_back([table, column](const QDeadlineTimer &) {
            table->resizeColumnToContents(column);
            return true;
        });
    }
    steps.push_back([table, notes](const QDeadlineTimer &) {
        if (notes)
            keepNotesColumnFitted(table);
        keepRowsFitted(table);
        return true;
    });
    // The rows' texts measured before the table can first be shown, which
    // then only sizes the rows it shows.
    steps.push_back([table](const QDeadlineTimer &deadline) { return measureRowsAhead(table, deadline); });
}

void EntriesBuild::planMoods()
{
    const QStringList scales = data.scaleNames();
    //: "Energy" is a column of the Moods table (the energy felt, in percent), of the Energy plan
    //: table (an activity's energy cost in units) and a series of the chart: one word for all three.
    QStringList headers{tr("Day"), tr("Time"), tr("Mood"), tr("Energy"), tr("Stress")};
    headers += scales;
    if (data.notesShared)
        headers << tr("Notes");
    QTableWidget *table = createTable(headers);
    plan(table, tr("Moods"), int(data.moods.size()), data.notesShared, [this, table, scales](int row) {
        const MoodEntry &mood = data.moods.at(row);
        table->setItem(row, MoodTable::DayColumn, makeCell(mood.stamp.date(), mood.stamp));
        table->setItem(row, MoodTable::TimeColumn, makeCell(shortTime(mood.stamp)));
        table->setItem(row, MoodTable::MoodColumn, makeCell(emotionName(mood.emotion), mood.emotion));
        table->setItem(row, MoodTable::EnergyColumn, makeCell(percentCell(mood.energy), mood.energy));
        table->setItem(row, MoodTable::StressColumn, makeCell(percentCell(mood.stress), mood.stress));
        for (int k = 0; k < scales.size(); ++k) {
            const QString *text = nullptr;
            for (const ScaleValue &scale : mood.scales) {
                if (scale.name == scales.at(k))
                    text = scale.type == 1 ? (scale.value != 0 ? &yes : &no) : &number(scale.value);
            }
            table->setItem(row, MoodTable::scaleColumn(k), makeCell(text ? *text : QString()));
        }
        if (data.notesShared)
            table->setItem(row, MoodTable::notesColumn(int(scales.size())), noteCell(mood.notes));
    });
}

void EntriesBuild::planTriggers()
{
    QStringList headers{tr("Day"), tr("Time"), tr("Triggers"), tr("Strongest")};
    if (data.notesShared)
        headers << tr("Notes");
    QTableWidget *table = createTable(headers);
    plan(table, tr("Triggers"), int(data.triggers.size()), data.notesShared, [this, table](int row) {
        const TriggerEntry &trigger = data.triggers.at(row);
        QStringList items;
        int strongest = 0;
        for (const TriggerItem &item : trigger.items) {
            items << QStringLiteral("%1 %2").arg(isolated(item.name), QString::number(item.intensity));
            strongest = std::max(strongest, item.intensity);
        }
        table->setItem(row, TriggerTable::DayColumn, makeCell(trigger.stamp.date(), trigger.stamp));
        table->setItem(row, TriggerTable::TimeColumn, makeCell(shortTime(trigger.stamp)));
        table->setItem(row, TriggerTable::TriggersColumn, makeCell(pool(items.join(QStringLiteral(", ")))));
        table->setItem(row, TriggerTable::StrongestColumn, makeCell(strongest));
        if (data.notesShared)
            table->setItem(row, TriggerTable::NotesColumn, noteCell(trigger.notes));
    });
}

void EntriesBuild::planActivities()
{
    minutes = tr("(%1 min)");
    QTableWidget *table = createTable({tr("Day"), tr("Time"), tr("Activity"), tr("Energy"), tr("Done")});
    plan(table, tr("Energy plan"), int(data.activities.size()), false, [this, table](int row) {
        const Activity &activity = data.activities.at(row);
        // Within a day, an activity without a time sorts after every timed one.
        const QString dayKey = activity.day.toString(Qt::ISODate) + QLatin1Char(' ')
                               + (activity.time.isEmpty() ? QStringLiteral("99:99") : activity.time);
        QString time = activity.time;
        if (!time.isEmpty() && activity.duration > 0)
            time += QLatin1Char(' ') + minutes.arg(activity.duration);
        table->setItem(row, ActivityTable::DayColumn, makeCell(activity.day, dayKey));
        table->setItem(row, ActivityTable::TimeColumn, makeCell(pool(time)));
        table->setItem(row, ActivityTable::ActivityColumn, makeCell(activity.name));
        table->setItem(row, ActivityTable::EnergyColumn, makeCell(activity.cost));
        table->setItem(row, ActivityTable::DoneColumn, makeCell(activity.done ? yes : no));
    });
}

void EntriesBuild::planRoutines()
{
    // The rows of a routine's days, found by the row's number in the table.
    struct Day {
        const Routine *routine;
        QMap<QDate, int>::const_iterator done;
        QString stepCount;
    };
    auto days = std::make_shared<std::vector<Day>>();
    for (const Routine &routine : std::as_const(data.routines)) {
        const QString stepCount = QString::number(routine.steps.size());
        for (auto it = routine.done.constBegin(); it != routine.done.constEnd(); ++it)
            days->push_back({&routine, it, stepCount});
    }
    QTableWidget *table = createTable({tr("Day"), tr("Routine"), tr("Steps done")});
    plan(table, tr("Routines"), int(days->size()), false, [this, table, days](int row) {
        const Day &day = days->at(size_t(row));
        table->setItem(row, RoutineTable::DayColumn, makeCell(day.done.key()));
        table->setItem(row, RoutineTable::RoutineColumn, makeCell(day.routine->name));
        table->setItem(row, RoutineTable::StepsColumn,
                       //: A routine's steps done on a day, of all its steps: "3 of 5".
                       makeCell(pool(tr("%1 of %2").arg(number(day.done.value()), day.stepCount))));
    });
}

bool EntriesBuild::finish()
{
    for (const Built &built : std::as_const(made)) {
        built.table->setAccessibleName(built.name);
        tables->addTab(built.table, built.name);
    }
    filter->tablesRebuilt();
    return true;
}

// Sorting only now that every cell is in place; newest first.
bool EntriesBuild::sortNewestFirst(QTableWidget *table)
{
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    table->setSortingEnabled(true);
    sortByKeys(table);
    // Outlives this build, which ends with the last step.
    const auto read = readWholeText;
    QObject::connect(table, &QTableWidget::itemActivated, table, [read, table](QTableWidgetItem *item) {
        const QVariant whole = item->data(WholeTextRole);
        if (whole.isValid())
            read(table->horizontalHeaderItem(item->column())->text(), whole.toString());
    });
    return true;
}
