#include "app/entries/rowmeasure.h"

#include "app/entries/entriesmodel.h"
#include "app/entries/slices.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The width of a text's widest line, each line measured by width(); the
// delegate shows a line feed as a line separator.
template <typename Width>
qreal widestLine(const QString &text, Width width, int *lines = nullptr)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator)) {
        if (lines)
            *lines = 1;
        return width(text);
    }
    static const QRegularExpression lineBreak(QStringLiteral("[\n\u2028]"));
    const QStringList split = text.split(lineBreak);
    if (lines)
        *lines = int(split.size());
    qreal widest = 0;
    for (const QString &line : split)
        widest = std::max(widest, width(line));
    return widest;
}

} // namespace

RowMeasure::RowMeasure(QTableView *measured, Columns columns)
    : table(measured)
    , columnWidths(columns)
{
}

void RowMeasure::forgetFont()
{
    shapes.clear();
    byPlace.clear();
    dateShapes.clear();
    numberShapes.clear();
    lineWidths.reset();
    lookShapes.clear();
    widest.clear();
    breaks.clear();
    widestItem.clear();
    heightForLines.clear();
    invalidate();
}

bool RowMeasure::fit()
{
    if (!restartIfChanged())
        return false;
    fitSome(QDeadlineTimer(QDeadlineTimer::Forever));
    return true;
}

bool RowMeasure::restartIfChanged()
{
    const int rows = table->model()->rowCount();
    const int columns = table->model()->columnCount();
    if (rows == 0 || columns == 0)
        return false;
    // Measured first: that may widen a column.
    measureColumns();
    const QList<int> room = availableWidths();
    if (room == fittedFor)
        return false;
    fittedFor = room;

    // Only a column with a line break or a line wider than its room can
    // make a row taller; the others need no look at their cells.
    tallColumns.clear();
    for (int c = 0; c < columns; ++c) {
        if (breaks.at(c) || widest.at(c) > room.at(c))
            tallColumns.append(c);
    }
    wrappedHeights.clear();

    if (!heightForLines.contains(1)) {
        // Most rows are plain: as the default height they need no section
        // size of their own. Set first, since it resets the others.
        for (int r = 0; r < rows; ++r) {
            if (rowShape(r).lines == 1) {
                table->resizeRowToContents(r);
                heightForLines.insert(1, table->rowHeight(r));
                table->verticalHeader()->setDefaultSectionSize(table->rowHeight(r));
                break;
            }
        }
    }
    firstFitted = std::max(0, table->rowAt(0));
    fitted = 0;
    fitting = true;
    return true;
}

bool RowMeasure::fitSome(const QDeadlineTimer &deadline, int atLeast)
{
    const int rows = table->model()->rowCount();
    const int anchor = anchorRow();
    const int anchorY = anchor >= 0 ? table->rowViewportPosition(anchor) : 0;
    // A section resized with the header's updates on finds where every
    // section starts again, once per row: held, once for the slice.
    QHeaderView *header = table->verticalHeader();
    const bool updating = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    bool done = true;
    while (fitting && fitted < rows) {
        fitRow((firstFitted + fitted) % rows);
        ++fitted;
        if (fitted >= atLeast && fitted % ROWS_PER_DEADLINE_LOOK == 0 && deadline.hasExpired()) {
            done = false;
            break;
        }
    }
    header->setUpdatesEnabled(updating);
    if (anchor >= 0) {
        const int moved = table->rowViewportPosition(anchor) - anchorY;
        if (moved != 0) {
            // The scroll range first, which the view updates only later.
            QMetaObject::invokeMethod(table, "updateGeometries", Qt::DirectConnection);
            table->verticalScrollBar()->setValue(table->verticalScrollBar()->value() + moved);
        }
    }
    if (done)
        fitting = false;
    return done;
}

int RowMeasure::anchorRow() const
{
    const QModelIndex current = table->currentIndex();
    if (current.isValid()) {
        const int y = table->rowViewportPosition(current.row());
        if (y >= 0 && y < table->viewport()->height())
            return current.row();
    }
    return table->rowAt(0);
}

void RowMeasure::rowsChanged()
{
    // Before the first fit there is nothing to redo: it sizes every row.
    if (fittedFor.isEmpty())
        return;
    firstFitted = std::max(0, table->rowAt(0));
    fitted = 0;
    fitting = true;
}

