/*
 * Rewrites the text change events of line edits that hide their input. mask() is registered as an
 * event correction, finds such fields with hidingField() and passes on a new event with text from
 * masked(); other events go through as they are.
 */
#include "app/accessibility/secretfields.h"

#include "app/accessibility/eventcorrections.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace {

const QLineEdit *hidingField(const QAccessibleEvent *event)
{
    const auto *field = qobject_cast<const QLineEdit *>(event->object());
    // Any echo mode but Normal counts, including the one that shows the text while it is being
    // edited.
    return field && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

QString masked(const QLineEdit *field, const QString &text)
{
    // Without echo even the number of characters is withheld.
    if (field->echoMode() == QLineEdit::NoEcho || text.isEmpty())
        return QString();
    const QChar mask(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field));
    // The length is kept, so three characters become three masks and the event's position still
    // fits the field.
    return QString(text.size(), mask);
}

void mask(QAccessibleEvent *event, const PassOn &passOn)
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
        // Removed and inserted text are masked separately, as their lengths may differ.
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
    // The local static makes the registration happen once.
    static const bool installed = [] {
        addEventCorrection(mask);
        return true;
    }();
    static_cast<void>(installed);
}
