// The Entries page: one sortable, read-only table per kind of record.

#include "app/entries/entriesbuild.h"

#include "analysis/analysis.h"
#include "app/entries/entriescolumns.h"
#include "app/entries/entriesdelegate.h"
#include "app/entries/entriesfilter.h"
#include "app/entries/entriesmodel.h"
#include "app/entries/entriestable.h"
#include "app/entries/notescolumn.h"
#include "app/entries/rowfitter.h"
#include "app/entries/tablesorting.h"
#include "app/widgets/copyblocker.h"
#include "app/widgets/focusframe.h"
#include "data/textlayout.h"
#include "data/textpool.h"

#include <QDateTime>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>

#include <algorithm>
#include <limits>

struct EntriesBuild::StampColumns {
    EntriesColumn day;
    EntriesColumn time;
};

namespace {

// Runs of a note longer than this without a place to break get one.
constexpr int MAX_UNBROKEN_NOTE_RUN = 60;

} // namespace

// The texts the cells show, each made once and shared by every cell that
// shows it (a time, a percent, a name), in the locale of the build.
struct EntriesTexts {
    Q_DECLARE_TR_FUNCTIONS(EntriesBuild)

public:
    const QLocale locale;
    TextPool pool;
    const QString yes = pool(tr("yes"));
    const QString no = pool(tr("no"));
    const QString minutes = tr("(%1 min)");
    //: A routine's steps done on a day, of all its steps: "3 of 5".
    const QString stepsOf = tr("%1 of %2");
    QHash<int, QString> percents;
    QHash<int, QString> times;
    QHash<int, QString> numbers;
    QHash<int, QString> emotions;

    const QString &percent(int value)
    {
        return pool.cached(percents, value,
                           [&] { return locale.toString(double(value), 'f', 0) + QStringLiteral(" %"); });
    }
    // A short time shows minutes, in some locales seconds: times of one
    // minute (or second) are one text, made once.
    const QString shortTimeFormat = locale.timeFormat(QLocale::ShortFormat);
    const int timeStep = shortTimeFormat.contains(QLatin1Char('z'))   ? 1
                         : shortTimeFormat.contains(QLatin1Char('s')) ? 1000
                                                                      : 60000;
    [[nodiscard]] int timeKey(const QDateTime &stamp) const { return stamp.time().msecsSinceStartOfDay() / timeStep; }
    const QString &shortTime(const QDateTime &stamp)
    {
        return pool.cached(times, timeKey(stamp), [&] { return locale.toString(stamp.time(), shortTimeFormat); });
    }
    // "08:30 (45 min)", one text for all the activities of that time and
    // length.
    QHash<QPair<QString, int>, QString> timesWithMinutes;
    const QString &timeWithMinutes(const QString &time, int duration)
    {
        return pool.cached(timesWithMinutes, qMakePair(time, duration),
                           [&] { return time + QLatin1Char(' ') + minutes.arg(duration); });
    }
    const QString &number(int value)
    {
        return pool.cached(numbers, value, [&] { return QString::number(value); });
    }
    const QString &emotionName(int emotion)
    {
        return pool.cached(emotions, emotion, [&] { return Analysis::emotionName(emotion); });
    }
};

