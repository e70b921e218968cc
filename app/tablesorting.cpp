/*
 * Lets a table be sorted from the keyboard and tells assistive technology how it is sorted. Alt+Up
 * and Alt+Down sort by the current column; the header's change signal then rewrites the accessible
 * texts, whether the sort came from a key or a click.
 */
#include "app/tablesorting.h"

#include "app/announcement.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>

namespace {

QString orderWords(Qt::SortOrder order)
{
    return order == Qt::AscendingOrder ? QCoreApplication::translate("TableSorting", "ascending")
                                       : QCoreApplication::translate("TableSorting", "descending");
}

void exposeOrder(QTableWidget *table, int sorted, Qt::SortOrder order)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem *header = table->horizontalHeaderItem(column);
        if (!header)
            continue;
        // An empty value clears the text of a column sorted before, so one header at most claims
        // an order.
        header->setData(
            Qt::AccessibleTextRole,
            column == sorted
                //: A column's header as a screen reader says it: "Day, sorted descending".
                ? QCoreApplication::translate("TableSorting", "%1, sorted %2").arg(header->text(), orderWords(order))
                : QVariant());
    }
    // The header item is null for a section out of range or without an item; the description is
    // then emptied.
    const QTableWidgetItem *header = table->horizontalHeaderItem(sorted);
    table->setAccessibleDescription(
        header ? QCoreApplication::translate("TableSorting", "Sorted by %1, %2").arg(header->text(), orderWords(order))
               : QString());
}

} // namespace

void sortByKeys(QTableWidget *table)
{
    QHeaderView *header = table->horizontalHeader();
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, table,
                     [table](int column, Qt::SortOrder order) { exposeOrder(table, column, order); });
    // The signal tells only of later changes, so the present order is written once here.
    exposeOrder(table, header->sortIndicatorSection(), header->sortIndicatorOrder());
    const std::pair<Qt::Key, Qt::SortOrder> keys[] = {{Qt::Key_Up, Qt::AscendingOrder},
                                                      {Qt::Key_Down, Qt::DescendingOrder}};
    for (const auto &[key, order] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | key), table, nullptr, nullptr, Qt::WidgetShortcut);
        // Before C++20 a lambda cannot capture a structured binding, so it captures this copy.
        const Qt::SortOrder chosen = order;
        QObject::connect(shortcut, &QShortcut::activated, table, [table, chosen] {
            // With no current cell the column is -1, which becomes 0: the first column is sorted.
            const int column = std::max(table->currentColumn(), 0);
            table->sortByColumn(column, chosen);
            // The cell with the keyboard stays where it went, in sight.
            if (QTableWidgetItem *current = table->currentItem())
                table->scrollToItem(current);
            // Comes after the sort, when the accessible texts already carry the new order.
            announceFocused(table);
        });
    }
}
