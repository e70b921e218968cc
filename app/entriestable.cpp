/*
 * Sets up accessibility, then adopts the given model, which is destroyed with the table.
 */
#include "app/entriestable.h"

#include "app/entriestableaccessible.h"

#include <QAbstractItemModel>

EntriesTable::EntriesTable(QAbstractItemModel *rows, QWidget *parent)
    : QTableView(parent)
{
    installEntriesTableAccessibility();
    rows->setParent(this);
    setModel(rows);
}
