#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ctrl with the wheel over the chart zooms instead of scrolling: a step of
// -1 (in) or 1 (out) per notch.
class WheelZoom : public QObject
{
public:
    WheelZoom(QWidget *watched, std::function<void(int)> onStep);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(int)> step;
};
