/*
 * Supplies the accessible objects for tab bars, tab widgets and stacked widgets. One factory is
 * registered with Qt, which asks it for an interface by class name when such a widget is queried.
 * A tab bar makes its tab children on demand, registers them with Qt and keeps their ids by index,
 * so an index yields the same object until the bar's interface goes and deletes them. The stack
 * owns no children and hands out the interfaces of its pages.
 */
#include "app/accessibility/containeraccessible.h"

#include "timeline/accessibleparts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// After a removal the search resumes one past the spot, so the second ampersand of a pair is
// stepped over and stays: "Save && &Close" becomes "Save & Close".
QString withoutMnemonic(QString text)
{
    // "&&" is a shown ampersand; a single one marks the mnemonic.
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}

class TabAccessible : public LeafAccessible, public QAccessibleActionInterface
{
public:
    TabAccessible(QAccessibleInterface *barInterface, int tabIndex)
        : LeafAccessible(barInterface)
        , index(tabIndex)
    {
    }

    // The owner is asked first because bar() is only usable while the tab bar exists. The object
    // stands for a place, not for a certain tab: it is invalid while the bar has too few tabs, and
    // after a move it speaks for the tab now at that index.
    bool isValid() const override { return owner->isValid() && index < bar()->count(); }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        switch (kind) {
        case QAccessible::Name: {
            const QString named = bar()->accessibleTabName(index);
            return named.isEmpty() ? withoutMnemonic(bar()->tabText(index)) : named;
        }
        case QAccessible::Description:
            return bar()->tabToolTip(index);
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect shown = bar()->tabRect(index);
        return QRect(bar()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.selected = bar()->currentIndex() == index;
        state.focused = bar()->hasFocus() && bar()->currentIndex() == index;
        state.invisible = !bar()->isVisible() || !bar()->isTabVisible(index);
        state.offscreen = !bar()->rect().intersects(bar()->tabRect(index));
        state.disabled = !bar()->isTabEnabled(index);
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid())
            bar()->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(owner->object()); }

    int index;
};

class TabBarAccessible : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }

    ~TabBarAccessible() override
    {
        // Registration handed the tab objects to Qt's cache, so they are deleted by id here. They
        // point back to this interface and must not outlive it.
        for (QAccessible::Id id : std::as_const(tabIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override
    {
        // A bar without a name of its own is called after its current tab; with no tab selected
        // the index is -1 and the base class answers.
        if (kind == QAccessible::Name && bar()->accessibleName().isEmpty() && bar()->currentIndex() >= 0)
            return withoutMnemonic(bar()->tabText(bar()->currentIndex()));
        return QAccessibleWidget::text(kind);
    }

    // The tab bar's own focus and selection events name the tab by its
    // index, as the children are numbered here.
    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        auto found = tabIds.constFind(index);
        if (found != tabIds.constEnd())
            return QAccessible::accessibleInterface(*found);
        // Kept by id, so that a later call for this index finds the same object and indexOfChild
        // can compare pointers. The const_cast is needed because child() is const while the tab
        // keeps a mutable owner.
        auto *made = new TabAccessible(const_cast<TabBarAccessible *>(this), index);
        tabIds.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto found = tabIds.constBegin(); found != tabIds.constEnd(); ++found) {
            // Ids stay in the hash after tabs are removed, so a known object whose index is past
            // the present count also gives -1.
            if (QAccessible::accessibleInterface(found.value()) == child)
                return found.key() < bar()->count() ? found.key() : -1;
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // tabAt gives -1 beside the tabs, which child() turns into null.
        return child(bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y))));
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    mutable QHash<int, QAccessible::Id> tabIds;
};

class TabWidgetAccessible : public QAccessibleWidget
{
public:
    explicit TabWidgetAccessible(QTabWidget *pages)
        : QAccessibleWidget(pages, QAccessible::Client)
    {
    }

    QAccessible::State state() const override
    {
        // Its focus is its tab bar's, which says so itself.
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

// The pages in their order, not in the order the stack last raised them.
class StackAccessible : public QAccessibleWidget
{
public:
    explicit StackAccessible(QStackedWidget *stack)
        : QAccessibleWidget(stack, QAccessible::Client)
    {
    }

    int childCount() const override { return stack()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        // widget() gives null for an index out of range, so no check of the index is needed before
        // it.
        QWidget *page = stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The cast is valid only for widgets, hence the test of the type first; a widget that is
        // not a page gives -1 from indexOf.
        return child && child->object() && child->object()->isWidgetType()
                   ? stack()->indexOf(static_cast<QWidget *>(child->object()))
                   : -1;
    }

private:
    QStackedWidget *stack() const { return static_cast<QStackedWidget *>(widget()); }
};

QAccessibleInterface *containerFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt tries the object's own class name and then those of its base classes, so a subclass of
    // QTabBar arrives here under this name too. Null leaves the object to other factories and to
    // Qt's own.
    if (className == QLatin1String("QTabBar"))
        return new TabBarAccessible(static_cast<QTabBar *>(object));
    if (className == QLatin1String("QTabWidget"))
        return new TabWidgetAccessible(static_cast<QTabWidget *>(object));
    if (className == QLatin1String("QStackedWidget"))
        return new StackAccessible(static_cast<QStackedWidget *>(object));
    return nullptr;
}

} // namespace

void installContainerAccessibility()
{
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&containerFactory);
        return true;
    }();
    static_cast<void>(installed);
}
