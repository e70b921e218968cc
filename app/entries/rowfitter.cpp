#include "app/entries/rowfitter.h"

#include "app/entries/entriesmodel.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace {

// After a resize, the rows are measured once nothing has changed for this
// long: a drag of the window's or a column's edge ends in one measurement.
constexpr int SETTLE_MS = 120;
// The longest the event loop is kept busy measuring texts ahead of a showing.
constexpr int AHEAD_SLICE_MS = 8;

// The longest a slice of sizing rows keeps the event loop busy; the first
// covers the rows in view.
constexpr int FIT_SLICE_MS = 8;

} // namespace

RowFitter::RowFitter(QTableView *fitted)
    : QObject(fitted)
    , table(fitted)
    , measure(fitted, RowMeasure::Columns::WidenedToCells)
{
    settle.setSingleShot(true);
    connect(&settle, &QTimer::timeout, this, &RowFitter::fitIfShown);
    // A long table's rows are sized in slices, the rows in view first.
    continuing.setSingleShot(true);
    connect(&continuing, &QTimer::timeout, this, &RowFitter::fitSomeIfShown);
    // Measuring every text of a long table takes longer than a person
    // should wait for its first showing, so it is done ahead, in slices
    // short enough not to be noticed, while the table is not shown yet.
    connect(&ahead, &QTimer::timeout, this, [this] {
        if (measure.measureColumns(QDeadlineTimer(AHEAD_SLICE_MS)))
            ahead.stop();
    });
    ahead.start(0);
    connect(table->model(), &QAbstractItemModel::layoutChanged, this, [this] {
        const bool wasFitting = !measure.fitDone();
        measure.rowsMoved();
        if (wasFitting)
            schedule(0);
        if (!ahead.isActive())
            ahead.start(0);
    });
    // Rows the filter brings are sized at once, those in view in this pass.
    if (auto *entries = qobject_cast<EntriesModel *>(table->model())) {
        connect(entries, &EntriesModel::rowsFiltered, this, [this] {
            measure.rowsChanged();
            fitSomeIfShown();
        });
    }
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { schedule(SETTLE_MS); });
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    if (table->isVisible())
        schedule(0);
}

bool RowFitter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A table shown for the first time is laid out only after its show
        // event: sized at the widths it has here, its rows would shrink a
        // moment later. They are sized in its first paint, at the widths
        // it is painted with.
        if (watched == table)
            fitBeforePaint = true;
        break;
    case QEvent::Paint:
        if (watched == table->viewport() && fitBeforePaint) {
            fitBeforePaint = false;
            // The sections are read by the paint that follows this filter.
            fitIfShown();
        }
        break;
    case QEvent::Resize:
        if (watched == table->viewport())
            schedule(settle.isActive() && settle.interval() == 0 ? 0 : SETTLE_MS);
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (watched == table) {
            measure.forgetFont();
            ahead.start(0);
            schedule(0);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool RowFitter::measureAhead(const QDeadlineTimer &deadline)
{
    if (!measure.measureColumns(deadline))
        return false;
    ahead.stop();
    return true;
}

void RowFitter::schedule(int milliseconds)
{
    settle.start(milliseconds);
}

void RowFitter::fitIfShown()
{
    if (!table->isVisible())
        return;
    measure.restartIfChanged();
    fitSomeIfShown();
}

void RowFitter::fitSomeIfShown()
{
    if (table->isVisible() && !measure.fitSome(QDeadlineTimer(FIT_SLICE_MS)))
        continuing.start(0);
}

void sizeRowsToContents(QTableView *table)
{
    RowMeasure(table).fit();
}

void keepRowsFitted(QTableView *table)
{
    new RowFitter(table);
}

bool measureRowsAhead(QTableView *table, const QDeadlineTimer &deadline)
{
    auto *fitter = table->findChild<RowFitter *>(QString(), Qt::FindDirectChildrenOnly);
    return !fitter || fitter->measureAhead(deadline);
}
