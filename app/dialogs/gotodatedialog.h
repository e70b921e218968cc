#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for a day of the shown period, typed as people write dates in the
// locale or in English (Analysis::typedDate: "3/10/26", "March 10, 2026",
// "10.3.26", "10. März 2026", "2026-03-10"); the dialog names the period's
// first and last day, and says so, staying open and growing with its
// message, when the text is no date or a day outside it.
class GoToDateDialog : public QDialog
{
    Q_OBJECT

public:
    GoToDateDialog(const QDate &first, const QDate &last, const QDate &shown, QWidget *parent = nullptr);

    // The day the field holds, or a null date.
    [[nodiscard]] QDate day() const;
    [[nodiscard]] QLineEdit *dateField() const { return field; }
    [[nodiscard]] QLabel *problemLine() const { return problem; }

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
