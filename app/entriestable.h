#pragma once

#include <QTableWidget>

// A table of the Entries page. To assistive technology it has the rows the
// filter shows, in the order shown: a screen reader says "12 rows" for a
// filter that left 12, and moves through those only.
class EntriesTable : public QTableWidget
{
    Q_OBJECT

public:
    EntriesTable(int rows, int columns, QWidget *parent = nullptr);
};
