#pragma once

#include <QObject>

// Keeps the read-only notice in the status bar: menu items announce their
// (empty) status tips on hover, and the window would show each of them in
// place of the notice, which is then gone for good.
class StatusTipBlocker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
