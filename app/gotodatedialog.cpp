/*
 * Asks for one day in a modal dialog: ask() runs it on the stack, reads the field once it is
 * accepted, and answers with a null date otherwise.
 */
#include "app/gotodatedialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>

GoToDateDialog::GoToDateDialog(const QDate &first, const QDate &last, const QDate &shown, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Go to date"));
    field = new QDateEdit(this);
    field->setObjectName(QStringLiteral("goToDateField"));
    field->setAccessibleName(tr("Day"));
    field->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    field->setDateRange(first, last);
    // Without a valid day to start from, the field opens on the period's last day.
    field->setDate(shown.isValid() ? shown : last);
    field->setCalendarPopup(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    // The form layout makes the field the label's buddy, so the mnemonic moves the keyboard there.
    layout->addRow(tr("&Day:"), field);
    layout->addRow(buttons);
    field->setFocus();
}

QDate GoToDateDialog::day() const
{
    return field->date();
}

QDate GoToDateDialog::ask(QWidget *parent, const QDate &first, const QDate &last, const QDate &shown)
{
    GoToDateDialog dialog(first, last, shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QDate();
    const QDate chosen = dialog.day();
    // Null bounds leave the field's range unset; no valid day is <= a null last, so the result is
    // null then.
    return chosen >= first && chosen <= last ? chosen : QDate();
}