namespace {

// A note's run without a place to break (a pasted link, say) wraps anywhere
// in its column; the note sorts and reads whole as written.
EntriesColumn notesColumn(const QString &header, std::function<const QString &(int)> notes)
{
    EntriesColumn column{header, nullptr, EntriesColumn::Order::Text, nullptr, nullptr, nullptr};
    column.shown = [notes](int record) { return QVariant(withLineBreaks(notes(record), MAX_UNBROKEN_NOTE_RUN)); };
    column.text = [notes](int record) { return notes(record); };
    // A note looks as its text: found by where the record keeps it, so that
    // its breaks are made once, not for every look at its cell.
    column.look = [notes](int record) { return qint64(reinterpret_cast<quintptr>(notes(record).constData())); };
    return column;
}

EntriesColumn textColumn(const QString &header, std::function<QString(int)> text)
{
    return {header, [text](int record) { return QVariant(text(record)); }, EntriesColumn::Order::Text, nullptr, nullptr,
            nullptr};
}

EntriesColumn numberColumn(const QString &header, std::function<QVariant(int)> shown, std::function<qint64(int)> number)
{
    return {header, std::move(shown), EntriesColumn::Order::Number, std::move(number), nullptr, nullptr};
}

// A number column whose cell shows its number (a percent, a mood, a day):
// the number gives the cell's look too.
EntriesColumn shownNumberColumn(const QString &header, std::function<QVariant(int)> shown,
                                std::function<qint64(int)> number)
{
    EntriesColumn column = numberColumn(header, std::move(shown), number);
    column.look = std::move(number);
    return column;
}

// Each activity's place among the distinct (day, time) pairs, in order: by
// day, then by the time as written, an activity without a time after every
// timed one of its day. Activities of one day and time share a place.
std::vector<qint64> dayAndTimePlaces(const QList<Activity> &activities)
{
    const QString untimed = QStringLiteral("99:99");
    QHash<QString, qint64> ranks;
    for (const Activity &entry : activities)
        ranks.insert(entry.time.isEmpty() ? untimed : entry.time, 0);
    QStringList times = ranks.keys();
    std::sort(times.begin(), times.end());
    for (qsizetype rank = 0; rank < times.size(); ++rank)
        ranks.insert(times.at(rank), rank);
    std::vector<std::pair<qint64, qint64>> keys;
    keys.reserve(size_t(activities.size()));
    for (const Activity &entry : activities)
        keys.emplace_back(entry.day.toJulianDay(), ranks.value(entry.time.isEmpty() ? untimed : entry.time));
    std::vector<std::pair<qint64, qint64>> distinct = keys;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<qint64> places;
    places.reserve(keys.size());
    for (const auto &key : keys)
        places.push_back(std::lower_bound(distinct.cbegin(), distinct.cend(), key) - distinct.cbegin());
    return places;
}

QTableView *createTable(EntriesModel *model)
{
    auto *table = new EntriesTable(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setDragEnabled(false);
    table->installEventFilter(new CopyBlocker(table));
    table->setWordWrap(true);
    table->setAlternatingRowColors(true);
    table->setItemDelegate(new EntriesDelegate(table));
    // The arrows move from cell to cell; Tab and Shift+Tab leave the table,
    // as they leave every other part of the window (a table of a few
    // thousand cells would otherwise be that many Tab stops).
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    new FocusFrame(table);
    return table;
}

} // namespace

EntriesBuild::EntriesBuild(const ExportData &shown, QTabWidget *shownTables, EntriesFilter *tablesFilter,
                           std::function<void(const QString &, const QString &)> readWhole)
    : data(shown)
    , tables(shownTables)
    , filter(tablesFilter)
    , readWholeText(std::move(readWhole))
    , texts(std::make_shared<EntriesTexts>())
{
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
    // A sort of its own a step.
    for (const Built &built : std::as_const(made)) {
        QTableView *table = built.table;
        const int dayColumn = built.dayColumn;
        steps.push_back([this, table, dayColumn](const QDeadlineTimer &) { return sortNewestFirst(table, dayColumn); });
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

// The steps of one table: its columns sized one at a time, what keeps it
// fitted once shown, and its texts measured ahead.
void EntriesBuild::plan(const QString &name, const QList<EntriesColumn> &columns, int records, bool notes,
                        int dayColumn)
{
    // Every column of the table's enum made, each in its place.
    Q_ASSERT(
        std::all_of(columns.cbegin(), columns.cend(), [](const EntriesColumn &column) { return bool(column.shown); }));
    QTableView *table = createTable(new EntriesModel(columns, records));
    made.push_back({table, name, dayColumn});
    // Each column as wide as its header here; as wide as its widest cell
    // once its texts are measured, below. Sizing them as the view would
    // lays out a thousand cells a column.
    steps.push_back([table](const QDeadlineTimer &) {
        QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, header->sectionSizeHint(column));
        return true;
    });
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

// The day and the time of an entry's stamp; the day sorts by the whole stamp.
EntriesBuild::StampColumns EntriesBuild::stampColumns(const std::function<const QDateTime &(int)> &stamp) const
{
    const std::shared_ptr<EntriesTexts> cells = texts;
    StampColumns columns{
        numberColumn(
            tr("Day"), [stamp](int record) { return QVariant(stamp(record).date()); },
            [stamp](int record) { return stamp(record).toMSecsSinceEpoch(); }),
        textColumn(tr("Time"), [stamp, cells](int record) { return cells->shortTime(stamp(record)); })};
    columns.day.look = [stamp](int record) { return stamp(record).date().toJulianDay(); };
    columns.time.look = [stamp, cells](int record) { return qint64(cells->timeKey(stamp(record))); };
    return columns;
}

void EntriesBuild::planMoods()
{
    const ExportData *shown = &data;
    const std::shared_ptr<EntriesTexts> cells = texts;
    const QStringList scales = data.scaleNames();
    auto mood = [shown](int record) -> const MoodEntry & { return shown->moods.at(record); };
    const int scaleCount = int(scales.size());
    QList<EntriesColumn> columns(MoodTable::notesColumn(scaleCount) + (data.notesShared ? 1 : 0));
    const StampColumns stamp = stampColumns([mood](int record) -> const QDateTime & { return mood(record).stamp; });
    columns[MoodTable::DayColumn] = stamp.day;
    columns[MoodTable::TimeColumn] = stamp.time;
    columns[MoodTable::MoodColumn] = shownNumberColumn(
        tr("Mood"), [mood, cells](int record) { return QVariant(cells->emotionName(mood(record).emotion)); },
        [mood](int record) { return mood(record).emotion; });
    //: "Energy" is a column of the Moods table (the energy felt, in percent), of the Energy plan
    //: table (an activity's energy cost in units) and a series of the chart: one word for all three.
    columns[MoodTable::EnergyColumn] = shownNumberColumn(
        tr("Energy"), [mood, cells](int record) { return QVariant(cells->percent(mood(record).energy)); },
        [mood](int record) { return mood(record).energy; });
    columns[MoodTable::StressColumn] = shownNumberColumn(
        tr("Stress"), [mood, cells](int record) { return QVariant(cells->percent(mood(record).stress)); },
        [mood](int record) { return mood(record).stress; });
    for (int scale = 0; scale < scaleCount; ++scale) {
        const QString name = scales.at(scale);
        columns[MoodTable::scaleColumn(scale)] = textColumn(name, [mood, cells, name](int record) {
            const QString *text = nullptr;
            for (const ScaleValue &value : mood(record).scales) {
                if (value.name == name)
                    text =
                        value.isYesNo() ? (value.value != 0 ? &cells->yes : &cells->no) : &cells->number(value.value);
            }
            return text ? *text : QString();
        });
        // A yes or no, a number, or nothing.
        columns[MoodTable::scaleColumn(scale)].look = [mood, name](int record) -> qint64 {
            qint64 key = std::numeric_limits<qint64>::min();
            for (const ScaleValue &value : mood(record).scales) {
                if (value.name == name)
                    key = value.isYesNo() ? (qint64(1) << 40) + qint64(value.value != 0) : qint64(value.value);
            }
            return key;
        };
    }
    if (data.notesShared)
        columns[MoodTable::notesColumn(scaleCount)] =
            notesColumn(tr("Notes"), [mood](int record) -> const QString & { return mood(record).notes; });
    plan(tr("Moods"), columns, int(data.moods.size()), data.notesShared, MoodTable::DayColumn);
}

void EntriesBuild::planTriggers()
{
    const ExportData *shown = &data;
    auto trigger = [shown](int record) -> const TriggerEntry & { return shown->triggers.at(record); };
    auto strongest = [trigger](int record) {
        int most = 0;
        for (const TriggerItem &item : trigger(record).items)
            most = std::max(most, item.intensity);
        return most;
    };
    // Without notes shared the table ends before their column.
    QList<EntriesColumn> columns(data.notesShared ? TriggerTable::ColumnCount : TriggerTable::NotesColumn);
    const StampColumns stamp =
        stampColumns([trigger](int record) -> const QDateTime & { return trigger(record).stamp; });
    columns[TriggerTable::DayColumn] = stamp.day;
    columns[TriggerTable::TimeColumn] = stamp.time;
    // Made once a record, as a row is first measured or shown, and kept
    // as long as the table is.
    auto listed = std::make_shared<std::vector<QString>>(data.triggers.size());
    columns[TriggerTable::TriggersColumn] = textColumn(tr("Triggers"), [trigger, listed](int record) {
        QString &text = listed->at(size_t(record));
        if (text.isNull()) {
            QStringList items;
            for (const TriggerItem &item : trigger(record).items)
                items << QStringLiteral("%1 %2").arg(isolated(item.name), QString::number(item.intensity));
            text = items.join(QStringLiteral(", "));
            if (text.isNull())
                text = QLatin1String("");
        }
        return text;
    });
    columns[TriggerTable::StrongestColumn] = shownNumberColumn(
        tr("Strongest"), [strongest](int record) { return QVariant(strongest(record)); },
        [strongest](int record) { return qint64(strongest(record)); });
    if (data.notesShared)
        columns[TriggerTable::NotesColumn] =
            notesColumn(tr("Notes"), [trigger](int record) -> const QString & { return trigger(record).notes; });
    plan(tr("Triggers"), columns, int(data.triggers.size()), data.notesShared, TriggerTable::DayColumn);
}

void EntriesBuild::planActivities()
{
    const ExportData *shown = &data;
    const std::shared_ptr<EntriesTexts> cells = texts;
    auto activity = [shown](int record) -> const Activity & { return shown->activities.at(record); };
    // Sorted by numbers, not by a text made for every record; records of
    // one day and time stay equal, as their texts were.
    auto places = std::make_shared<std::vector<qint64>>(dayAndTimePlaces(data.activities));
    EntriesColumn day = numberColumn(
        tr("Day"), [activity](int record) { return QVariant(activity(record).day); },
        [places](int record) { return places->at(size_t(record)); });
    QList<EntriesColumn> columns(ActivityTable::ColumnCount);
    columns[ActivityTable::DayColumn] = day;
    columns[ActivityTable::TimeColumn] = textColumn(tr("Time"), [activity, cells](int record) {
        const Activity &entry = activity(record);
        if (entry.time.isEmpty() || entry.duration <= 0)
            return entry.time;
        return cells->timeWithMinutes(entry.time, entry.duration);
    });
    columns[ActivityTable::ActivityColumn] =
        textColumn(tr("Activity"), [activity](int record) { return activity(record).name; });
    columns[ActivityTable::EnergyColumn] = shownNumberColumn(
        tr("Energy"), [activity](int record) { return QVariant(activity(record).cost); },
        [activity](int record) { return activity(record).cost; });
    columns[ActivityTable::DoneColumn] = textColumn(
        tr("Done"), [activity, cells](int record) { return activity(record).done ? cells->yes : cells->no; });
    columns[ActivityTable::DayColumn].look = [activity](int record) { return activity(record).day.toJulianDay(); };
    columns[ActivityTable::DoneColumn].look = [activity](int record) { return qint64(activity(record).done); };
    plan(tr("Energy plan"), columns, int(data.activities.size()), false, ActivityTable::DayColumn);
}

void EntriesBuild::planRoutines()
{
    // The rows of a routine's days, a record each.
    struct Day {
        const Routine *routine;
        QDate day;
        int done;
        QString stepCount;
    };
    auto days = std::make_shared<std::vector<Day>>();
    for (const Routine &routine : std::as_const(data.routines)) {
        const QString stepCount = QString::number(routine.steps.size());
        for (auto it = routine.done.constBegin(); it != routine.done.constEnd(); ++it)
            days->push_back({&routine, it.key(), it.value(), stepCount});
    }
    const std::shared_ptr<EntriesTexts> cells = texts;
    QList<EntriesColumn> columns(RoutineTable::ColumnCount);
    columns[RoutineTable::DayColumn] = shownNumberColumn(
        tr("Day"), [days](int record) { return QVariant(days->at(size_t(record)).day); },
        [days](int record) { return days->at(size_t(record)).day.toJulianDay(); });
    columns[RoutineTable::RoutineColumn] =
        textColumn(tr("Routine"), [days](int record) { return days->at(size_t(record)).routine->name; });
    columns[RoutineTable::StepsColumn] = textColumn(tr("Steps done"), [days, cells](int record) {
        const Day &day = days->at(size_t(record));
        return cells->stepsOf.arg(cells->number(day.done), day.stepCount);
    });
    columns[RoutineTable::StepsColumn].look = [days](int record) {
        const Day &day = days->at(size_t(record));
        // Both halves as unsigned bits: a count read from a file may be negative.
        return qint64(quint64(quint32(day.done)) << 32 | quint32(day.routine->steps.size()));
    };
    plan(tr("Routines"), columns, int(days->size()), false, RoutineTable::DayColumn);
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

// Sorting only now that the table is whole; newest first.
bool EntriesBuild::sortNewestFirst(QTableView *table, int dayColumn)
{
    table->horizontalHeader()->setSortIndicator(dayColumn, Qt::DescendingOrder);
    table->setSortingEnabled(true);
    sortByKeys(table);
    // Outlives this build, which ends with the last step.
    const auto read = readWholeText;
    QObject::connect(table, &QAbstractItemView::activated, table, [read, table](const QModelIndex &index) {
        const QVariant whole = index.data(WholeTextRole);
        if (whole.isValid())
            read(table->model()->headerData(index.column(), Qt::Horizontal).toString(), whole.toString());
    });
    return true;
}
