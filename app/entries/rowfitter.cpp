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

} // namespace

RowFitter::RowFitter(QTableView *fitted)
    : QObject(fitted)
    , table(fitted)
    , measure(fitted, RowMeasure::Columns::WidenedToCells)
    // A long table's rows are sized in slices, the rows in view first; those
    // of a table no longer shown are sized when it is shown again.
    , continuing([this](const QDeadlineTimer &deadline) { return !table->isVisible() || measure.fitSome(deadline); })
    // Measuring every text of a long table takes longer than a person
    // should wait for its first showing, so it is done ahead, in slices
    // short enough not to be noticed, while the table is not shown yet.
    , ahead([this](const QDeadlineTimer &deadline) { return measure.measureColumns(deadline); })
{
    settle.setSingleShot(true);
    connect(&settle, &QTimer::timeout, this, &RowFitter::fitIfShown);
    ahead.start();
    connect(table->model(), &QAbstractItemModel::layoutChanged, this, [this] {
        const bool wasFitting = !measure.fitDone();
        measure.rowsMoved();
        if (wasFitting)
            schedule(0);
        ahead.start();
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
            ahead.start();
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
    // The rows in view at once, as the table is painted; the others in
    // slices. No row is lower than the default height, that of one line.
    const int inView = table->viewport()->height() / std::max(1, table->verticalHeader()->defaultSectionSize()) + 1;
    if (table->isVisible() && !measure.fitSome(QDeadlineTimer(0), inView))
        continuing.start();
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
