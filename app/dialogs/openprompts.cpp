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
    announceWhenActive(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Accepted empty is not cancelled.
    const QString typed = dialog.textValue();
    return typed.isNull() ? QStringLiteral("") : typed;
}

void warnAboutFile(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Open file"), text, QMessageBox::Ok,
                    parent);
    // A screen reader speaks the button the keyboard is on, not the text
    // beside it.
    box.setAccessibleDescription(text);
    box.button(QMessageBox::Ok)->setAccessibleDescription(text);
    announceWhenActive(&box);
    box.exec();
}
