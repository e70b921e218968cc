/*
 * Derives text colours from a palette by measured contrast. secondaryTextColour tries mixes of
 * text and background against contrastRatio, and SecondaryTextKeeper writes the outcome into a
 * label's disabled text colour, at once and after palette changes. paperPalette is separate and
 * puts fixed page colours over the desktop's.
 */
#include "app/widgets/readablecolours.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double SMALL_TEXT_CONTRAST = 4.5;

// Relative luminance, from 0 for black to 1 for white. The weights hold for linear light, so the
// sRGB curve of each channel is undone first.
double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor &text, const QColor &background, double textShare)
{
    const QColor a = text.toRgb();
    const QColor b = background.toRgb();
    auto channel = [textShare](double x, double y) { return textShare * x + (1 - textShare) * y; };
    return QColor::fromRgbF(float(channel(a.redF(), b.redF())), float(channel(a.greenF(), b.greenF())),
                            float(channel(a.blueF(), b.blueF())));
}

// Sets the disabled text colour of the watched label whenever its palette
// changes; setting the same colour again changes nothing, so this ends.
class SecondaryTextKeeper : public QObject
{
    Q_OBJECT

public:
    explicit SecondaryTextKeeper(QWidget *label)
        : QObject(label)
        , watched(label)
    {
        label->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == watched && event->type() == QEvent::PaletteChange)
            apply();
        return QObject::eventFilter(object, event);
    }

private:
    void apply()
    {
        QPalette palette = watched->palette();
        // Computed from the Active colours, while only the Disabled one is written: the result
        // never feeds into the next computation.
        const QColor colour = secondaryTextColour(palette);
        if (palette.color(QPalette::Disabled, QPalette::WindowText) == colour)
            return;
        palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
        watched->setPalette(palette);
    }

    QWidget *watched;
};

} // namespace

double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    // The order of the two colours does not matter. The 0.05 also keeps black from dividing by
    // zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette paperPalette(const QPalette &desktop)
{
    QPalette paper = desktop;
    // Set in all three groups, so that the page looks the same in an inactive window or a disabled
    // widget.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, QColor(0xff, 0xff, 0xff));
        paper.setColor(group, QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
        paper.setColor(group, QPalette::Text, QColor(0x1a, 0x1a, 0x1a));
        paper.setColor(group, QPalette::Link, QColor(0x0b, 0x57, 0xd0));
        paper.setColor(group, QPalette::LinkVisited, QColor(0x6a, 0x1b, 0x9a));
    }
    return paper;
}

QColor secondaryTextColour(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor background = palette.color(QPalette::Active, QPalette::Window);
    // As far from the text as the contrast allows, in steps of a twentieth.
    for (double share = 0.55; share < 1.0; share += 0.05) {
        // Black on white passes at the first share: 0.55 gives a grey of 0.45 per channel, with a
        // contrast of about 4.8.
        const QColor colour = mixed(text, background, share);
        if (contrastRatio(colour, background) >= SMALL_TEXT_CONTRAST)
            return colour;
    }
    // No mix reached the contrast, so the text colour is used unmixed.
    return text;
}

void keepSecondaryReadable(QWidget *label)
{
    // The label is the keeper's parent and deletes it.
    new SecondaryTextKeeper(label);
}

#include "readablecolours.moc"
