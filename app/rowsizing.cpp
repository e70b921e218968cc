#include "app/rowsizing.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace {

// After a resize, the rows are measured once nothing has changed for this
// long: a drag of the window's or a column's edge ends in one measurement.
constexpr int SETTLE_MS = 120;
// The longest the event loop is kept busy measuring texts ahead of a showing.
constexpr int AHEAD_SLICE_MS = 8;

// The longest a slice of sizing rows keeps the event loop busy; the first
// covers the rows in view.
constexpr int FIT_SLICE_MS = 30;

const QString FITTER_NAME = QStringLiteral("rowFitter");

// The shapes of the texts of one table, each distinct text measured with the
// font once. A row whose texts all fit their columns line by line is as tall
// as any other row with as many lines, so only rows that really wrap are laid
// out by the view; the heights of the others are measured once per line count.
class RowMeasure
{
public:
    explicit RowMeasure(QTableView *measured)
        : table(measured)
    {
    }

    void forgetFont()
    {
        shapes.clear();
        byPlace.clear();
        dateShapes.clear();
        numberShapes.clear();
        widest.clear();
        breaks.clear();
        heightForLines.clear();
        invalidate();
    }

    // Sizes every row for the current column widths; false when nothing
    // changed since the last call.
    bool fit()
    {
        if (!restartIfChanged())
            return false;
        fitSome(QDeadlineTimer(QDeadlineTimer::Forever));
        return true;
    }

    // Starts sizing the rows anew where the widths changed since the last
    // start (false where nothing changed): the rows in view come first.
    bool restartIfChanged()
    {
        const int rows = table->model()->rowCount();
        const int columns = table->model()->columnCount();
        if (rows == 0 || columns == 0)
            return false;
        const QList<int> room = availableWidths();
        if (room == fittedFor)
            return false;
        fittedFor = room;
        measureColumns();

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

    // Sizes the rows from where the last call stopped, until all are sized
    // (true) or the deadline passed.
    bool fitSome(const QDeadlineTimer &deadline)
    {
        const int rows = table->model()->rowCount();
        while (fitting && fitted < rows) {
            fitRow((firstFitted + fitted) % rows);
            ++fitted;
            if (fitted % 64 == 0 && deadline.hasExpired())
                return false;
        }
        fitting = false;
        return true;
    }

    [[nodiscard]] bool fitDone() const { return !fitting; }

    void invalidate()
    {
        fittedFor.clear();
        fitting = false;
    }

    // The widest line and whether any text breaks, per column, from the
    // rows not measured yet on, until done (true) or the deadline passed.
    bool measureColumns(const QDeadlineTimer &deadline = QDeadlineTimer(QDeadlineTimer::Forever))
    {
        const int columns = table->model()->columnCount();
        if (widest.size() != columns) {
            widest = QList<qreal>(columns, 0);
            breaks = QList<bool>(columns, false);
            measuredRows = 0;
        }
        const int rows = table->model()->rowCount();
        while (measuredRows < rows) {
            for (int c = 0; c < columns; ++c) {
                const Shape shape = cellShape(measuredRows, c);
                breaks[c] = breaks.at(c) || shape.lines > 1;
                widest[c] = std::max(widest.at(c), shape.width);
            }
            ++measuredRows;
            if (measuredRows % 64 == 0 && deadline.hasExpired())
                break;
        }
        return measuredRows >= rows;
    }

    // Rows moved (a sort) while the columns were half measured: what is
    // measured no longer tells which rows are left, so they start again; the
    // texts' shapes stay known.
    void rowsMoved()
    {
        if (measuredRows < table->model()->rowCount()) {
            widest.clear();
            breaks.clear();
        }
        // The rows not sized yet are no longer the ones after those sized.
        if (fitting)
            invalidate();
    }

private:
    // A cell that may wrap, with the most lines of the row's other cells
    // (-1 when another cell may wrap too, which is laid out every time).
    struct WrapKey {
        int column = -1;
        int text = -1; // the id of the cell's shape

        int otherLines = 0;
        bool operator==(const WrapKey &other) const
        {
            return column == other.column && text == other.text && otherLines == other.otherLines;
        }
        friend size_t qHash(const WrapKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.column, key.text, key.otherLines);
        }
    };

    struct Shape {
        int id = -1; // one per distinct text
        int lines = 1;
        qreal width = 0; // of the widest line, as the text layout measures it
    };

