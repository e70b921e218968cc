/*
 * Adds up a line's width from advances and pair widenings cached for one font, and hands a line
 * with any other character whole to QFontMetricsF. The caches start as NaN and fill on first use;
 * since the font is set only at construction, no cached number goes stale.
 */
#include "app/entries/linewidths.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

namespace {

// Below the combining marks: Basic Latin, Latin-1, Latin Extended A and B,
// the IPA letters and the spacing modifiers.
constexpr char16_t SIDE_BY_SIDE_END = 0x0300;
constexpr int ASCII = 0x80;

} // namespace

LineWidths::LineWidths(const QFont &measuredFont)
    : font(measuredFont)
    , advances(SIDE_BY_SIDE_END, qQNaN())
    , asciiPairs(ASCII * ASCII, qQNaN())
{
}

bool LineWidths::setSideBySide(char16_t code)
{
    // Controls and the soft hyphen are not drawn as themselves.
    return code >= 0x20 && code < SIDE_BY_SIDE_END && !(code >= 0x7f && code < 0xa0) && code != 0xad;
}

qreal LineWidths::width(QStringView line)
{
    if (!std::all_of(line.cbegin(), line.cend(), [](QChar ch) { return setSideBySide(ch.unicode()); }))
        return QFontMetricsF(font).horizontalAdvance(line.toString());
    qreal sum = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t code = line.at(i).unicode();
        sum += advance(code);
        if (i > 0)
            sum += widening(line.at(i - 1).unicode(), code);
    }
    return sum;
}

qreal LineWidths::advance(char16_t code)
{
    // In range because width() checks the whole line with setSideBySide() first, so code is below
    // SIDE_BY_SIDE_END.
    qreal &known = advances[code];
    if (qIsNaN(known))
        known = QFontMetricsF(font).horizontalAdvance(QChar(code));
    return known;
}

qreal LineWidths::widening(char16_t first, char16_t second)
{
    qreal *known = nullptr;
    if (first < ASCII && second < ASCII) {
        // A 128 by 128 table in one list: 'A' (65) before 'V' (86) is at 65 * 128 + 86 = 8406, and
        // "VA" has its own place.
        known = &asciiPairs[first * ASCII + second];
    } else {
        auto it = otherPairs.find(quint32(first) << 16 | second);
        if (it == otherPairs.end())
            it = otherPairs.insert(quint32(first) << 16 | second, qQNaN());
        known = &*it;
    }
    // advance() fills only advances, so known stays valid across the calls below. Advances of 7
    // and 6 with a pair of 12 give -1, stored as 0; a pair of 13.5 stores 0.5.
    if (qIsNaN(*known)) {
        const QChar pair[] = {QChar(first), QChar(second)};
        const qreal kerning =
            QFontMetricsF(font).horizontalAdvance(QString(pair, 2)) - advance(first) - advance(second);
        *known = std::max<qreal>(0, kerning);
    }
    return *known;
}
