#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace Analysis {

// A day as the program writes it in its window, its tables and its
// dialogs: the locale's short format with the year in four digits, since
// an export may span decades ("12/18/2016", "18.12.2016").
[[nodiscard]] QString shortDate(const QDate &day, const QLocale &locale = QLocale());

// The locale's short date format with the year in four digits.
[[nodiscard]] QString shortDateFormat(const QLocale &locale = QLocale());

// A day as a person types it in the locale (or in English, or as
// yyyy-MM-dd): day and month with one or two digits in the locale's order,
// a year with two or four digits or none, a month's name or abbreviation
// in place of its number, with or without a weekday. A two-digit or
// missing year is the one that puts the day nearest to the period.
[[nodiscard]] QDate typedDate(const QString &typed, const QDate &first, const QDate &last,
                              const QLocale &locale = QLocale());

} // namespace Analysis
