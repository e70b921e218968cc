#pragma once

#include <QString>

// How texts from the export are prepared for laying out among other text.

// A text from the export placed next to other text (a scale's name before its
// value, trigger names in a list, a name in a sentence): where it holds a
// right-to-left character, it is set apart with FIRST STRONG ISOLATE and POP
// DIRECTIONAL ISOLATE, so that it runs in its own direction without pulling
// its neighbours (a value, a comma, the next name) into it. Any other text is
// returned as it is, so texts without right-to-left characters stay the same.
[[nodiscard]] QString isolated(const QString &text);

// Whether the text holds a character written from right to left.
[[nodiscard]] bool hasRightToLeft(const QString &text);

// The text with a zero-width space after every `longestRun` characters of a
// run that has no place to break a line (a pasted link, a word without a
// space), so that it wraps anywhere instead of widening what holds it, and
// the text layout's work stays linear. Never splits a surrogate pair; the
// same text where every run is shorter.
[[nodiscard]] QString withLineBreaks(const QString &text, int longestRun);
