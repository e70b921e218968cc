#pragma once

#include <functional>

class QObject;
class QWidget;

// Calls then() once, right after the widget's next paint has been drawn, or
// after the given time at the latest (a window the system does not draw,
// being covered or minimised, never paints). A zero-time timer started
// beside a change runs before the change is painted on some platforms: the
// paint itself is the only sure sign that a person sees it. Returns the
// watcher, which takes the call along when deleted.
QObject *afterNextPaint(QWidget *widget, int atMostMs, std::function<void()> then);
