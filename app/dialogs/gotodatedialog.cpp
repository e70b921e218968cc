#include "app/dialogs/gotodatedialog.h"

#include "app/accessibility/announcement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cstdlib>

namespace {

QString shortDate(const QDate &day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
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

QDate GoToDateDialog::parsed(const QString &typed, const QDate &first, const QDate &last)
{
    const QString text = typed.simplified();
    if (text.isEmpty())
        return QDate();
    const QLocale locale;
    QStringList formats;
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        const QString format = locale.dateFormat(type);
        formats << format;
        // A four-digit year where the format has two, and the other way round.
        if (format.contains(QLatin1String("yyyy")))
            formats << QString(format).replace(QLatin1String("yyyy"), QLatin1String("yy"));
        else if (format.contains(QLatin1String("yy")))
            formats << QString(format).replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    formats << QStringLiteral("yyyy-MM-dd") << QStringLiteral("d MMM yyyy") << QStringLiteral("d MMMM yyyy")
            << QStringLiteral("MMM d, yyyy") << QStringLiteral("MMMM d, yyyy");
    for (const QString &format : std::as_const(formats)) {
        QDate day = locale.toDate(text, format);
        if (!day.isValid())
            continue;
        if (!format.contains(QLatin1String("yyyy")) && format.contains(QLatin1String("yy")) && first.isValid()) {
            // The toolkit reads "26" as 1926: the century nearest the period.
            const int middle = first.addDays(first.daysTo(last) / 2).year();
            const int yy = day.year() % 100;
            int best = day.year();
            for (int century = (middle / 100 - 1) * 100; century <= (middle / 100 + 1) * 100; century += 100) {
                if (std::abs(century + yy - middle) < std::abs(best - middle))
                    best = century + yy;
            }
            day = QDate(best, day.month(), day.day());
        }
        return day;
    }
    return QDate();
}

QDate GoToDateDialog::day() const
{
    return parsed(field->text(), first, last);
}

void GoToDateDialog::accept()
{
    const QDate chosen = day();
    QString why;
    if (!chosen.isValid())
        why = tr("\"%1\" is not a date. Type one such as %2.").arg(field->text().simplified(), shortDate(last));
    else if (chosen < first || chosen > last)
        why = tr("%1 is not a day of the period.").arg(shortDate(chosen));
    if (why.isEmpty()) {
        QDialog::accept();
        return;
    }
    problem->setText(why);
    problem->show();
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
    return dialog.day();
}
