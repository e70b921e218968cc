/*
 * Builds the heading and table objects of a ReadingView's document and answers for them.
 * ReportParts walks the top level of the document once, registers an object for each heading and
 * table found and keeps its id and position. Tables make their cells when first asked, and a cell
 * looks up its text, role and headers through its table on every call. Positions taken from the
 * QTextDocument are used as offsets into the view's spokenText(). Deletion runs the same way down:
 * ReportParts deletes its parts, and a table deletes its cells.
 */
#include "app/accessibility/reportparts.h"

#include "app/pages/readingview.h"
#include "timeline/accessibleparts.h"

#include <QHash>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The text between two positions as it is spoken, without the document's
// own marks.
QString spokenBetween(const ReadingView *view, int start, int end)
{
    // A negative length would make mid() return everything up to the end of the text, so an end
    // before the start is turned into an empty string.
    return view->spokenText().mid(start, std::max(0, end - start)).trimmed();
}

QRect shownBetween(ReadingView *view, int start, int end)
{
    QTextCursor from(view->document());
    from.setPosition(start);
    QTextCursor to(view->document());
    // An end before the start falls back to the start, leaving the rectangle of a single cursor
    // position.
    to.setPosition(std::max(start, end));
    const QRect shown = view->cursorRect(from).united(view->cursorRect(to));
    return QRect(view->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State shownState(ReadingView *view, const QRect &rect)
{
    QAccessible::State state;
    state.readOnly = true;
    // Both rectangles are in global coordinates here. A part scrolled out of the viewport counts
    // as offscreen, while invisible is set only when the view itself is not shown.
    const QRect visible(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    state.offscreen = !visible.intersects(rect);
    state.invisible = !view->isVisible();
    return state;
}

// A part inside the view: its parent is the document, or a table.
class ViewPart : public LeafAccessible
{
public:
    ViewPart(QAccessibleInterface *parentInterface, ReadingView *shownIn)
        : LeafAccessible(parentInterface)
        , view(shownIn)
    {
    }

    // A client may still hold a part after its view is gone. The answers below that need the view
    // or the document test this first.
    bool isValid() const override { return owner->isValid() && !view.isNull(); }

protected:
    QPointer<ReadingView> view;
};

class HeadingAccessible : public ViewPart
{
public:
    HeadingAccessible(QAccessibleInterface *document, ReadingView *shownIn, const QTextBlock &block)
        : ViewPart(document, shownIn)
        , start(block.position())
        , end(block.position() + block.length() - 1)
    {
    }

    QAccessible::Role role() const override { return QAccessible::Heading; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? spokenBetween(view, start, end) : QString();
    }
    QRect rect() const override { return isValid() ? shownBetween(view, start, end) : QRect(); }
    QAccessible::State state() const override { return isValid() ? shownState(view, rect()) : QAccessible::State(); }

private:
    int start;
    int end;
};

// Cell and table refer to each other, so the cell's methods that use the table are defined after
// both classes.
class ReportTableAccessible;

// One place in a table's grid. It stores row and column and no text positions, and fetches the
// QTextTableCell anew for each answer.
class ReportCellAccessible : public ViewPart, public QAccessibleTableCellInterface
{
public:
    ReportCellAccessible(ReportTableAccessible *tableInterface, ReadingView *shownIn, int cellRow, int cellColumn);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override { return isValid() ? shownState(view, rect()) : QAccessible::State(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override;
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    // The same object as the owner, kept under its own type for the header and cell lookups. The
    // plain pointer holds because the table deletes its cells in its destructor.
    ReportTableAccessible *tableAccessible;
    int row;
    int column;
};

class ReportTableAccessible : public ViewPart, public UnselectableTable
{
public:
    ReportTableAccessible(QAccessibleInterface *document, ReadingView *shownIn, QTextTable *shownTable)
        : ViewPart(document, shownIn)
        , textTable(shownTable)
    {
    }

    ~ReportTableAccessible() override
    {
        // The cells are registered with QAccessible and point back to this table, so they must not
        // outlive it.
        for (QAccessible::Id id : std::as_const(cellIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The text table can disappear before its view, when the document drops it. The row and column
    // counts are then 0, so the lookups that depend on them find nothing.
    bool isValid() const override { return ViewPart::isValid() && !textTable.isNull(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text) const override { return QString(); }
    QRect rect() const override
    {
        return isValid() ? shownBetween(view, textTable->firstPosition(), textTable->lastPosition()) : QRect();
    }
    QAccessible::State state() const override { return isValid() ? shownState(view, rect()) : QAccessible::State(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
    }

    // Children are the cells, row by row.
    int childCount() const override { return isValid() ? rowCount() * columnCount() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        // Turns a child index into row and column: with 3 columns, index 7 is row 2, column 1. No
        // columns, as in an invalid table, would mean a division by zero. An index past the last
        // cell yields a row that cellAt() refuses.
        const int columns = columnCount();
        return columns > 0 && index >= 0 ? cellAt(index / columns, index % columns) : nullptr;
    }
    // Cells are stored under their child index, so the key found is the answer. Cells not made yet
    // cannot match.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto found = cellIds.constBegin(); found != cellIds.constEnd(); ++found) {
            if (QAccessible::accessibleInterface(found.value()) == child)
                return found.key();
        }
        return -1;
    }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (!isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // The key is the child index that child() takes apart again. It identifies a cell only
        // while the number of columns stays the same.
        const int key = row * columnCount() + column;
        auto found = cellIds.constFind(key);
        if (found != cellIds.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *made = new ReportCellAccessible(const_cast<ReportTableAccessible *>(this), view, row, column);
        // QAccessible owns the cell from here on; the id is kept for later lookups and for the
        // destructor.
        cellIds.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int columnCount() const override { return isValid() ? textTable->columns() : 0; }
    int rowCount() const override { return isValid() ? textTable->rows() : 0; }
    QString columnDescription(int column) const override
    {
        // Only the first row can describe a column here, whereas cells look for the nearest header
        // row above them. For an invalid table isHeaderRow() is false, so nothing is looked up.
        QAccessibleInterface *header = isHeaderRow(0) ? cellAt(0, column) : nullptr;
        return header ? header->text(QAccessible::Name) : QString();
    }

    // Needs a valid table, which callers check first. For a place covered by a spanning cell it
    // returns that cell, whose row() and column() are those of its first place; the comparisons
    // below use this to recognise covered places.
    QTextTableCell textCell(int row, int column) const { return textTable->cellAt(row, column); }

    // A cell written as a header cell is bold by its own format, which the
    // document keeps for header cells alone.
    bool isHeaderCell(int row, int column) const
    {
        const QTextTableCell cell = textCell(row, column);
        return cell.isValid() && cell.format().hasProperty(QTextFormat::FontWeight)
               && cell.format().fontWeight() >= QFont::DemiBold;
    }
    bool isHeaderRow(int row) const
    {
        for (int column = 0; column < columnCount(); ++column) {
            const QTextTableCell cell = textCell(row, column);
            // Only cells that begin at this place are judged. If a header cell spans columns 0 and
            // 1, column 1 returns the cell of column 0 and is passed over, so the span does not
            // count against the row.
            if (cell.row() == row && cell.column() == column && !isHeaderCell(row, column))
                return false;
        }
        return columnCount() > 0;
    }
    // The nearest row of header cells above the row, or -1.
    int headerRowAbove(int row) const
    {
        // Starts above the row itself, so a header row is never its own header, and the nearest
        // one wins. With header rows 0 and 4, row 6 gets 4, row 3 gets 0 and row 0 gets -1.
        for (int above = row - 1; above >= 0; --above) {
            if (isHeaderRow(above))
                return above;
        }
        return -1;
    }

private:
    QPointer<QTextTable> textTable;
    mutable QHash<int, QAccessible::Id> cellIds;
};

ReportCellAccessible::ReportCellAccessible(ReportTableAccessible *tableInterface, ReadingView *shownIn, int cellRow,
                                           int cellColumn)
    : ViewPart(tableInterface, shownIn)
    , tableAccessible(tableInterface)
    , row(cellRow)
    , column(cellColumn)
{
}

QAccessible::Role ReportCellAccessible::role() const
{
    if (!isValid())
        return QAccessible::Cell;
    // Tested before the first column, so the corner cell of a header row is a column header and
    // not a row header.
    if (tableAccessible->isHeaderRow(row))
        return QAccessible::ColumnHeader;
    if (column == 0 && tableAccessible->isHeaderCell(row, 0))
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QString ReportCellAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return QString();
    const QTextTableCell cell = tableAccessible->textCell(row, column);
    // A covered place still has its own child, because childCount() counts every row and column.
    // The empty name keeps the spanning cell's text from being read again for it.
    if (cell.row() != row || cell.column() != column)
        return QString(); // covered by a cell spanning from before
    return spokenBetween(view, cell.firstPosition(), cell.lastPosition());
}

QRect ReportCellAccessible::rect() const
{
    if (!isValid())
        return {};
    // Unlike the name, the rectangle of a covered place is that of the cell spanning it.
    const QTextTableCell cell = tableAccessible->textCell(row, column);
    return shownBetween(view, cell.firstPosition(), cell.lastPosition());
}

int ReportCellAccessible::columnExtent() const
{
    return isValid() ? tableAccessible->textCell(row, column).columnSpan() : 1;
}

QList<QAccessibleInterface *> ReportCellAccessible::columnHeaderCells() const
{
    // A cell has at most one column header, the cell of its own column in the nearest header row
    // above; without such a row the list is empty.
    const int header = isValid() ? tableAccessible->headerRowAbove(row) : -1;
    QAccessibleInterface *cell = header >= 0 ? tableAccessible->cellAt(header, column) : nullptr;
    return cell ? QList<QAccessibleInterface *>{cell} : QList<QAccessibleInterface *>{};
}

QList<QAccessibleInterface *> ReportCellAccessible::rowHeaderCells() const
{
    // The first column has no row header, since it would be its own. Cells of a header row have
    // none either, nor do rows whose first cell is not written as a header.
    if (!isValid() || column == 0 || tableAccessible->isHeaderRow(row) || !tableAccessible->isHeaderCell(row, 0))
        return {};
    return {tableAccessible->cellAt(row, 0)};
}

QAccessibleInterface *ReportCellAccessible::table() const
{
    return tableAccessible;
}

} // namespace

ReportParts::ReportParts(QAccessibleInterface *document, ReadingView *view)
{
    QTextFrame *root = view->document()->rootFrame();
    // Visits only the direct content of the root frame, so a heading or table nested inside a
    // table's cell gets no part of its own.
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        QAccessibleInterface *made = nullptr;
        int position = 0;
        // At a plain block currentFrame() is null, the cast gives null as well, and the block is
        // examined instead.
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            made = new ReportTableAccessible(document, view, table);
            // This is the start of the first cell's text, so a link at the very beginning of the
            // table has the same position.
            position = table->firstPosition();
        } else if (const QTextBlock block = it.currentBlock();
                   block.isValid() && block.blockFormat().headingLevel() > 0) {
            made = new HeadingAccessible(document, view, block);
            position = block.position();
        }
        // The walk follows the document, so the parts are in order without sorting.
        if (made)
            parts.append({position, QAccessible::registerAccessibleInterface(made)});
    }
}

ReportParts::~ReportParts()
{
    // Deleting a table this way runs its destructor, which deletes its cells.
    for (const Part &part : std::as_const(parts))
        QAccessible::deleteAccessibleInterface(part.id);
}

QAccessibleInterface *ReportParts::at(int index) const
{
    // An index out of range gives null, just as an id no longer registered does.
    return index >= 0 && index < parts.size() ? QAccessible::accessibleInterface(parts.at(index).id) : nullptr;
}
