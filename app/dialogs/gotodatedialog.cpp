/*
 * Shows a one-line date field and closes with success only for a day within the given period. The
 * field's text is the only state: day() parses it anew on each call, accept() checks that result,
 * and ask() reads it once more after the dialog has closed. A refused text stays in the field,
 * selected, with the reason below it.
 */
#include "app/dialogs/gotodatedialog.h"

#include "analysis/dates.h"
#include "app/accessibility/announcement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace {

QString shortDate(const QDate &day)
{
    return Analysis::shortDate(day);
}

} // namespace

GoToDateDialog::GoToDateDialog(const QDate &firstDay, const QDate &lastDay, const QDate &shown, QWidget *parent)
    : QDialog(parent)
    , first(firstDay)
    , last(lastDay)
{
    setWindowTitle(tr("Go to date"));
    auto *period = new QLabel(tr("The period runs from %1 to %2.").arg(shortDate(first), shortDate(last)), this);
    period->setWordWrap(true);
    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("goToDateField"));
    field->setAccessibleName(tr("Day"));
    field->setAccessibleDescription(period->text());
    // Starts from the shown day, or the period's last day if that one is null, and selected so
    // that typing replaces it.
    field->setText(shortDate(shown.isValid() ? shown : last));
    field->selectAll();
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("goToDateProblem"));
    problem->setWordWrap(true);
    problem->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    // Labels and texts wrap rather than being cut, in every language.
    layout->setRowWrapPolicy(QFormLayout::WrapLongRows);
    layout->addRow(period);
    layout->addRow(tr("&Day:"), field);
    layout->addRow(problem);
    layout->addRow(buttons);
    field->setFocus();
    setMinimumWidth(fontMetrics().averageCharWidth() * 44);
}

// May return a day outside the period; the range is checked in accept().
QDate GoToDateDialog::day() const
{
    return Analysis::typedDate(field->text(), first, last);
}

void GoToDateDialog::accept()
{
    const QDate chosen = day();
    QString why;
    // Validity comes first, because a null date compares as earlier than any real day and would be
    // reported as outside the period. Both values go into one arg() call, so a "%2" in the typed
    // text is not filled in as well.
    if (!chosen.isValid())
        why = tr("\"%1\" is not a date. Type one such as %2.").arg(field->text().simplified(), shortDate(last));
    else if (chosen < first || chosen > last)
        //: %1 is the day typed, %2 and %3 the period's first and last day.
        why = tr("%1 is outside the period from %2 to %3.").arg(shortDate(chosen), shortDate(first), shortDate(last));
    // No reason means a valid day; the first and last day themselves are accepted.
    if (why.isEmpty()) {
        QDialog::accept();
        return;
    }
    problem->setText(why);
    problem->show();
    // Taller by the message's lines, at the width it has.
    layout()->activate();
    // The dialog only ever grows: at height 180 with 210 needed it becomes 210, and a later
    // message needing 195 leaves it there. Where the layout gives no height for a width, the size
    // hint is used.
    resize(width(), std::max(height(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height()));
    field->setAccessibleDescription(why);
    field->setFocus();
    field->selectAll();
    announceFocused(field);
}

QDate GoToDateDialog::ask(QWidget *parent, const QDate &first, const QDate &last, const QDate &shown)
{
    GoToDateDialog dialog(first, last, shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QDate();
    // The dialog is hidden but still exists, so its field can be read. After acceptance the day is
    // valid and within the period.
    return dialog.day();
}
