#include "app/entriestable.h"

#include "app/entriestableaccessible.h"

EntriesTable::EntriesTable(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    installEntriesTableAccessibility();
}
