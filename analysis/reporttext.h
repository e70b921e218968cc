#pragma once

// Text helpers shared by the report builders; not part of the module's
// public surface.

#include <QString>
#include <QStringList>

namespace Analysis {

// Escapes &, <, > and " and turns each line feed into <br>.
[[nodiscard]] QString escapeHtml(const QString &text);

// A 0..100 value or share as a whole-number percent text in the default locale.
[[nodiscard]] QString percentText(double value);

// One <tr> of header or data cells; cells after the first are right-aligned.
// Cell texts are inserted as given: callers escape what comes from the export.
[[nodiscard]] QString tableRow(const QStringList &cells, bool header);

} // namespace Analysis
