#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls back whenever the watched widget's width changes. The chart's
// "Whole period" fit depends on the viewport's width, which changes after the
// window manager has applied a new window state, and also while the page is
// hidden only once it is shown again.
class WidthWatcher : public QObject
{
    Q_OBJECT

public:
    WidthWatcher(QWidget *watched, std::function<void()> onChange);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> changed;
};
