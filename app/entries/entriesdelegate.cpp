/*
 * Paints a cell in two passes, the style's own drawing first and then, for the cell with the
 * focus, a frame over it, and turns dates into text. The frame's colour depends on the row's
 * background, and the date format is kept from one call to the next.
 */
#include "app/entries/entriesdelegate.h"

#include "analysis/dates.h"
#include "app/widgets/readablecolours.h"

#include <QPainter>

namespace {

// What a part of an interface that shows the state needs against what lies
// beside it.
constexpr double LEAST_CONTRAST = 3.0;

} // namespace

void EntriesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const bool current = cell.state.testFlag(QStyle::State_HasFocus);
    // The style's own mark is drawn under the frame: without it the frame is
    // the only one.
    QStyleOptionViewItem plain = option;
    plain.state.setFlag(QStyle::State_HasFocus, false);
    QStyledItemDelegate::paint(painter, plain, index);
    if (!current)
        return;
    const QPalette::ColorGroup group =
        cell.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor row = cell.features.testFlag(QStyleOptionViewItem::Alternate)
                           ? cell.palette.color(group, QPalette::AlternateBase)
                           : cell.palette.color(group, QPalette::Base);
    QPalette palette = cell.palette;
    // frameColour() asks for colours without naming a group, so the group has to be set on this
    // copy first.
    palette.setCurrentColorGroup(group);
    painter->save();
    painter->setPen(QPen(frameColour(palette, row), 2));
    painter->setBrush(Qt::NoBrush);
    // A pen two pixels wide straddles its path: moved in by one, the stroke covers the cell's two
    // outermost pixels and does not spill into its neighbours.
    painter->drawRect(QRectF(cell.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

QString EntriesDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.userType() == QMetaType::QDate) {
        // One locale is remembered at a time; an empty format means none was made yet.
        if (dateFormat.isEmpty() || dateLocale != locale) {
            dateLocale = locale;
            dateFormat = Analysis::shortDateFormat(locale);
        }
        return locale.toString(value.toDate(), dateFormat);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QColor EntriesDelegate::frameColour(const QPalette &palette, const QColor &row)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    return contrastRatio(highlight, row) >= LEAST_CONTRAST ? highlight : palette.color(QPalette::Text);
}
