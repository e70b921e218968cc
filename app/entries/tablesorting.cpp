/*
 * Keyboard sorts and header clicks both pass through the header's sort indicator, whose change
 * signal rewrites the texts exposed to assistive technology. A key press sorts first, then scrolls
 * to the current cell and announces it. The header alone holds the order.
 */
#include "app/entries/tablesorting.h"

#include "app/accessibility/announcement.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QTableView>

namespace {

QString orderWords(Qt::SortOrder order)
{
    return order == Qt::AscendingOrder ? QCoreApplication::translate("TableSorting", "ascending")
                                       : QCoreApplication::translate("TableSorting", "descending");
}

// Writes every column, since the invalid value given to the unsorted ones clears what an earlier
// sort left there.
void exposeOrder(QTableView *table, int sorted, Qt::SortOrder order)
{
    QAbstractItemModel *model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        // Read by the display role, so the phrase stored below under another role never feeds back
        // into itself.
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        model->setHeaderData(
            column, Qt::Horizontal,
            column == sorted
                //: A column's header as a screen reader says it: "Day, sorted descending".
                ? QCoreApplication::translate("TableSorting", "%1, sorted %2").arg(header, orderWords(order))
                : QVariant(),
            Qt::AccessibleTextRole);
    }
    const QString header = model->headerData(sorted, Qt::Horizontal).toString();
    // A section out of range, such as -1, empties the description.
    table->setAccessibleDescription(
        sorted >= 0 && sorted < model->columnCount()
            ? QCoreApplication::translate("TableSorting", "Sorted by %1, %2").arg(header, orderWords(order))
            : QString());
}

} // namespace

void sortByKeys(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, table,
                     [table](int column, Qt::SortOrder order) { exposeOrder(table, column, order); });
    // The signal tells only of later changes: an order set before this call is exposed here.
    exposeOrder(table, header->sortIndicatorSection(), header->sortIndicatorOrder());
    const std::pair<Qt::Key, Qt::SortOrder> keys[] = {{Qt::Key_Up, Qt::AscendingOrder},
                                                      {Qt::Key_Down, Qt::DescendingOrder}};
    for (const auto &[key, order] : keys) {
        // Fires only while the table itself has the focus, so several tables can share the keys.
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | key), table, nullptr, nullptr, Qt::WidgetShortcut);
        const Qt::SortOrder chosen = order;
        QObject::connect(shortcut, &QShortcut::activated, table, [table, chosen] {
            // Without a current cell the column is -1, and column 0 is sorted.
            const int column = std::max(table->currentIndex().column(), 0);
            table->sortByColumn(column, chosen);
            // The cell with the keyboard stays where it went, in sight.
            if (table->currentIndex().isValid())
                table->scrollTo(table->currentIndex());
            announceFocused(table);
        });
    }
}
