#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The reports are documents with colours of their own, made for a light page
// (a pale notice box, grey secondary text, light table rules). Like a
// document viewer, the viewer shows them on a light page whatever the
// desktop's palette; the frame, the scroll bars and the focus around them
// follow the desktop.
[[nodiscard]] QPalette paperPalette(const QPalette &desktop);

// Secondary text on the window's background: between the text colour and the
// background, but never below the contrast that small text needs (4.5:1).
[[nodiscard]] QColor secondaryTextColour(const QPalette &palette);

// A disabled label stays secondary in look but readable: its disabled text
// colour follows secondaryTextColour, also when the desktop's palette changes.
void keepSecondaryReadable(QWidget *label);

// The contrast of two colours as the web's accessibility guidelines define it,
// from 1 (the same) to 21 (black on white).
[[nodiscard]] double contrastRatio(const QColor &one, const QColor &other);
