#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// One column of an Entries table: what its cell shows for a record (a text,
// a day or a number, as the view shows each), and what it sorts by.
struct EntriesColumn {
    // By the integer order of the key (a number, a day, a stamp's instant),
    // or by the key's text.
    enum class Order { Number, Text };

    QString header;
    std::function<QVariant(int record)> shown;
    Order order = Order::Text;
    // The key where it is not what the cell shows.
    std::function<qint64(int record)> number;
    std::function<QString(int record)> text;
    // Where what the cell shows is given by a number (a day, a time of day,
    // a percent): that number, so that cells of one look are found as one
    // without making their texts.
    std::function<qint64(int record)> look;
};

// The rows of an Entries table, a record each, read from the records as the
// view asks for them: a long export's hundreds of thousands of cells hold
// no memory of their own, and the table is there the moment it is made.
// Sorting reorders the records, stably, as the toolkit's table widgets sort
// their items. A filter leaves some records out of the rows, in the order of
// the sort; the view then has only those rows, so that a sort or a change of
// the filter moves a few rows' sizes, not every row's hidden state.
class EntriesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    EntriesModel(QList<EntriesColumn> tableColumns, int records, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The record a row shows.
    [[nodiscard]] int record(int row) const { return isFiltered() ? keptRows[size_t(row)] : rows[size_t(row)]; }
    // Every record, shown or not.
    [[nodiscard]] int recordCount() const { return int(rows.size()); }
    // The row that shows a record, or -1 where the filter leaves it out.
    [[nodiscard]] int rowOfRecord(int record) const;
    // A record's cell, shown or not, as data() gives it for its row.
    [[nodiscard]] QVariant cell(int record, int column, int role = Qt::DisplayRole) const;

    // Leaves only the records kept (by record) among the rows, in the order
    // of the sort; an empty list shows every record. Kept indexes move with
    // their records; those of records left out become invalid.
    void showOnly(std::vector<bool> keep);
    [[nodiscard]] bool isFiltered() const { return !kept.empty(); }

    // The number that gives a record's cell its look, where its column has one.
    [[nodiscard]] bool lookOfRecord(int record, int column, qint64 *key) const
    {
        const std::function<qint64(int)> &of = columns.at(column).look;
        if (!of)
            return false;
        *key = of(record);
        return true;
    }

signals:
    // The filter changed which records are rows (after layoutChanged).
    void rowsFiltered();

private:
    // A cell lays its text out whole each time it is painted; a text longer
    // than this shows its beginning and an ellipsis, while the whole text
    // stays its key and is kept for reading whole.
    static constexpr qsizetype MAX_SHOWN_CHARACTERS = 10000;

    [[nodiscard]] QVariant wholeText(int record, int column) const;
    // Changes the rows by change(), the kept indexes moved with their records.
    template <typename Change>
    void changeRows(Change change, QAbstractItemModel::LayoutChangeHint hint);
    void pickShown();
    void sortRecords(int column, Qt::SortOrder order);

    QList<EntriesColumn> columns;
    // Every record, in the order of the sort.
    std::vector<int> rows;
    // Where filtered (and only there): whether each record is kept, and the
    // kept records in the order of the sort (the rows).
    std::vector<bool> kept;
    std::vector<int> keptRows;
    // The row of each record, made when asked for after a change of rows.
    mutable std::vector<int> places;
    mutable bool placesKnown = false;
    // What a screen reader says for a header, by column.
    QHash<int, QVariant> spokenHeaders;
};
