#include "app/rowsizing.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

void sizeRowsToContents(QTableWidget *table)
{
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    if (rows == 0)
        return;
    const QFontMetrics metrics(table->font());
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(table->itemDelegate());
    const QLocale locale = table->locale();
    // The room the style leaves for a cell's text. A text that reaches its
    // last pixel counts as wrapping: a row wrongly taken for a tall one is
    // merely measured.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    QList<int> widths(columns);
    for (int c = 0; c < columns; ++c)
        widths[c] = table->columnWidth(c) - margins;
    const int last = columns - 1;
    const int lastWidth = std::max(widths[last], table->viewport()->width() - table->columnViewportPosition(last));

    int plainHeight = -1;
    QList<int> tall;
    for (int r = 0; r < rows; ++r) {
        bool plain = true;
        for (int c = 0; c < columns && plain; ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            // What the view shows: a date as the locale's short date, for example.
            const QVariant value = item->data(Qt::DisplayRole);
            const QString text = delegate ? delegate->displayText(value, locale) : value.toString();
            // The delegate shows a line feed as a line separator.
            plain = !text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator)
                    && metrics.horizontalAdvance(text) < (c == last ? lastWidth : widths[c]);
        }
        if (!plain)
            tall.append(r);
        else if (plainHeight < 0) {
            table->resizeRowToContents(r);
            plainHeight = table->rowHeight(r);
        }
    }
    if (plainHeight > 0)
        table->verticalHeader()->setDefaultSectionSize(plainHeight);
    for (int r : std::as_const(tall))
        table->resizeRowToContents(r);
}
