#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;

// Asks for a day of the shown period, in the locale's short date format; a
// day outside the period cannot be entered.
class GoToDateDialog : public QDialog
{
    Q_OBJECT

public:
    GoToDateDialog(const QDate &first, const QDate &last, const QDate &shown, QWidget *parent = nullptr);

    [[nodiscard]] QDate day() const;
    [[nodiscard]] QDateEdit *dateField() const { return field; }

    // The chosen day, or a null date when the dialog was cancelled.
    [[nodiscard]] static QDate ask(QWidget *parent, const QDate &first, const QDate &last, const QDate &shown);

private:
    QDateEdit *field = nullptr;
};
