/*
 * Checks and reads JSON values one at a time while a single pointer moves forward through the
 * text. The public readers skip white space, look at the first character and hand over to the
 * private scanners, which expect to stand right at their token. A scanner that meets something
 * outside the accepted shape returns false through unsure(), and the callers pass that false up.
 * Strings are scanned and checked first and decoded in a second pass, which therefore tests
 * nothing again.
 */
#include "data/jsontokenizer.h"

#include <limits>

namespace {

// Whole numbers with more digits may not fit 64 bits.
constexpr int MAX_DIGITS = 18;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The -1 for other characters is what lets hex4() refuse them.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isNonCharacter(char32_t code)
{
    // The second test catches the last two code points of every plane: 0x1FFFF & 0xFFFE is 0xFFFE,
    // just as for 0xFFFE itself.
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

} // namespace

// Any value, checked and passed over.
bool JsonTokenizer::skip(int depth)
{
    // Each nested object or array raises the depth by one, which bounds the recursion. Starting
    // from 0, 64 nested arrays pass and the 65th is refused.
    space();
    if (p == end)
        return unsure();
    switch (*p) {
    case '{':
        return members(depth + 1, [this, depth](QByteArrayView) { return skip(depth + 1); });
    case '[':
        return elements(depth + 1, [this, depth] { return skip(depth + 1); });
    case '"': {
        // Checked like any other string but not decoded, as nobody wants the text.
        RawText text;
        return string(&text);
    }
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    // Stray characters land here as well; number() refuses them because it finds no digit.
    default: {
        qint64 value = 0;
        return number(&value);
    }
    }
}

// A text value; any other value reads as the empty text.
bool JsonTokenizer::text(QString *out)
{
    // next() leaves the reader on the quote, where string() expects it. A value of another kind
    // must still be passed over whole, or the caller would go on in the middle of it.
    if (!next('"')) {
        out->clear();
        return skip(0);
    }
    RawText raw;
    if (!string(&raw))
        return false;
    *out = decoded(raw);
    return true;
}

// A whole number within int; another number, or any other value, reads
// as 0 (a fraction or an exponent is left to the toolkit).
bool JsonTokenizer::integer(int *out)
{
    space();
    // At the end of the text this branch is taken too, and skip() then reports it as unsure.
    if (p == end || (*p != '-' && !isDigit(*p))) {
        *out = 0;
        return skip(0);
    }
    qint64 value = 0;
    // A number such as 3000000000 is read whole but gives 0, without ending the reading.
    if (!number(&value))
        return false;
    *out = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
    return true;
}

bool JsonTokenizer::boolean(bool *out)
{
    space();
    // The first letter settles the branch; literal() then checks the whole word, so "tru" is
    // refused.
    if (p < end && *p == 't') {
        *out = true;
        return literal("true");
    }
    if (p < end && *p == 'f') {
        *out = false;
        return literal("false");
    }
    *out = false;
    return skip(0);
}

bool JsonTokenizer::literal(const char *word)
{
    // Does not look past the word: in "truex" the word passes, and the caller refuses the x where
    // it expects a comma or a closing bracket.
    for (; *word; ++word, ++p) {
        if (p == end || *p != *word)
            return unsure();
    }
    return true;
}

bool JsonTokenizer::number(qint64 *out)
{
    bool negative = false;
    if (p < end && *p == '-') {
        negative = true;
        ++p;
    }
    const char *digits = p;
    qint64 value = 0;
    while (p < end && isDigit(*p)) {
        // Tested before the digit is added, so the value stays below 10^18 and neither it nor its
        // negative can overflow 64 bits.
        if (p - digits == MAX_DIGITS)
            return unsure();
        value = value * 10 + (*p - '0');
        ++p;
    }
    const qsizetype count = p - digits;
    // Refuses a lone minus sign and leading zeros: 0 passes, 007 does not.
    if (count == 0 || (count > 1 && *digits == '0'))
        return unsure();
    if (p < end && (*p == '.' || *p == 'e' || *p == 'E'))
        return unsure();
    *out = negative ? -value : value;
    return true;
}

// The string at the reader, checked: well-formed UTF-8 without
// non-characters, no control characters, the usual escapes, escaped
// surrogates only in pairs.
bool JsonTokenizer::string(RawText *out)
{
    ++p; // the opening quote
    const char *start = p;
    while (p < end) {
        // Unsigned, because a byte from 0x80 up could be negative as a plain char and be taken for
        // a control character.
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            // A view into the JSON text without the quotes, not a copy, so it holds only as long
            // as that text does.
            out->bytes = QByteArrayView(start, p - start);
            ++p;
            return true;
        }
        if (c < 0x20)
            return unsure();
        if (c == '\\') {
            out->escaped = true;
            if (!escape())
                return false;
            continue;
        }
        if (c >= 0x80) {
            out->ascii = false;
            if (!utf8())
                return false;
            continue;
        }
        ++p;
    }
    return unsure();
}

