#pragma once

#include <QList>
#include <QTableView>

class QAbstractItemModel;

// A table of the Entries page, the owner of its model. To assistive
// technology it has the rows the filter shows, in the order shown: a screen
// reader says "12 rows" for a filter that left 12, and moves through those
// only; its children are the cells in view, and the cell the keyboard is on
// is announced as that cell itself.
class EntriesTable : public QTableView
{
    Q_OBJECT

public:
    explicit EntriesTable(QAbstractItemModel *rows, QWidget *parent = nullptr);

    // The model's rows the table shows, in order, and a row's place among
    // them (-1 for a row hidden in the view); known again after every change
    // of rows. The filter leaves records out of the model itself, so that
    // every row of an entries model is shown.
    [[nodiscard]] const QList<int> &shownRows() const;
    [[nodiscard]] int shownRowOf(int modelRow) const;
    // The rows shown changed (the filter).
    void rowsShownChanged();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A wheel step or an arrow of the scroll bar moves a line of text.
    void stepByLines();
    void forgetShownRows();
    void announceCurrentCell();

    mutable QList<int> shown;
    mutable QList<int> placeOf;
    mutable bool shownKnown = false;
    bool heldHeaderUpdates = true;
};
