#pragma once

class QTableWidget;

// Sizes every row of the table to its contents, as QTableView::resizeRowsToContents
// does, without laying out every cell of a long table: a row holds one line of
// text unless a cell of it carries a line break or is wider than its column, so
// one plain row's height serves for all of those, and only the others are measured.
void sizeRowsToContents(QTableWidget *table);