// Entered with the reader on the backslash; on success it stands behind the whole escape, both
// halves of a surrogate pair included.
bool JsonTokenizer::escape()
{
    ++p;
    if (p == end)
        return unsure();
    switch (*p) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        ++p;
        return true;
    case 'u': {
        ++p;
        char32_t code = 0;
        // An escaped zero and a low surrogate without a high one before it are refused.
        if (!hex4(&code) || code == 0 || (code >= 0xDC00 && code <= 0xDFFF))
            return unsure();
        if (code >= 0xD800 && code <= 0xDBFF) {
            char32_t low = 0;
            if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
                return unsure();
            p += 2;
            if (!hex4(&low) || low < 0xDC00 || low > 0xDFFF)
                return unsure();
            // For D83D and DE00 this gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        return !isNonCharacter(code) || unsure();
    }
    default:
        return unsure();
    }
}

// Moves the reader past the digits only if all four are valid. For 00e9 the code grows 0, 0, 14,
// 233.
bool JsonTokenizer::hex4(char32_t *out)
{
    if (end - p < 4)
        return unsure();
    char32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return unsure();
        code = code * 16 + char32_t(digit);
    }
    p += 4;
    *out = code;
    return true;
}

// Checks one character of two to four bytes. The limits low and high narrow just the second byte,
// which is enough to keep out overlong forms, surrogates and codes above 0x10FFFF.
bool JsonTokenizer::utf8()
{
    const auto lead = static_cast<unsigned char>(*p);
    int more = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return unsure();
    }
    if (end - p <= more)
        return unsure();
    for (int i = 1; i <= more; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return unsure();
        // Each further byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is 0x20AC.
        code = (code << 6) | (c & 0x3F);
    }
    if (isNonCharacter(code))
        return unsure();
    p += more + 1;
    return true;
}

// Expects text that string() has accepted; the reads behind a backslash have no end test because
// that scan has proved them complete.
QString JsonTokenizer::decoded(const RawText &raw)
{
    if (!raw.escaped)
        return raw.ascii ? QString::fromLatin1(raw.bytes) : QString::fromUtf8(raw.bytes);
    QString text;
    // Enough for the whole result, as no character or escape takes more UTF-16 units than it has
    // bytes.
    text.reserve(raw.bytes.size());
    const char *q = raw.bytes.data();
    const char *stop = q + raw.bytes.size();
    while (q < stop) {
        const char *run = q;
        // Runs break just at backslashes. No byte of a longer UTF-8 character equals a backslash,
        // so a character is never split.
        while (q < stop && *q != '\\')
            ++q;
        if (q > run) {
            // A byte order mark is text here, as the toolkit's reader keeps
            // it in a string with escapes (the decoder drops one leading a run).
            if (q - run >= 3 && run[0] == '\xEF' && run[1] == '\xBB' && run[2] == '\xBF')
                text += QChar(0xFEFF);
            text += QString::fromUtf8(run, q - run);
        }
        if (q == stop)
            break;
        ++q;
        switch (*q++) {
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'u': {
            // Checked while scanning: four hex digits, surrogates in pairs.
            char16_t unit = 0;
            for (int i = 0; i < 4; ++i)
                unit = char16_t(unit * 16 + hexValue(*q++));
            // A surrogate pair comes as two escapes and is added one unit at a time; the two units
            // side by side form the character.
            text += QChar(unit);
            break;
        }
        default: // '"', '\\', '/'
            text += QLatin1Char(q[-1]);
            break;
        }
    }
    return text;
}
