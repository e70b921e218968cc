#pragma once

#include <QTableView>

class QAbstractItemModel;

// A table of the Entries page, the owner of its model. To assistive
// technology it has the rows the filter shows, in the order shown: a screen
// reader says "12 rows" for a filter that left 12, and moves through those
// only.
class EntriesTable : public QTableView
{
    Q_OBJECT

public:
    explicit EntriesTable(QAbstractItemModel *rows, QWidget *parent = nullptr);
};