    // The lines of a row, or 0 for a row with a cell that may wrap; such a
    // row's height depends on that text and its room only, so it is laid out
    // once per distinct text (a date too wide by a fraction of a pixel, say,
    // or a note repeated on many days).
    struct RowShape {
        int lines = 1;
        WrapKey wrap;
    };

    RowShape rowShape(int row)
    {
        RowShape shape;
        int wrapping = 0;
        for (int c : std::as_const(tallColumns)) {
            const Shape cell = cellShape(row, c);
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

    void fitRow(int row)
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

    // The room the style leaves for a cell's text. The last column stretches
    // over whatever the viewport has left.
    QList<int> availableWidths() const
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

    // The shape of what the view shows for a cell. Texts are measured as
    // they are; any other value (a date, a number) as the delegate shows it,
    // a date as the locale's short date for example, once per distinct value.
    Shape cellShape(int row, int column)
    {
        const QVariant value = table->model()->index(row, column).data(Qt::DisplayRole);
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

    QString displayed(const QVariant &value) const
    {
        const auto *delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegate());
        return delegate ? delegate->displayText(value, table->locale()) : value.toString();
    }

    Shape shapeFor(QHash<qint64, Shape> &known, qint64 key, const QVariant &value)
    {
        auto it = known.constFind(key);
        if (it == known.constEnd())
            it = known.insert(key, shapeOf(displayed(value)));
        return *it;
    }

    // The cells share their texts (a time, a percent, a name, a note written
    // again are one text), so a text is first found by where it is kept,
    // without reading it; the copy kept beside the shape keeps that place
    // from holding another text later. A text made for this one look (its
    // only owner the value asked for) is found by what it says: kept by
    // place, every new one would stay here.
    Shape shapeOf(const QString &text)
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

    Shape measured(const QString &text) const
    {
        const QFontMetricsF metrics(table->font());
        Shape shape;
        // The delegate shows a line feed as a line separator.
        if (text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator)) {
            static const QRegularExpression lineBreak(QStringLiteral("[\n\u2028]"));
            const QStringList lines = text.split(lineBreak);
            shape.lines = int(lines.size());
            for (const QString &line : lines)
                shape.width = std::max(shape.width, metrics.horizontalAdvance(line));
        } else {
            shape.width = metrics.horizontalAdvance(text);
        }
        shape.id = int(shapes.size());
        return shape;
    }

    QTableView *table;
    QHash<QString, Shape> shapes;
    struct Kept {
        QString text;
        Shape shape;
    };
    QHash<const QChar *, Kept> byPlace;
    QHash<qint64, Shape> dateShapes;
    QHash<qint64, Shape> numberShapes;
    QHash<int, int> heightForLines;
    QList<qreal> widest;
    QList<bool> breaks;
    int measuredRows = 0;
    QList<int> fittedFor;
    // The sizing under way: its columns that may make a row taller, the
    // heights of wrapping rows known, the row it started at and how many
    // rows on from it are sized.
    QList<int> tallColumns;
    QHash<WrapKey, int> wrappedHeights;
    int firstFitted = 0;
    int fitted = 0;
    bool fitting = false;
};

class RowFitter : public QObject
{
public:
    explicit RowFitter(QTableView *fitted)
        : QObject(fitted)
        , table(fitted)
        , measure(fitted)
    {
        setObjectName(FITTER_NAME);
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
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { schedule(SETTLE_MS); });
        table->installEventFilter(this);
        table->viewport()->installEventFilter(this);
        if (table->isVisible())
            schedule(0);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == table) {
                // Before the first paint, at the widths the table has now;
                // the layout may still settle, which the timer catches.
                fitIfShown();
                schedule(0);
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

    bool measureAhead(const QDeadlineTimer &deadline)
    {
        if (!measure.measureColumns(deadline))
            return false;
        ahead.stop();
        return true;
    }

private:
    void schedule(int milliseconds) { settle.start(milliseconds); }

    void fitIfShown()
    {
        if (!table->isVisible())
            return;
        measure.restartIfChanged();
        fitSomeIfShown();
    }

    void fitSomeIfShown()
    {
        if (table->isVisible() && !measure.fitSome(QDeadlineTimer(FIT_SLICE_MS)))
            continuing.start(0);
    }

    QTableView *table;
    RowMeasure measure;
    QTimer settle;
    QTimer continuing;
    QTimer ahead;
};

} // namespace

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
    auto *fitter = table->findChild<QObject *>(FITTER_NAME, Qt::FindDirectChildrenOnly);
    return !fitter || static_cast<RowFitter *>(fitter)->measureAhead(deadline);
}
