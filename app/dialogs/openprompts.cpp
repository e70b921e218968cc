/*
 * Both functions build a dialog on the stack, hand it to announceWhenActive() and block in exec()
 * until it is closed, so the caller goes on only with the answer given.
 */
#include "app/dialogs/openprompts.h"

#include "app/accessibility/announcement.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

QString askPassword(QWidget *parent, const QString &prompt)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Password"));
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    // Has to come before exec(), which returns only once the dialog is closed.
    announceWhenActive(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Accepted empty is not cancelled.
    const QString typed = dialog.textValue();
    // Callers tell the two apart with isNull(); isEmpty() is true for both.
    return typed.isNull() ? QStringLiteral("") : typed;
}

void warnAboutFile(QWidget *parent, const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Open file"), text, QMessageBox::Ok,
                    parent);
    box.setInformativeText(detail);
    // A screen reader speaks the button the keyboard is on, not the text
    // beside it.
    const QString said = detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
    box.setAccessibleDescription(said);
    // button() finds Ok because the constructor was given it; for a button the box lacks it
    // returns null.
    box.button(QMessageBox::Ok)->setAccessibleDescription(said);
    announceWhenActive(&box);
    box.exec();
}
