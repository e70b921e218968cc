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
    std::iota(rows.begin(), rows.end(), 0);
}

int EntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int EntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

Qt::ItemFlags EntriesModel::flags(const QModelIndex &index) const
{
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
    if (!index.isValid() || index.row() >= int(rows.size()) || index.column() >= columns.size())
        return QVariant();
    const int record = rows[size_t(index.row())];
    const EntriesColumn &column = columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        QVariant shown = column.shown(record);
        if (shown.userType() == QMetaType::QString) {
            const QString &text = *static_cast<const QString *>(shown.constData());
            if (text.size() > MAX_SHOWN_CHARACTERS) {
                qsizetype cut = MAX_SHOWN_CHARACTERS;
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
        return column.text ? QVariant(column.text(record)) : column.shown(record);
    case WholeTextRole:
    case Qt::ToolTipRole: {
        const QVariant shown = column.shown(record);
        if (shown.userType() != QMetaType::QString
            || static_cast<const QString *>(shown.constData())->size() <= MAX_SHOWN_CHARACTERS)
            return QVariant();
        if (role == Qt::ToolTipRole)
            return QCoreApplication::translate("MainWindow", "Double-click or press Return to read the whole text.");
        return wholeText(record, index.column());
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

void EntriesModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> before = rows;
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
    // Every index kept (the current cell, a screen reader's cells, the
    // rows' heights and hidden states) moves with its record.
    std::vector<int> where(static_cast<size_t>(records));
    for (int row = 0; row < records; ++row)
        where[size_t(rows[size_t(row)])] = row;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &kept : from)
        to.append(index(where[size_t(before[size_t(kept.row())])], kept.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
