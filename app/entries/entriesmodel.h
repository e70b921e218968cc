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
// their items.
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
    [[nodiscard]] int record(int row) const { return rows[size_t(row)]; }

    // The number that gives the cell's look, where its column has one.
    [[nodiscard]] bool look(int row, int column, qint64 *key) const
    {
        const std::function<qint64(int)> &of = columns.at(column).look;
        if (!of)
            return false;
        *key = of(record(row));
        return true;
    }

private:
    // A cell lays its text out whole each time it is painted; a text longer
    // than this shows its beginning and an ellipsis, while the whole text
    // stays its key and is kept for reading whole.
    static constexpr qsizetype MAX_SHOWN_CHARACTERS = 10000;

    [[nodiscard]] QVariant wholeText(int record, int column) const;

    QList<EntriesColumn> columns;
    // The record of each row, in the order shown.
    std::vector<int> rows;
    // What a screen reader says for a header, by column.
    QHash<int, QVariant> spokenHeaders;
};