void RowMeasure::invalidate()
{
    fittedFor.clear();
    fitting = false;
}

bool RowMeasure::measureColumns(const QDeadlineTimer &deadline)
{
    const int columns = table->model()->columnCount();
    if (widest.size() != columns) {
        widest = QList<qreal>(columns, 0);
        breaks = QList<bool>(columns, false);
        widestItem = QList<int>(columns, 0);
        measuredItems = 0;
        widened = false;
    }
    const int items = itemCount();
    while (measuredItems < items) {
        for (int c = 0; c < columns; ++c) {
            const Shape shape = lookedUpShape(measuredItems, c);
            breaks[c] = breaks.at(c) || shape.lines > 1;
            if (shape.width > widest.at(c)) {
                widest[c] = shape.width;
                widestItem[c] = measuredItems;
            }
        }
        ++measuredItems;
        if (measuredItems % ROWS_PER_DEADLINE_LOOK == 0 && deadline.hasExpired())
            break;
    }
    if (measuredItems < items)
        return false;
    if (!widened && columnWidths == Columns::WidenedToCells) {
        widened = true;
        widenToWidestCells();
    }
    return true;
}

void RowMeasure::widenToWidestCells()
{
    const QAbstractItemModel *model = table->model();
    QHeaderView *header = table->horizontalHeader();
    // As QTableView::sizeHintForColumn counts a cell: the delegate's hint
    // and the grid line. The cell with the widest text has the widest hint.
    const int grid = table->showGrid() ? 1 : 0;
    const QFontMetricsF metrics(table->font());
    for (int c = 0; c < int(widestItem.size()) - 1; ++c) {
        if (header->isSectionHidden(c) || model->rowCount() == 0)
            continue;
        // The widest is the widest by measures never below the layout's:
        // another cell may be wider as laid out, by its kerning, but never
        // wider than that measure. The column is as wide as the delegate
        // makes the widest laid out, and the difference on top.
        auto laidOut = [&metrics, this, c](int item) {
            return widestLine(cellText(item, c),
                              [&metrics](const QString &line) { return metrics.horizontalAdvance(line); });
        };
        const qreal widestLaidOut = laidOut(widestItem.at(c));
        const int over = int(std::ceil(std::max<qreal>(0, widest.at(c) - widestLaidOut)));
        int wanted = 0;
        const int widestRow = rowOfItem(widestItem.at(c));
        if (widestRow >= 0) {
            wanted = table->sizeHintForIndex(model->index(widestRow, c)).width() + grid + over;
        } else {
            // Left out by the filter, the widest cell has no index: the
            // delegate's margins are those of the first row's cell, whose
            // hint is its text's width rounded up and the margins.
            const QModelIndex first = model->index(0, c);
            const int margins = table->sizeHintForIndex(first).width() - int(std::ceil(laidOut(itemOfRow(0))));
            wanted = int(std::ceil(widestLaidOut)) + margins + grid + over;
        }
        if (wanted > header->sectionSize(c))
            header->resizeSection(c, wanted);
    }
}

void RowMeasure::rowsMoved()
{
    // A table's records are measured by record, which a sort leaves as they
    // are; another model's are measured by row.
    if (!entries() && measuredItems < itemCount()) {
        widest.clear();
        breaks.clear();
        widestItem.clear();
    }
    // The rows not sized yet are no longer the ones after those sized.
    if (fitting)
        invalidate();
}

RowMeasure::RowShape RowMeasure::rowShape(int row)
{
    RowShape shape;
    int wrapping = 0;
    const int item = itemOfRow(row);
    for (int c : std::as_const(tallColumns)) {
        const Shape cell = lookedUpShape(item, c);
        // The layout breaks a line only when it is wider than the room.
        if (cell.width > fittedFor.at(c)) {
            ++wrapping;
            shape.wrap = {c, cell.id, 0};
        } else {
            shape.lines = std::max(shape.lines, cell.lines);
        }
    }
    if (wrapping > 0) {
        shape.wrap.otherLines = wrapping == 1 ? shape.lines : -1;
        shape.lines = 0;
    }
    return shape;
}

