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

// A table to assistive technology in which nothing is ever selected: the
// selection half of the toolkit's table interface, answered once for all
// such tables (an entries table, a report's table).
class UnselectableTable : public QAccessibleTableInterface
{
public:
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString rowDescription(int) const override { return QString(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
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
