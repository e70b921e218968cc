#pragma once

#include "app/entries/rowmeasure.h"
#include "app/entries/slices.h"

#include <QObject>
#include <QTimer>

class QDeadlineTimer;
class QTableView;

// Sizes every row of the table to its contents at the column widths it has
// now, as QTableView::resizeRowsToContents does, without laying out every
// cell of a long table: a row whose texts fit their columns line by line is
// as tall as any other row with as many lines, so only rows that wrap are
// laid out. Each distinct text is measured with the font once.
void sizeRowsToContents(QTableView *table);

// Keeps the rows fitted to their texts at the widths the table is really
// shown with: when it is first shown, and again whenever the viewport or a
// column changed width, once the layout has settled (not on every step of a
// drag). Until the table is shown its rows keep the default height. Once
// every text is measured, a column but the last is widened to its widest
// cell: the view sized it from the rows it samples.
void keepRowsFitted(QTableView *table);

// Measures the texts of a table kept fitted, ahead of its first showing,
// until done (true) or the deadline passed; the table does so on its own
// too, in slices, while the event loop is idle.
[[nodiscard]] bool measureRowsAhead(QTableView *table, const QDeadlineTimer &deadline);

// What keeps one table's rows fitted: a child of the table, which it
// watches for its showing, resizes and font changes.
class RowFitter : public QObject
{
    Q_OBJECT

public:
    explicit RowFitter(QTableView *fitted);

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool measureAhead(const QDeadlineTimer &deadline);

private:
    void schedule(int milliseconds);
    void fitIfShown();
    void fitSomeIfShown();

    QTableView *table;
    RowMeasure measure;
    QTimer settle;
    SlicedJob continuing;
    SlicedJob ahead;
    bool fitBeforePaint = false;
};
