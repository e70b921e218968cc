#pragma once

#include <QWidget>

// A frame in the palette's highlight colour around a scrolling view while it
// has the keyboard: the reports and the tables scroll with the keys but draw
// nothing of their own to show it. The frame lies over the view (it takes no
// clicks and no keys), so the view's layout is the same with and without it.
class FocusFrame : public QWidget
{
    Q_OBJECT

public:
    explicit FocusFrame(QWidget *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *view;
};
