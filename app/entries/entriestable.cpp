#include "app/entries/entriestable.h"

#include "app/accessibility/entriestableaccessible.h"

#include <QAbstractItemModel>

EntriesTable::EntriesTable(QAbstractItemModel *rows, QWidget *parent)
    : QTableView(parent)
{
    installEntriesTableAccessibility();
    rows->setParent(this);
    setModel(rows);
}
