#pragma once

// Text helpers shared by the report builders; not part of the module's
// public surface.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Analysis {

// The en dash of a table cell that has no data to be computed from.
inline const QString NO_VALUE = QStringLiteral("\u2013");

// A non-integer value in the default locale with a fixed number of decimals.
[[nodiscard]] QString decimalText(double value, int decimals);

// Sum divided by count; 0 for an empty list.
[[nodiscard]] double mean(const QList<double> &values);

// Escapes &, <, > and " and turns each line feed into <br>. A text too long
// to lay out whole is cut after 100,000 characters with a visible note of
// what is left out and a link to the whole text, and a run of more than 60 characters without a place to
// break a line gets zero-width spaces, so any text lays out in linear time.
[[nodiscard]] QString escapeHtml(const QString &text);
// The same, cut after at most `limit` characters.
[[nodiscard]] QString escapeHtml(const QString &text, qsizetype limit);

// The characters of notes one report shows in all; the notes after them are
// cut, each with its note, and stay whole in the Entries tables.
inline constexpr qsizetype MAX_REPORT_NOTES = 500000;

// A 0..100 value or share as a whole-number percent text in the default locale.
[[nodiscard]] QString percentText(double value);

struct Pair {
    double x;
    double y;
};

// Pearson's coefficient; NaN for fewer than three pairs or a constant series.
[[nodiscard]] double pearson(const QList<Pair> &pairs);

// "r = 0.42 (moderate, same direction)", or the dash for NaN.
[[nodiscard]] QString correlationCell(double r);

// The fragments a report is made of; the text is inserted as given.
[[nodiscard]] QString paragraph(const QString &html);
[[nodiscard]] QString muted(const QString &html);
[[nodiscard]] QString heading(const QString &html);

// One <tr> of header or data cells; cells after the first are right-aligned.
// Cell texts are inserted as given: callers escape what comes from the export.
[[nodiscard]] QString tableRow(const QStringList &cells, bool header);

} // namespace Analysis
