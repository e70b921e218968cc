#include "app/accessibility/announcement.h"

#include <QAccessible>
#include <QWidget>

void announceFocused(QWidget *widget)
{
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    if (QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(shown));
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
