#pragma once

#include <QSize>

class QWidget;

// Gives a top-level window the wanted size, or the screen's available area
// where that is smaller, with the whole window, frame included, centred on
// the screen; returns the size given. The frame is the one known now: under
// a window manager only once the window has been shown.
QSize fitOnScreen(QWidget *window, const QSize &wanted);

// fitOnScreen now, and once more when the window manager has framed the
// shown window (its first move or resize with a frame), unless the window
// was given another size meanwhile: a dialog fits with its title bar too.
void fitOnScreenOnceFramed(QWidget *window, const QSize &wanted);
