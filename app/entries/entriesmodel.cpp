/*
 * Serves a table whose cells are made on demand by the columns' functions, which are asked by
 * record number. The model itself keeps the sorted order of all records and, under a filter, the
 * kept ones in that same order. Views come in by row through data(), while the filter reads by
 * record through cell(), so it also reaches records that have no row. Sorting and filtering both
 * go through changeRows(), which carries the views' indexes along.
 */
#include "app/entries/entriesmodel.h"

#include "app/entries/entriescolumns.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

EntriesModel::EntriesModel(QList<EntriesColumn> tableColumns, int records, QObject *parent)
    : QAbstractTableModel(parent)
    , columns(std::move(tableColumns))
    , rows(size_t(std::max(records, 0)))
{
    // Until the first sort, row n shows record n; a negative count of records gives an empty
    // table.
    std::iota(rows.begin(), rows.end(), 0);
}

int EntriesModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(isFiltered() ? keptRows.size() : rows.size());
}

// Answers from an inverse of the shown order, built at the first call after a change. With three
// records and the shown order {2, 0}, places becomes {1, -1, 0}: record 1 is filtered out and has
// no row.
int EntriesModel::rowOfRecord(int record) const
{
    if (record < 0 || record >= recordCount())
        return -1;
    if (!placesKnown) {
        places.assign(rows.size(), -1);
        const std::vector<int> &order = isFiltered() ? keptRows : rows;
        for (size_t row = 0; row < order.size(); ++row)
            places[size_t(order[row])] = int(row);
        placesKnown = true;
    }
    return places[size_t(record)];
}

int EntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

Qt::ItemFlags EntriesModel::flags(const QModelIndex &index) const
{
    // Enabled lets the keyboard reach a cell; without the selectable and editable flags it is
    // neither selected nor changed.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant EntriesModel::wholeText(int record, int column) const
{
    const EntriesColumn &kind = columns.at(column);
    if (kind.order == EntriesColumn::Order::Text && kind.text)
        return kind.text(record);
    return kind.shown(record);
}

QVariant EntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns.size())
        return QVariant();
    return cell(record(index.row()), index.column(), role);
}

QVariant EntriesModel::cell(int record, int columnIndex, int role) const
{
    // Checked against all records, not the shown rows, since the filter also reads records it has
    // left out.
    if (record < 0 || record >= recordCount() || columnIndex < 0 || columnIndex >= columns.size())
        return QVariant();
    const EntriesColumn &column = columns.at(columnIndex);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        QVariant shown = column.shown(record);
        if (shown.userType() == QMetaType::QString) {
            const QString &text = *static_cast<const QString *>(shown.constData());
            if (text.size() > MAX_SHOWN_CHARACTERS) {
                qsizetype cut = MAX_SHOWN_CHARACTERS;
                // A cut between the halves of a surrogate pair would leave a broken character, so
                // it moves one back.
                if (text.at(cut - 1).isHighSurrogate())
                    --cut;
                return QVariant(text.left(cut) + QStringLiteral(" \u2026"));
            }
        }
        return shown;
    }
    case SortKeyRole:
        if (column.order == EntriesColumn::Order::Number && column.number)
            return QVariant(column.number(record));
        // For text this is uncut, unlike the display role, and EntriesFilter::foldedCell() relies
        // on that to search the whole of a long note.
        return column.text ? QVariant(column.text(record)) : column.shown(record);
    case WholeTextRole:
    case Qt::ToolTipRole: {
        const QVariant shown = column.shown(record);
        // An invalid value says that the cell already shows all its text.
        if (shown.userType() != QMetaType::QString
            || static_cast<const QString *>(shown.constData())->size() <= MAX_SHOWN_CHARACTERS)
            return QVariant();
        if (role == Qt::ToolTipRole)
            return QCoreApplication::translate("MainWindow", "Double-click or press Return to read the whole text.");
        return wholeText(record, columnIndex);
    }
    case RecordRole:
        return record;
    default:
        return QVariant();
    }
}

QVariant EntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columns.at(section).header;
    if (role == Qt::AccessibleTextRole)
        return spokenHeaders.value(section);
    return QVariant();
}

bool EntriesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::AccessibleTextRole || section < 0 || section >= columns.size())
        return false;
    spokenHeaders.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

template <typename Change>
void EntriesModel::changeRows(Change change, QAbstractItemModel::LayoutChangeHint hint)
{
    // Announced before the indexes are listed, because views may make persistent ones in answer to
    // this signal. The records are then noted while rows still have their old meaning.
    emit layoutAboutToBeChanged({}, hint);
    // Every index kept (the current cell, a screen reader's cells, the
    // rows' heights the header keeps) moves with its record.
    const QModelIndexList from = persistentIndexList();
    std::vector<int> records;
    records.reserve(size_t(from.size()));
    for (const QModelIndex &index : from)
        records.push_back(record(index.row()));
    change();
    // Must come before rowOfRecord() below, which would otherwise answer from the old order.
    placesKnown = false;
    QModelIndexList to;
    to.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i) {
        const int row = rowOfRecord(records[size_t(i)]);
        // A record the filter has just left out has no row, so its index becomes invalid.
        to.append(row < 0 ? QModelIndex() : index(row, from.at(i).column()));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, hint);
}

// Walks the records in sorted order, so the result needs no sort of its own: rows {2, 0, 1} with
// record 1 not kept gives {2, 0}.
void EntriesModel::pickShown()
{
    keptRows.clear();
    if (!isFiltered())
        return;
    for (const int record : rows) {
        if (kept[size_t(record)])
            keptRows.push_back(record);
    }
}

void EntriesModel::showOnly(std::vector<bool> keep)
{
    // An empty list lifts the filter, so a filter that matches nothing has to come as a full list
    // of false. A list of another length is ignored.
    if (!keep.empty() && keep.size() != rows.size())
        return;
    if (keep.empty() && !isFiltered())
        return;
    changeRows(
        [this, &keep] {
            kept = std::move(keep);
            pickShown();
        },
        QAbstractItemModel::NoLayoutChangeHint);
    emit rowsFiltered();
}

void EntriesModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns.size())
        return;
    changeRows([this, column, order] { sortRecords(column, order); }, QAbstractItemModel::VerticalSortHint);
}

// Sorts all records, filtered out or not, so lifting the filter needs no new sort. Ties keep their
// earlier order in both directions, because descending swaps the operands instead of reversing the
// result: keys 5, 7, 5 of records 0, 1, 2 give 1, 0, 2.
void EntriesModel::sortRecords(int column, Qt::SortOrder order)
{
    const EntriesColumn &kind = columns.at(column);
    // The keys once, by record, rather than in every comparison.
    const int records = int(rows.size());
    if (kind.order == EntriesColumn::Order::Number) {
        std::vector<qint64> keys(static_cast<size_t>(records));
        for (int record = 0; record < records; ++record)
            keys[size_t(record)] = kind.number(record);
        if (order == Qt::AscendingOrder)
            std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
        else
            std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys[b] < keys[a]; });
    } else {
        std::vector<QString> keys(static_cast<size_t>(records));
        for (int record = 0; record < records; ++record)
            keys[size_t(record)] = kind.text ? kind.text(record) : kind.shown(record).toString();
        if (order == Qt::AscendingOrder)
            std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
        else
            std::stable_sort(rows.begin(), rows.end(), [&keys](int a, int b) { return keys[b] < keys[a]; });
    }
    // The kept rows follow the order of all rows and are picked again after each sort.
    pickShown();
}
