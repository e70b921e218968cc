/*
 * Gives ChoiceBox an accessible interface of its own: the box's constructor calls
 * installAccessibleFactory with the two types, and ChoiceAccessible then answers from the live box
 * and keeps no copy of its state. Its single child is the list view of the popup, and its actions
 * open that popup.
 */
#include "app/widgets/choicebox.h"

#include "timeline/accessibleparts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class ChoiceAccessible : public QAccessibleWidget
{
public:
    explicit ChoiceAccessible(ChoiceBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // With the accessible name "Zoom: Weeks", Name gives the whole of it and Value just
            // "Weeks"; without one, both give the current choice.
            return box()->accessibleName().isEmpty() ? box()->currentText() : box()->accessibleName();
        case QAccessible::Value:
            return box()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    // The choices, as the toolkit's box has them: the list it opens.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The toolkit caches one interface for an object, so comparing pointers is enough; null
        // and strangers give -1.
        return child && child == QAccessible::queryAccessibleInterface(box()->view()) ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }

private:
    ChoiceBox *box() const { return static_cast<ChoiceBox *>(widget()); }
};

} // namespace

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    installAccessibleFactory<ChoiceBox, ChoiceAccessible>();
}
