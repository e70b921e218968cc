#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for a day of the shown period. The day is typed whole, in the
// locale's short or long date format or as yyyy-MM-dd ("3/10/26", "March 10,
// 2026", "2026-03-10"); the dialog names the period's first and last day,
// and says so, staying open, when the text is no date or a day outside it.
class GoToDateDialog : public QDialog
{
    Q_OBJECT

public:
    GoToDateDialog(const QDate &first, const QDate &last, const QDate &shown, QWidget *parent = nullptr);

    // The day the field holds, or a null date.
    [[nodiscard]] QDate day() const;
    [[nodiscard]] QLineEdit *dateField() const { return field; }
    [[nodiscard]] QLabel *problemLine() const { return problem; }

    // A date as a person types it; a two-digit year in the century that
    // puts it nearest to the period.
    [[nodiscard]] static QDate parsed(const QString &typed, const QDate &first, const QDate &last);

    // The chosen day, or a null date when the dialog was cancelled.
    [[nodiscard]] static QDate ask(QWidget *parent, const QDate &first, const QDate &last, const QDate &shown);

public slots:
    void accept() override;

private:
    QDate first;
    QDate last;
    QLineEdit *field = nullptr;
    QLabel *problem = nullptr;
};
