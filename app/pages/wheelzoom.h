#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ctrl with the wheel over the chart zooms instead of scrolling: a step of
// -1 (in) or 1 (out) per notch. A notch is an angle of 120; touchpads and
// smooth-scrolling wheels send it as many small deltas, which add up to the
// same steps. A touchpad's pinch zooms too, a step per quarter of scale.
class WheelZoom : public QObject
{
    Q_OBJECT

public:
    WheelZoom(QWidget *watched, std::function<void(int)> onStep);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Steps for the accumulated amount, a step per unit; a turn the other
    // way starts afresh.
    void add(double &sum, double amount, double unit, int stepIn);

    std::function<void(int)> step;
    double angle = 0;
    double pinch = 0;
};
