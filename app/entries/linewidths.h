#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringView>

// How wide a line of text is, for deciding whether it fits a column: never
// less than the width the text layout gives it, and found without laying
// the line out where every character is one the layout sets side by side
// (Latin with its accents precomposed, digits, the common punctuation).
// There the width is the characters' advances plus each pair's kerning
// where that widens the pair: the layout's other changes to such a line,
// kerning that narrows and ligatures, only narrow it. Any other line (a
// mark, another script, an emoji) is laid out. Advances and pairs are each
// measured once.
class LineWidths
{
public:
    explicit LineWidths(const QFont &font);

    [[nodiscard]] qreal width(QStringView line);

private:
    [[nodiscard]] static bool setSideBySide(char16_t code);
    [[nodiscard]] qreal advance(char16_t code);
    [[nodiscard]] qreal widening(char16_t first, char16_t second);

    QFont font;
    // NaN where not measured yet.
    QList<qreal> advances;
    QList<qreal> asciiPairs;
    QHash<quint32, qreal> otherPairs;
};
