#pragma once

#include <QString>

class ExportData;

// Stateless builders of the HTML reports shown in the read-only browsers.
namespace Analysis {

// Default style sheet of every report browser's document.
[[nodiscard]] QString styleSheet();

// Translated name of an emotion value 0..4; empty for anything else.
[[nodiscard]] QString emotionName(int emotion);

// The notice that the viewer only shows the person's own entries.
[[nodiscard]] QString disclaimer();

} // namespace Analysis
