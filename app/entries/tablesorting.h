#pragma once

class QTableView;

// Sorting a table from the keyboard: Alt+Up sorts by the current cell's
// column in ascending order, Alt+Down in descending order. The order is
// exposed to assistive technology, however it was chosen (keys or a click
// on a header): in the sorted column's header and in the table's description,
// which is said after a sort by keys.
void sortByKeys(QTableView *table);
