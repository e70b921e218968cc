#pragma once

class QTableView;

// Keeps a table's last column, its notes, as wide as the room the other
// columns leave in the view, but never narrower than 300 pixels or a third of
// the view, whichever is less, and never wider than the view: with many scale
// columns the notes stay readable (the view scrolls sideways instead), and a
// long note wraps in the column rather than widening it beyond the view.
void keepNotesColumnFitted(QTableView *table);
