#include "app/accessibility/secretfields.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace {

QAccessible::UpdateHandler previousHandler = nullptr;

void maskingHandler(QAccessibleEvent *event);

void passOn(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // No handler before this one: the toolkit's own way to the platform's
    // bridge, taken with this handler set aside for the one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(maskingHandler);
}

const QLineEdit *hidingField(const QAccessibleEvent *event)
{
    const auto *field = qobject_cast<const QLineEdit *>(event->object());
    return field && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

QString masked(const QLineEdit *field, const QString &text)
{
    if (field->echoMode() == QLineEdit::NoEcho || text.isEmpty())
        return QString();
    const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field));
    return QString(text.size(), mask);
}

void maskingHandler(QAccessibleEvent *event)
{
    const QLineEdit *field = hidingField(event);
    if (!field) {
        passOn(event);
        return;
    }
    QObject *object = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<const QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent hidden(object, inserted->changePosition(), masked(field, inserted->textInserted()));
        passOn(&hidden);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<const QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent hidden(object, removed->changePosition(), masked(field, removed->textRemoved()));
        passOn(&hidden);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<const QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent hidden(object, updated->changePosition(), masked(field, updated->textRemoved()),
                                          masked(field, updated->textInserted()));
        passOn(&hidden);
        break;
    }
    default:
        passOn(event);
        break;
    }
}

} // namespace

void keepSecretFieldsMasked()
{
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(maskingHandler);
        return true;
    }();
    static_cast<void>(installed);
}
