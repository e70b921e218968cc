#pragma once

class EntriesTable;
class QModelIndex;

// What assistive technology learns of an entries table: its shown rows only,
// their cells and the column headers.
void installEntriesTableAccessibility();

// Says that the keyboard is on this cell of the table.
void announceEntriesCell(EntriesTable *table, const QModelIndex &index);
