#include "app/accessibility/entriestableaccessible.h"

#include "app/entries/entriescolumns.h"
#include "app/entries/entriestable.h"
#include "timeline/accessibleparts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPersistentModelIndex>

namespace {

class TableAccessible;

// The rows the table shows, in their order: the n-th shown row to the
// table's row and back.
QList<int> shownRows(const QTableView *table)
{
    QList<int> rows;
    const int count = table->model()->rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        if (!table->isRowHidden(row))
            rows.append(row);
    }
    return rows;
}

// A header cell of a column.
class HeaderAccessible : public LeafAccessible
{
public:
    HeaderAccessible(QAccessibleInterface *tableInterface, int headerColumn)
        : LeafAccessible(tableInterface)
        , column(headerColumn)
    {
    }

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
    const QTableView *view() const;

    TableAccessible *tableAccessible;
    QPersistentModelIndex index;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(EntriesTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }

    ~TableAccessible() override
    {
        for (QAccessible::Id id : std::as_const(ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    const QTableView *view() const { return static_cast<const QTableView *>(widget()); }

    // Children as the toolkit's views number them in their events: the
    // header row first, then every row of the model, shown or not.
    int childCount() const override { return (view()->model()->rowCount() + 1) * view()->model()->columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = view()->model()->columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        const int row = index / columns - 1;
        const int column = index % columns;
        return row < 0 ? header(column) : cell(view()->model()->index(row, column));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->role() == QAccessible::ColumnHeader) {
            for (auto found = headerIds.constBegin(); found != headerIds.constEnd(); ++found) {
                if (QAccessible::accessibleInterface(found.value()) == child)
                    return found.key();
            }
            return -1;
        }
        const auto *cell =
            static_cast<const CellAccessible *>(const_cast<QAccessibleInterface *>(child)->tableCellInterface());
        const int row = cell ? cell->modelRow() : -1;
        return row < 0 ? -1 : (row + 1) * view()->model()->columnCount() + cell->columnIndex();
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? cell(current) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint inside = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex found = view()->indexAt(inside);
        return found.isValid() ? cell(found) : nullptr;
    }

    // The shown rows only.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const int modelRow = shownRows(view()).value(row, -1);
        if (modelRow < 0 || column < 0 || column >= view()->model()->columnCount())
            return nullptr;
        return cell(view()->model()->index(modelRow, column));
    }
    int columnCount() const override { return view()->model()->columnCount(); }
    int rowCount() const override { return int(shownRows(view()).size()); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override
    {
        return view()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QString rowDescription(int) const override { return QString(); }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    QAccessibleInterface *header(int column) const
    {
        if (column < 0 || column >= view()->model()->columnCount())
            return nullptr;
        auto found = headerIds.constFind(column);
        if (found != headerIds.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *made = new HeaderAccessible(const_cast<TableAccessible *>(this), column);
        headerIds.insert(column, QAccessible::registerAccessibleInterface(made));
        ids.append(headerIds.value(column));
        return made;
    }

    // One object a cell, kept by its record and column, which stay with it
    // when sorted.
    QAccessibleInterface *cell(const QModelIndex &index) const
    {
        const QVariant record = index.data(RecordRole);
        const qint64 key =
            record.isValid() ? record.toLongLong() * view()->model()->columnCount() + index.column() : -1;
        if (key >= 0) {
            auto found = cellIds.constFind(key);
            if (found != cellIds.constEnd())
                return QAccessible::accessibleInterface(*found);
        }
        auto *made = new CellAccessible(const_cast<TableAccessible *>(this), index);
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

const QTableView *CellAccessible::view() const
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
        return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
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
        state.focused = view()->hasFocus() && view()->currentIndex() == QModelIndex(index);
        state.invisible = view()->isRowHidden(index.row());
        const QRect shown = view()->visualRect(index);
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
    return index.isValid() ? int(shownRows(view()).indexOf(index.row())) : -1;
}

} // namespace

void installEntriesTableAccessibility()
{
    installAccessibleFactory<EntriesTable, TableAccessible>();
}
