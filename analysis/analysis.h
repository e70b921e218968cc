#pragma once

#include <QDate>
#include <QString>

class ExportData;
class QUrl;

// Stateless builders of the HTML reports shown in the read-only browsers.
namespace Analysis {

// Default style sheet of every report browser's document.
[[nodiscard]] QString styleSheet();

// Translated name of an emotion value 0..4; empty for anything else.
[[nodiscard]] QString emotionName(int emotion);

// The notice that the viewer only shows the person's own entries.
[[nodiscard]] QString disclaimer();

// The reports. Each is an HTML fragment starting with its heading, built from a
// loaded export; texts from the export are escaped.
[[nodiscard]] QString overviewHtml(const ExportData &data);
[[nodiscard]] QString patternsHtml(const ExportData &data);
[[nodiscard]] QString dayHtml(const ExportData &data, const QDate &day);
[[nodiscard]] QString aboutMeHtml(const ExportData &data);

// Where a report cuts a text too long to lay out whole, it links to the
// whole text with an address made from the text alone: its length and a
// digest of it.
[[nodiscard]] QString wholeTextLink(const QString &text);
// The length such an address names; -1 for any other address.
[[nodiscard]] qsizetype wholeTextLength(const QString &link);
// The text of the export that such a link stands for; empty when the export
// holds none.
[[nodiscard]] QString wholeTextOf(const ExportData &data, const QUrl &link);

} // namespace Analysis
