#include "app/accessibility/eventcorrections.h"

#include <QAccessible>
#include <QList>

namespace {

QList<EventCorrection> &corrections()
{
    static QList<EventCorrection> all;
    return all;
}

QAccessible::UpdateHandler previousHandler = nullptr;

void correctingHandler(QAccessibleEvent *event);

void deliver(QAccessibleEvent *event, qsizetype from)
{
    if (from < corrections().size()) {
        corrections().at(from)(event, [from](QAccessibleEvent *passed) { deliver(passed, from + 1); });
        return;
    }
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // No handler before this one: the toolkit's own way to the platform's
    // bridge, taken with this handler set aside for the one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(correctingHandler);
}

void correctingHandler(QAccessibleEvent *event)
{
    deliver(event, 0);
}

} // namespace

void addEventCorrection(EventCorrection correction)
{
    if (corrections().isEmpty())
        previousHandler = QAccessible::installUpdateHandler(correctingHandler);
    corrections().append(std::move(correction));
}
