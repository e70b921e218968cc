/*
 * Gives the choice box an accessible interface that reads its name, value and open state from the
 * live widget at each query, and opens the list on request.
 */
#include "app/pages/choicebox.h"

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
            // Without an accessible name the current choice stands in, so name and value are then
            // the same text.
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

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        // Both offered actions open the list; other names do nothing.
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }

private:
    // The cast needs no check because the constructor takes only a ChoiceBox.
    ChoiceBox *box() const { return static_cast<ChoiceBox *>(widget()); }
};

} // namespace

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    installAccessibleFactory<ChoiceBox, ChoiceAccessible>();
}