void RowMeasure::fitRow(int row)
{
    const RowShape shape = rowShape(row);
    int height = 0;
    if (shape.lines == 0) {
        const WrapKey &key = shape.wrap;
        const auto known = key.otherLines < 0 ? wrappedHeights.constEnd() : wrappedHeights.constFind(key);
        if (known == wrappedHeights.constEnd()) {
            table->resizeRowToContents(row);
            if (key.otherLines >= 0)
                wrappedHeights.insert(key, table->rowHeight(row));
            return;
        }
        height = *known;
    } else {
        auto known = heightForLines.constFind(shape.lines);
        if (known == heightForLines.constEnd()) {
            table->resizeRowToContents(row);
            known = heightForLines.insert(shape.lines, table->rowHeight(row));
        }
        height = *known;
    }
    QHeaderView *header = table->verticalHeader();
    if (header->sectionSize(row) != height)
        header->resizeSection(row, height);
}

QList<int> RowMeasure::availableWidths() const
{
    const int columns = table->model()->columnCount();
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    QList<int> room(columns);
    for (int c = 0; c < columns; ++c)
        room[c] = table->columnWidth(c) - margins;
    const int last = columns - 1;
    room[last] = std::max(room[last], table->viewport()->width() - table->columnViewportPosition(last) - margins);
    return room;
}

const EntriesModel *RowMeasure::entries() const
{
    return qobject_cast<const EntriesModel *>(table->model());
}

int RowMeasure::itemCount() const
{
    const EntriesModel *records = entries();
    return records ? records->recordCount() : table->model()->rowCount();
}

int RowMeasure::itemOfRow(int row) const
{
    const EntriesModel *records = entries();
    return records ? records->record(row) : row;
}

int RowMeasure::rowOfItem(int item) const
{
    const EntriesModel *records = entries();
    return records ? records->rowOfRecord(item) : item;
}

QVariant RowMeasure::itemValue(int item, int column) const
{
    const EntriesModel *records = entries();
    return records ? records->cell(item, column) : table->model()->index(item, column).data(Qt::DisplayRole);
}

RowMeasure::Shape RowMeasure::cellShape(int item, int column)
{
    const QVariant value = itemValue(item, column);
    switch (value.userType()) {
    case QMetaType::QString:
        return shapeOf(*static_cast<const QString *>(value.constData()));
    case QMetaType::QDate:
        return shapeFor(dateShapes, value.toDate().toJulianDay(), value);
    case QMetaType::Int:
        return shapeFor(numberShapes, value.toInt(), value);
    default:
        return shapeOf(displayed(value));
    }
}

RowMeasure::Shape RowMeasure::lookedUpShape(int item, int column)
{
    const EntriesModel *records = entries();
    qint64 key = 0;
    if (!records || !records->lookOfRecord(item, column, &key))
        return cellShape(item, column);
    if (lookShapes.size() != records->columnCount())
        lookShapes = QList<QHash<qint64, Shape>>(records->columnCount());
    QHash<qint64, Shape> &known = lookShapes[column];
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, cellShape(item, column));
    return *it;
}

QString RowMeasure::cellText(int item, int column) const
{
    const QVariant value = itemValue(item, column);
    return value.userType() == QMetaType::QString ? *static_cast<const QString *>(value.constData()) : displayed(value);
}

QString RowMeasure::displayed(const QVariant &value) const
{
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegate());
    return delegate ? delegate->displayText(value, table->locale()) : value.toString();
}

RowMeasure::Shape RowMeasure::shapeFor(QHash<qint64, Shape> &known, qint64 key, const QVariant &value)
{
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, shapeOf(displayed(value)));
    return *it;
}

RowMeasure::Shape RowMeasure::shapeOf(const QString &text)
{
    const bool shared = !text.isDetached();
    if (shared) {
        const auto kept = byPlace.constFind(text.constData());
        if (kept != byPlace.constEnd() && kept->text.size() == text.size())
            return kept->shape;
    }
    auto it = shapes.constFind(text);
    if (it == shapes.constEnd())
        it = shapes.insert(text, measured(text));
    if (shared)
        byPlace.insert(text.constData(), {text, *it});
    return *it;
}

RowMeasure::Shape RowMeasure::measured(const QString &text)
{
    // Wider than it is, a text that fits is laid out by the view, which then
    // finds it one line high: only one taken as fitting must fit.
    if (!lineWidths)
        lineWidths.emplace(table->font());
    Shape shape;
    shape.width = widestLine(
        text, [this](const QString &line) { return lineWidths->width(line); }, &shape.lines);
    shape.id = int(shapes.size());
    return shape;
}
