#pragma once

#include <QAccessible>
#include <QString>

// The parts of a text a screen reader asks for by offset: the character,
// word, sentence, paragraph or line at, before or after an offset, at every
// offset from the start to the end itself. Answered here, not by the
// toolkit's line edit, whose boundary search does not end for an offset at
// the end of the text.
struct TextPart {
    int start = 0;
    int end = 0;
};

// The part holding the offset; at the end of the text the last part, or
// nothing for a character (no character follows the end).
[[nodiscard]] TextPart textPartAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The part ending where the one at the offset starts; empty at the start.
[[nodiscard]] TextPart textPartBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The part starting where the one at the offset ends; empty at the end.
[[nodiscard]] TextPart textPartAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
