#include "app/entries/entriestable.h"

#include "app/accessibility/entriestableaccessible.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

EntriesTable::EntriesTable(QAbstractItemModel *rows, QWidget *parent)
    : QTableView(parent)
{
    installEntriesTableAccessibility();
    rows->setParent(this);
    setModel(rows);
    // After a sort or a change of the filter the row header sizes each row
    // of a height of its own again, and with its updates on each of those
    // recomputes where every row starts: in a long table with many tall rows
    // that grows with the square of the rows. Held, it is done once. The
    // header's own handlers were connected with the model, before these.
    connect(rows, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] {
        heldHeaderUpdates = verticalHeader()->updatesEnabled();
        verticalHeader()->setUpdatesEnabled(false);
    });
    connect(rows, &QAbstractItemModel::layoutChanged, this,
            [this] { verticalHeader()->setUpdatesEnabled(heldHeaderUpdates); });
    connect(rows, &QAbstractItemModel::layoutChanged, this, &EntriesTable::forgetShownRows);
    connect(rows, &QAbstractItemModel::modelReset, this, &EntriesTable::forgetShownRows);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &EntriesTable::forgetShownRows);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &EntriesTable::forgetShownRows);
    // Scrolled by pixels, not by rows: a note taller than the view is read
    // to its end, also when it is the only row the filter leaves.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    stepByLines();
}

void EntriesTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        stepByLines();
}

void EntriesTable::stepByLines()
{
    // Set here, the view no longer makes the step a share of its height,
    // which in a long table would be a pixel or two.
    verticalScrollBar()->setSingleStep(fontMetrics().lineSpacing());
}

const QList<int> &EntriesTable::shownRows() const
{
    if (!shownKnown) {
        const int rows = model()->rowCount();
        shown.clear();
        shown.reserve(rows);
        placeOf = QList<int>(rows, -1);
        for (int row = 0; row < rows; ++row) {
            if (!isRowHidden(row)) {
                placeOf[row] = int(shown.size());
                shown.append(row);
            }
        }
        shownKnown = true;
    }
    return shown;
}

int EntriesTable::shownRowOf(int modelRow) const
{
    static_cast<void>(shownRows());
    return placeOf.value(modelRow, -1);
}

void EntriesTable::rowsShownChanged()
{
    forgetShownRows();
}

void EntriesTable::forgetShownRows()
{
    shownKnown = false;
    shown.clear();
    placeOf.clear();
}

// The toolkit's table view numbers the cell of its focus event over every row
// of the model with a column for the row header, hidden or not; this table's
// interface has the shown rows only, so the cell is announced by itself.
void EntriesTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous); // scrolls it into view first
    announceCurrentCell();
}

// Tabbing into the table is arriving at its current cell, which is said
// after the table's own focus, so that the first Down moves from the row
// heard. A first current cell set on the way in is said the same way.
void EntriesTable::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    QTimer::singleShot(0, this, &EntriesTable::announceCurrentCell);
}

void EntriesTable::announceCurrentCell()
{
    if (QAccessible::isActive() && hasFocus() && currentIndex().isValid())
        announceEntriesCell(this, currentIndex());
}
