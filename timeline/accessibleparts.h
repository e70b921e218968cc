#pragma once

#include <QAccessible>
#include <QString>

// What the program's own accessible interfaces share.

// An object without children of its own inside a widget's interface (a cell,
// a link, a column's header): its window and validity are its parent's.
class LeafAccessible : public QAccessibleInterface
{
public:
    explicit LeafAccessible(QAccessibleInterface *parentInterface)
        : owner(parentInterface)
    {
    }

    bool isValid() const override { return owner->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return owner->window(); }
    QAccessibleInterface *parent() const override { return owner; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QAccessibleInterface *owner;
};

// The interface of the widget class, made by the toolkit's lookup for every
// widget of that class; installed once with installAccessibleFactory.
template <class Widget, class Interface>
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object && object->isWidgetType())
        return new Interface(static_cast<Widget *>(object));
    return nullptr;
}

template <class Widget, class Interface>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory<Widget, Interface>);
        return true;
    }();
    static_cast<void>(installed);
}
