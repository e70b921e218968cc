/*
 * Presents an entries table as column headers and cells that are made on demand, registered with
 * Qt and deleted with the table's interface. Two numberings run side by side: children count the
 * header and the rows in view, while the table interface counts the shown rows, scrolled into view
 * or not. Header and cell objects store no text but ask the model and the view on each call. A
 * move of the keyboard is told by finding the cell's object and sending a focus event for it.
 */
#include "app/accessibility/entriestableaccessible.h"

#include "app/entries/entriescolumns.h"
#include "app/entries/entriestable.h"
#include "timeline/accessibleparts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace {

class TableAccessible;

// A header cell of a column.
class HeaderAccessible : public LeafAccessible
{
public:
    HeaderAccessible(QAccessibleInterface *tableInterface, int headerColumn)
        : LeafAccessible(tableInterface)
        , column(headerColumn)
    {
    }

    // The owner comes first, since table() reads the widget behind it. A header whose column the
    // model no longer has becomes invalid.
    bool isValid() const override { return owner->isValid() && column < table()->model()->columnCount(); }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

    QString text(QAccessible::Text kind) const override
    {
        const QAbstractItemModel *model = table()->model();
        switch (kind) {
        case QAccessible::Name: {
            const QString spoken = model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : spoken;
        }
        case QAccessible::Description:
            return model->headerData(column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        const QHeaderView *header = table()->horizontalHeader();
        // The section's position is relative to the header's viewport and already includes
        // horizontal scrolling, so it is mapped from that viewport and not from the table.
        const QRect shown(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
        return QRect(header->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override { return {}; }

private:
    const QTableView *table() const { return static_cast<const QTableView *>(owner->object()); }

    int column;
};

// A cell, followed through sorts by its index in the model.
class CellAccessible : public LeafAccessible, public QAccessibleTableCellInterface
{
public:
    CellAccessible(TableAccessible *tableInterface, const QModelIndex &cellIndex);

    bool isValid() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index.column(); }
    int rowIndex() const override;
    // The row in the table's model, shown or not.
    int modelRow() const { return index.isValid() ? index.row() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    const EntriesTable *view() const;

    // The same object as the base class's owner, kept under its full type so that the cell can
    // reach the table's view and headers.
    TableAccessible *tableAccessible;
    // Persistent, so it moves with its row through a sort and turns invalid when the row is
    // removed. That is why the methods below test it before they use it.
    QPersistentModelIndex index;
};

class TableAccessible : public QAccessibleWidget, public UnselectableTable
{
public:
    explicit TableAccessible(EntriesTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }

    ~TableAccessible() override
    {
        // The list holds headers and cells alike. They point back to this interface, so they go
        // before it does.
        for (QAccessible::Id id : std::as_const(ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    const EntriesTable *view() const { return static_cast<const EntriesTable *>(widget()); }

    // Children are the header and the cells in view, of the shown rows: a
    // screen reader that walks the window for its focus meets a screenful
    // of cells, not every cell of every table (a 30-year export has
    // millions). A table on a page not shown has none. Every row is still
    // reached through the table's rows and columns.
    QList<int> rowsInView() const
    {
        const EntriesTable *table = view();
        if (!table->isVisible() || table->model()->rowCount() == 0)
            return {};
        // rowAt takes viewport coordinates, so 0 is the top visible pixel; -1 means that no row
        // lies there.
        const int first = table->rowAt(0);
        if (first < 0)
            return {};
        // When the rows end above the bottom of the viewport, no row lies at the last pixel and
        // the model's last row closes the range.
        int last = table->rowAt(table->viewport()->height() - 1);
        if (last < 0)
            last = table->model()->rowCount() - 1;
        QList<int> rows;
        for (int row = first; row <= last; ++row) {
            // Hidden rows can lie between the first and the last, so the place in this list is not
            // a model row.
            if (!table->isRowHidden(row))
                rows.append(row);
        }
        return rows;
    }
    int childCount() const override
    {
        const int columns = view()->model()->columnCount();
        // One row is added for the headers: 20 rows in view and 6 columns make 21 * 6 = 126
        // children.
        return view()->isVisible() ? int(rowsInView().size() + 1) * columns : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = view()->model()->columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        // The header is row -1 here. With 6 columns, children 0 to 5 are headers, and child 15
        // gives row 15 / 6 - 1 = 1 and column 3, the fourth cell of the second row in view.
        const int row = index / columns - 1;
        const int column = index % columns;
        return row < 0 ? header(column) : cell(view()->model()->index(rowsInView().at(row), column));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !view()->isVisible())
            return -1;
        if (child->role() == QAccessible::ColumnHeader) {
            for (auto found = headerIds.constBegin(); found != headerIds.constEnd(); ++found) {
                if (QAccessible::accessibleInterface(found.value()) == child)
                    return found.key();
            }
            return -1;
        }
        // A child that offers no cell interface gives null and so -1. One that does is taken for a
        // cell of this file's own class, which is what the static_cast relies on.
        const auto *cell =
            static_cast<const CellAccessible *>(const_cast<QAccessibleInterface *>(child)->tableCellInterface());
        const int place = cell ? int(rowsInView().indexOf(cell->modelRow())) : -1;
        // The reverse of child(): place 1, column 3 and 6 columns give 2 * 6 + 3 = 15. A cell
        // scrolled out of view has no place and gives -1, though it may still be valid.
        return place < 0 ? -1 : (place + 1) * view()->model()->columnCount() + cell->columnIndex();
    }
    // The shown rows only.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Here a row counts among the shown rows, not those in view, so it is translated to a
        // model row first. Out of range becomes -1 and then null.
        const int modelRow = view()->shownRows().value(row, -1);
        if (modelRow < 0 || column < 0 || column >= view()->model()->columnCount())
            return nullptr;
        return cell(view()->model()->index(modelRow, column));
    }
    int columnCount() const override { return view()->model()->columnCount(); }
    int rowCount() const override { return int(view()->shownRows().size()); }
    QString columnDescription(int column) const override
    {
        return view()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    QAccessibleInterface *header(int column) const
    {
        if (column < 0 || column >= view()->model()->columnCount())
            return nullptr;
        auto found = headerIds.constFind(column);
        if (found != headerIds.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *made = new HeaderAccessible(const_cast<TableAccessible *>(this), column);
        headerIds.insert(column, QAccessible::registerAccessibleInterface(made));
        // The id goes into both containers: headerIds finds the header again, ids lets the
        // destructor delete it.
        ids.append(headerIds.value(column));
        return made;
    }

    // One object a cell, kept by its record and column, which stay with it
    // when sorted.
    QAccessibleInterface *cell(const QModelIndex &index) const
    {
        const QVariant record = index.data(RecordRole);
        // Since a column is less than the column count, each record and column pair has its own
        // key: record 7, column 2 of 6 gives 7 * 6 + 2 = 44. The count must stay the same while
        // cells are kept, as 44 would mean record 8, column 4 with 5 columns. An index without a
        // record gets -1 and is not kept for reuse.
        const qint64 key =
            record.isValid() ? record.toLongLong() * view()->model()->columnCount() + index.column() : -1;
        if (key >= 0) {
            auto found = cellIds.find(key);
            if (found != cellIds.end()) {
                auto *kept = static_cast<CellAccessible *>(QAccessible::accessibleInterface(*found));
                // A sort moves the persistent index along, so the rows still agree and the cell is
                // reused. A lost index reports -1, which matches no row.
                if (kept && kept->modelRow() == index.row())
                    return kept;
                // Its record left the rows (the filter) and came back: the
                // cell it was lost its index, and a new one takes its place.
                ids.removeOne(*found);
                // The id is read through the iterator, so erasing the entry comes last.
                QAccessible::deleteAccessibleInterface(*found);
                cellIds.erase(found);
            }
        }
        auto *made = new CellAccessible(const_cast<TableAccessible *>(this), index);
        // Registration gives Qt's cache the object and yields the id under which events and later
        // lookups find it.
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
        ids.append(id);
        if (key >= 0)
            cellIds.insert(key, id);
        return made;
    }

private:
    mutable QHash<int, QAccessible::Id> headerIds;
    mutable QHash<qint64, QAccessible::Id> cellIds;
    mutable QList<QAccessible::Id> ids;
};

CellAccessible::CellAccessible(TableAccessible *tableInterface, const QModelIndex &cellIndex)
    : LeafAccessible(tableInterface)
    , tableAccessible(tableInterface)
    , index(cellIndex)
{
}

const EntriesTable *CellAccessible::view() const
{
    return tableAccessible->view();
}

bool CellAccessible::isValid() const
{
    return owner->isValid() && index.isValid();
}

QAccessibleInterface *CellAccessible::table() const
{
    return tableAccessible;
}

QString CellAccessible::text(QAccessible::Text kind) const
{
    if (!index.isValid())
        return QString();
    switch (kind) {
    case QAccessible::Name: {
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        if (!spoken.isEmpty())
            return spoken;
        // As the cell shows it: a date in the locale's format, not as ISO;
        // a text as it is, with its line breaks.
        const QVariant shown = index.data(Qt::DisplayRole);
        if (shown.userType() == QMetaType::QString)
            return shown.toString();
        // Only a QStyledItemDelegate has displayText; under another delegate the value's plain
        // string form is spoken.
        const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view()->itemDelegateForIndex(index));
        return delegate ? delegate->displayText(shown, view()->locale()) : shown.toString();
    }
    case QAccessible::Description:
        return index.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return QString();
    }
}

QRect CellAccessible::rect() const
{
    if (!index.isValid())
        return {};
    const QRect shown = view()->visualRect(index);
    return QRect(view()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.readOnly = true;
    if (index.isValid()) {
        // Focus belongs to the view as a whole, so a cell has it only as the current index of a
        // view with the keyboard.
        state.focused = view()->hasFocus() && view()->currentIndex() == QModelIndex(index);
        state.invisible = view()->isRowHidden(index.row());
        const QRect shown = view()->visualRect(index);
        // A hidden row has an empty rectangle, which intersects nothing, so such a cell is both
        // invisible and off screen.
        state.offscreen = !view()->viewport()->rect().intersects(shown);
    }
    return state;
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *header = tableAccessible->header(index.column());
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

int CellAccessible::rowIndex() const
{
    // The reverse of the row lookup in cellAt: the place among the shown rows, not the model's
    // row.
    return index.isValid() ? view()->shownRowOf(index.row()) : -1;
}

} // namespace

void installEntriesTableAccessibility()
{
    installAccessibleFactory<EntriesTable, TableAccessible>();
}

void announceEntriesCell(EntriesTable *table, const QModelIndex &index)
{
    // The cast gives null when the table has no interface or one of another class, and then
    // nothing is announced.
    auto *shown = dynamic_cast<TableAccessible *>(QAccessible::queryAccessibleInterface(table));
    if (QAccessibleInterface *cell = shown && index.isValid() ? shown->cell(index) : nullptr) {
        // Made from the cell's interface and not from the table widget, so the event carries the
        // cell's own id. As cell() reuses objects, it is the id a screen reader meets through the
        // table's children.
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
