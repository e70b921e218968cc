/*
 * Finds the half-open range from start to end of the character, word, sentence or line at an
 * offset. Lines and paragraphs are cut at line feeds, the other parts by QTextBoundaryFinder. The
 * parts before and after come from asking textPartAt again, just before the start or at the end of
 * its first answer.
 */
#include "app/accessibility/textboundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// A line or a paragraph runs to its line feed, which it holds; a single
// line field is one of each.
TextPart lineAt(const QString &text, int offset)
{
    const int size = int(text.size());
    // Offset 0 is a case of its own because lastIndexOf takes -1 as the last character. In
    // "ab\ncd", offset 2 (the feed) gives {0, 3} and offset 3 gives {3, 5}.
    const int start = offset == 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    const int feed = int(text.indexOf(QLatin1Char('\n'), offset));
    return {start, feed < 0 ? size : feed + 1};
}

} // namespace

TextPart textPartAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int size = int(text.size());
    offset = std::clamp(offset, 0, size);
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::NoBoundary:
        return {0, size};
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        // After a closing feed the end is an empty last line: "ab\n" at 3 gives {3, 3}, while "ab"
        // at 2 gives {0, 2}.
        if (offset == size && offset > 0)
            return lineAt(text, offset - (text.endsWith(QLatin1Char('\n')) ? 0 : 1));
        return lineAt(text, offset);
    case QAccessible::CharBoundary:
        if (offset == size)
            return {size, size};
        type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    }
    if (size == 0)
        return {0, 0};
    // At the end, the part that ends there.
    const int inside = std::min(offset, size - 1);
    QTextBoundaryFinder finder(type, text);
    // Both searches skip the position they start from, so the backward one starts a step later to
    // be able to return `inside` itself. For words in "ab cd", offset 3 searches back from 4 to 3
    // and forward from 3 to 5.
    finder.setPosition(inside + 1);
    const qsizetype before = finder.toPreviousBoundary();
    finder.setPosition(inside);
    const qsizetype after = finder.toNextBoundary();
    return {before < 0 ? 0 : int(before), after < 0 ? size : int(after)};
}

TextPart textPartBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const TextPart at = textPartAt(text, offset, boundary);
    if (at.start == 0)
        return {0, 0};
    return textPartAt(text, at.start - 1, boundary);
}

TextPart textPartAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const int size = int(text.size());
    const TextPart at = textPartAt(text, offset, boundary);
    if (at.end >= size)
        return {size, size};
    return textPartAt(text, at.end, boundary);
}
