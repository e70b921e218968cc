#pragma once

#include <QObject>

// Eats the keys that select all or copy, for a widget that shows a person's
// data: the item views copy the current cell's text on the copy keys even
// when nothing can be selected, and a text view that follows links selects
// its whole text on the select-all key (which on X11 also sets the primary
// selection). What reaches the system clipboard stays there for other
// programs, after the viewer has closed.
class CopyBlocker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};
