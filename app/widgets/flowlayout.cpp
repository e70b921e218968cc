/*
 * Lays items out from left to right at their size hints and wraps them into rows. The same
 * routine, arrange, measures for heightForWidth and places for setGeometry, so both break the rows
 * alike. The layout owns its items until takeAt hands them out.
 */
#include "app/widgets/flowlayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing)
    : horizontal(horizontalSpacing)
    , vertical(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest item; as high as one row.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

// Everything in one row.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        // Spacing goes between items, not before the first.
        width += (width > 0 ? horizontal : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return QSize(width, height).grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect inside = rect.marginsRemoved(contentsMargins());
    int x = inside.x();
    int y = inside.y();
    int rowHeight = 0;
    // Each row's items centred on the row's height, as a box layout does.
    QList<std::pair<QLayoutItem *, QRect>> row;
    // A row is placed only when complete, as its height is not known earlier: items 20 and 30 high
    // get offsets of 5 and 0.
    auto placeRow = [&] {
        if (place) {
            for (auto &[item, where] : row)
                item->setGeometry(
                    QRect(where.x(), y + (rowHeight - where.height()) / 2, where.width(), where.height()));
        }
        row.clear();
    };
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // An item at the row's start stays there however wide it is. QRect::right() is one less
        // than x plus width, hence the + 1: in a width of 100, an item ending at exactly 100 still
        // fits.
        if (x > inside.x() && x + size.width() > inside.right() + 1) {
            placeRow();
            x = inside.x();
            y += rowHeight + vertical;
            rowHeight = 0;
        }
        row.append({item, QRect(QPoint(x, 0), size)});
        x += size.width() + horizontal;
        rowHeight = std::max(rowHeight, size.height());
    }
    placeRow();
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
