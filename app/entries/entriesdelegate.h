#pragma once

#include <QLocale>
#include <QStyledItemDelegate>

// Draws an entries table's cells as the style does, and the cell the
// keyboard is on with a frame of two pixels that stands out from its row at
// 3:1 at least, in the palette's highlight colour where that is enough, else
// in its text colour: the style marks it with a fill barely apart from the
// row and a hairline. A day shows its year in four digits: an export may
// span decades, and the filter finds "2026" in what the cell shows.
class EntriesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

    // The colour of the frame on a row of this background.
    [[nodiscard]] static QColor frameColour(const QPalette &palette, const QColor &row);

private:
    // The locale's short date with four-digit years, made once per locale:
    // every painted day and every day measured asks for it.
    mutable QLocale dateLocale;
    mutable QString dateFormat;
};
