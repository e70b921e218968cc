#pragma once

#include "app/entries/linewidths.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class EntriesModel;
class QTableView;
class QVariant;

// The shapes of the texts of one table, each distinct text measured with the
// font once. A row whose texts all fit their columns line by line is as tall
// as any other row with as many lines, so only rows that really wrap are laid
// out by the view; the heights of the others are measured once per line count.
class RowMeasure
{
public:
    // Whether a column the view sized from the rows it samples is widened to
    // its widest cell once every row is measured, so that no row of any order
    // wraps a short text (the last column takes what the view leaves).
    enum class Columns { AsTheyAre, WidenedToCells };

    explicit RowMeasure(QTableView *measured, Columns columns = Columns::AsTheyAre);

    void forgetFont();

    // Sizes every row for the current column widths; false when nothing
    // changed since the last call.
    bool fit();

    // Starts sizing the rows anew where the widths changed since the last
    // start (false where nothing changed): the rows in view come first.
    bool restartIfChanged();

    // Sizes the rows from where the last call stopped, until all are sized
    // (true) or the deadline passed, at least so many rows first.
    bool fitSome(const QDeadlineTimer &deadline, int atLeast = 0);

    [[nodiscard]] bool fitDone() const { return !fitting; }

    void invalidate();

    // The widest line and whether any text breaks, per column, from the
    // rows not measured yet on, until done (true) or the deadline passed.
    bool measureColumns(const QDeadlineTimer &deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // Rows moved (a sort): rows half sized are sized again. Another model's
    // rows half measured start again too (a table's are measured by record);
    // the texts' shapes stay known.
    void rowsMoved();
    // The filter changed which records are rows: every row is sized again
    // at the widths it was sized for, those in view first.
    void rowsChanged();

private:
    // A cell that may wrap, with the most lines of the row's other cells
    // (-1 when another cell may wrap too, which is laid out every time).
    struct WrapKey {
        int column = -1;
        int text = -1; // the id of the cell's shape

        int otherLines = 0;
        bool operator==(const WrapKey &other) const
        {
            return column == other.column && text == other.text && otherLines == other.otherLines;
        }
        friend size_t qHash(const WrapKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.column, key.text, key.otherLines);
        }
    };

    struct Shape {
        int id = -1; // one per distinct text
        int lines = 1;
        qreal width = 0; // of the widest line, never less than the layout's (LineWidths)
    };

    // The lines of a row, or 0 for a row with a cell that may wrap; such a
    // row's height depends on that text and its room only, so it is laid out
    // once per distinct text (a date too wide by a fraction of a pixel, say,
    // or a note repeated on many days).
    struct RowShape {
        int lines = 1;
        WrapKey wrap;
    };

    // What is measured: a table's records, shown or not (a column is as
    // wide as its widest cell under any filter), or another model's rows.
    [[nodiscard]] const EntriesModel *entries() const;
    [[nodiscard]] int itemCount() const;
    [[nodiscard]] int itemOfRow(int row) const;
    [[nodiscard]] int rowOfItem(int item) const; // -1 where not shown
    [[nodiscard]] QVariant itemValue(int item, int column) const;

    // Rows sized above those in view would push them down: the row the
    // keyboard is on, where it is in view, or else the top row in view,
    // keeps its place (-1 for none).
    [[nodiscard]] int anchorRow() const;

    RowShape rowShape(int row);
    void widenToWidestCells();
    void fitRow(int row);
    // The room the style leaves for a cell's text. The last column stretches
    // over whatever the viewport has left.
    [[nodiscard]] QList<int> availableWidths() const;
    // The shape of what the view shows for a cell. Texts are measured as
    // they are; any other value (a date, a number) as the delegate shows it,
    // a date as the locale's short date for example, once per distinct value.
    Shape cellShape(int item, int column);
    // The same, found by the number that gives the cell's look where its
    // column has one (EntriesColumn::look), without making its text.
    Shape lookedUpShape(int item, int column);
    [[nodiscard]] QString displayed(const QVariant &value) const;
    [[nodiscard]] QString cellText(int item, int column) const;
    Shape shapeFor(QHash<qint64, Shape> &known, qint64 key, const QVariant &value);
    // The cells share their texts (a time, a percent, a name, a note written
    // again are one text), so a text is first found by where it is kept,
    // without reading it; the copy kept beside the shape keeps that place
    // from holding another text later. A text made for this one look (its
    // only owner the value asked for) is found by what it says: kept by
    // place, every new one would stay here.
    Shape shapeOf(const QString &text);
    [[nodiscard]] Shape measured(const QString &text);

    QTableView *table;
    Columns columnWidths;
    QHash<QString, Shape> shapes;
    struct Kept {
        QString text;
        Shape shape;
    };
    QHash<const QChar *, Kept> byPlace;
    QHash<qint64, Shape> dateShapes;
    QHash<qint64, Shape> numberShapes;
    std::optional<LineWidths> lineWidths;
    QList<QHash<qint64, Shape>> lookShapes;
    QHash<int, int> heightForLines;
    QList<qreal> widest;
    QList<bool> breaks;
    // The item of each column's widest line.
    QList<int> widestItem;
    int measuredItems = 0;
    bool widened = false;
    QList<int> fittedFor;
    // The sizing under way: its columns that may make a row taller, the
    // heights of wrapping rows known, the row it started at and how many
    // rows on from it are sized.
    QList<int> tallColumns;
    QHash<WrapKey, int> wrappedHeights;
    int firstFitted = 0;
    int fitted = 0;
    bool fitting = false;
};
