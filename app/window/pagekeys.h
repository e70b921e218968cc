#pragma once

#include <QKeySequence>
#include <QList>

// The keys that switch between the result pages. Ctrl+Tab and Ctrl+Shift+Tab,
// or on macOS Control+Tab and Control+Shift+Tab (Command+Tab is the system's
// switcher there), with the platform's other keys for the next and the
// previous tab.
[[nodiscard]] bool macKeyboardScheme();
[[nodiscard]] QKeySequence nextPageKey();
[[nodiscard]] QKeySequence previousPageKey();
// Every key for the next page (step 1) or the previous one (step -1).
[[nodiscard]] QList<QKeySequence> pageKeys(int step);
// The modifier that zooms with the mouse wheel, as the platform names it
// ("Ctrl", "⌘").
[[nodiscard]] QString wheelModifierName();
