/*
 * Turns the JSON text of an export's content into the records of an ExportData in one forward
 * pass, without building a document. Reader holds a single position in the bytes; ContentReader
 * names the keys it knows and passes Reader a callback for the members of an object or the
 * elements of a list. A callback must consume exactly one value, or return false, which travels up
 * through the callers and ends as std::nullopt. Records are appended to the caller's data while
 * reading, so readContentDirectly() clears it when no answer comes. The stamp and date functions
 * at the end also serve the document-based reading, which keeps the two in agreement.
 */
#include "data/contentreader.h"

#include "data/dataexportformat.h"
#include "data/textpool.h"

#include <QTime>

#include <algorithm>
#include <limits>

namespace {

// Deeper than the content ever nests; the toolkit's reader decides beyond.
constexpr int MAX_DEPTH = 64;
// Whole numbers with more digits may not fit 64 bits.
constexpr int MAX_DIGITS = 18;

// ASCII digits alone, whatever the locale, and a negative char is simply not a digit.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value 0 to 15 of a hex digit in either case, or -1. hex4() gives up on the -1; decoded()
// need not test for it, because it sees only strings that hex4() has already passed.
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

// The block U+FDD0 to U+FDEF and the last two code points of a plane. The mask drops the plane and
// the lowest bit: 0x1FFFF & 0xFFFE is 0xFFFE, so U+1FFFF is caught just like U+FFFF.
bool isNonCharacter(char32_t code)
{
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

// A string's text between its quotes, and what decoding it needs.
struct RawText {
    // A view into the JSON text with its escapes still in place; it owns nothing and is valid only
    // as long as that text.
    QByteArrayView bytes;
    // Cleared by the first byte of 0x80 or above, after which the bytes have to be decoded as
    // UTF-8.
    bool ascii = true;
    bool escaped = false;
};

// The text, read strictly: any step outside the plain shape ends the reading
// (unsure() is false from then on), and every caller stops at once.
class Reader
{
public:
    // Keeps pointers into the caller's bytes, which must outlive the reader. No terminating zero
    // is needed, since the position is compared with end before a byte is read.
    explicit Reader(QByteArrayView json)
        : p(json.data())
        , end(json.data() + json.size())
    {
    }

    bool sure = true;

    // Returns false so that a failing step can end with "return unsure()" and its callers can pass
    // the result on.
    bool unsure()
    {
        sure = false;
        return false;
    }

    void space()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    bool atEnd()
    {
        space();
        return p == end;
    }

    // Looks at the next byte after white space without consuming it, so the caller still has to
    // step over it. At the end of the text the answer is false.
    bool next(char c)
    {
        space();
        return p < end && *p == c;
    }

    // Calls each(key) for every member of an object, with the reader at the
    // member's value, which each() reads whole.
    template <typename Each>
    bool members(int depth, Each each)
    {
        // The depth is the caller's count of enclosing levels, and the limit bounds the recursion,
        // so deeply nested input ends the reading and does not exhaust the stack.
        if (depth > MAX_DEPTH || !next('{'))
            return unsure();
        ++p;
        if (next('}')) {
            ++p;
            return true;
        }
        for (;;) {
            RawText key;
            if (!next('"') || !string(&key) || key.escaped)
                return unsure();
            if (!next(':'))
                return unsure();
            ++p;
            // A false result comes from a step that has already given up, so it is passed on as it
            // is.
            if (!each(key.bytes))
                return false;
            space();
            // After a comma the loop insists on another quoted key, which is why {"format":1,} is
            // refused at its closing brace.
            if (p < end && *p == ',') {
                ++p;
                continue;
            }
            if (p < end && *p == '}') {
                ++p;
                return true;
            }
            return unsure();
        }
    }

    // Calls each() for the elements of a list, with the reader at an element that each() reads
    // whole. It is the counterpart of members(), with the same depth limit.
    template <typename Each>
    bool elements(int depth, Each each)
    {
        if (depth > MAX_DEPTH || !next('['))
            return unsure();
        ++p;
        if (next(']')) {
            ++p;
            return true;
        }
        for (;;) {
            if (!each())
                return false;
            space();
            // A comma before the closing bracket is caught by each(), which then finds ']' where a
            // value has to start.
            if (p < end && *p == ',') {
                ++p;
                continue;
            }
            if (p < end && *p == ']') {
                ++p;
                return true;
            }
            return unsure();
        }
    }

    // Any value, checked and passed over.
    bool skip(int depth)
    {
        space();
        if (p == end)
            return unsure();
        switch (*p) {
        case '{':
            // One level of nesting adds one to the depth: the outermost object in skip(0) is read
            // at depth 1, an object inside it at depth 2, and the 65th level is refused.
            return members(depth + 1, [this, depth](QByteArrayView) { return skip(depth + 1); });
        case '[':
            return elements(depth + 1, [this, depth] { return skip(depth + 1); });
        case '"': {
            RawText text;
            return string(&text);
        }
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        // Whatever starts no other kind of value has to be a number. The value is thrown away, but
        // a stray character still fails here because number() finds no digit.
        default: {
            qint64 value = 0;
            return number(&value);
        }
        }
    }

    // A text value; any other value reads as the empty text.
    bool text(QString *out)
    {
        // The foreign value is still checked and passed over, so that the reader stands behind it
        // as members() and elements() expect.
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
    bool integer(int *out)
    {
        space();
        if (p == end || (*p != '-' && !isDigit(*p))) {
            *out = 0;
            return skip(0);
        }
        // Read in 64 bits so that the range can be tested before narrowing: 3000000000 is above
        // the int maximum of 2147483647 and becomes 0, not a wrapped number.
        qint64 value = 0;
        if (!number(&value))
            return false;
        *out = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? int(value) : 0;
        return true;
    }

    // Only the words true and false count; a text such as "true" or a number reads as false and is
    // passed over.
    bool boolean(bool *out)
    {
        space();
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

private:
    // Compares letter by letter and does not look at what follows the word. In "truex" the x is
    // refused by the caller, which expects a comma, a closing bracket or the end there.
    bool literal(const char *word)
    {
        for (; *word; ++word, ++p) {
            if (p == end || *p != *word)
                return unsure();
        }
        return true;
    }

    // A whole number with an optional minus. It reports a failure for what it cannot represent
    // exactly, and out is then left untouched.
    bool number(qint64 *out)
    {
        bool negative = false;
        if (p < end && *p == '-') {
            negative = true;
            ++p;
        }
        const char *digits = p;
        qint64 value = 0;
        while (p < end && isDigit(*p)) {
            // Tested before a further digit is taken: 18 digits give at most 999999999999999999,
            // which fits into qint64, while a 19th could overflow the multiplication below.
            if (p - digits == MAX_DIGITS)
                return unsure();
            value = value * 10 + (*p - '0');
            ++p;
        }
        const qsizetype count = p - digits;
        // JSON requires at least one digit and allows no leading zero: "-" and "007" end the
        // reading, "0" and "-0" are both 0.
        if (count == 0 || (count > 1 && *digits == '0'))
            return unsure();
        // Without this test "1.5" would be taken as 1, with the rest left over.
        if (p < end && (*p == '.' || *p == 'e' || *p == 'E'))
            return unsure();
        *out = negative ? -value : value;
        return true;
    }

    // The string at the reader, checked: well-formed UTF-8 without
    // non-characters, no control characters, the usual escapes, escaped
    // surrogates only in pairs.
    bool string(RawText *out)
    {
        ++p; // the opening quote
        const char *start = p;
        while (p < end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                // The view leaves out both quotes; an empty string gives a view of length 0.
                out->bytes = QByteArrayView(start, p - start);
                ++p;
                return true;
            }
            if (c < 0x20)
                return unsure();
            if (c == '\\') {
                out->escaped = true;
                // escape() moves past the whole sequence, so the quote in \" is not mistaken for
                // the end of the string, and the position must not be advanced again here.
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
        // The text ended before a closing quote.
        return unsure();
    }

    // Checks one escape, starting at its backslash, and moves behind it. Nothing is translated
    // yet; decoded() does that later and relies on what is refused here.
    bool escape()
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
            if (!hex4(&code) || code == 0 || (code >= 0xDC00 && code <= 0xDFFF))
                return unsure();
            if (code >= 0xD800 && code <= 0xDBFF) {
                char32_t low = 0;
                if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
                    return unsure();
                p += 2;
                if (!hex4(&low) || low < 0xDC00 || low > 0xDFFF)
                    return unsure();
                // Joins the pair so that the non-character test sees the real code point: D83D and
                // DE00 give 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            return !isNonCharacter(code) || unsure();
        }
        default:
            return unsure();
        }
    }

    // Reads four hex digits and moves on only if they are all valid: "00e9" gives 0xE9.
    bool hex4(char32_t *out)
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

    // Checks one multi-byte UTF-8 character and moves behind it. For the bytes C3 A9 the lead
    // leaves 3, and (3 << 6) | 0x29 is 0xE9.
    bool utf8()
    {
        const auto lead = static_cast<unsigned char>(*p);
        int more = 0;
        char32_t code = 0;
        // The range of the second byte, which some leads narrow below. After E0 or F0 a smaller
        // byte would encode a character in more bytes than it needs, and after F4 a larger one
        // would pass U+10FFFF. Later bytes have the full range.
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
            // A continuation byte without a lead, C0 and C1, which could only start overlong
            // forms, and F5 and above, which lie beyond Unicode.
            return unsure();
        }
        // The character takes more + 1 bytes, so at least that many must be left: a lead of E2
        // with two bytes remaining, itself included, is refused.
        if (end - p <= more)
            return unsure();
        for (int i = 1; i <= more; ++i) {
            const auto c = static_cast<unsigned char>(p[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
                return unsure();
            code = (code << 6) | (c & 0x3F);
        }
        if (isNonCharacter(code))
            return unsure();
        p += more + 1;
        return true;
    }

    // Builds the text of a string that string() has accepted, and so tests neither the escapes nor
    // the UTF-8 again. Calling it with unchecked bytes could read past their end.
    static QString decoded(const RawText &raw)
    {
        // Without escapes the bytes are converted in one go. Pure ASCII is the same in Latin-1,
        // which spares the UTF-8 decoding.
        if (!raw.escaped)
            return raw.ascii ? QString::fromLatin1(raw.bytes) : QString::fromUtf8(raw.bytes);
        QString text;
        // Enough for the whole result: no UTF-8 sequence or escape yields more UTF-16 units than
        // it has bytes.
        text.reserve(raw.bytes.size());
        const char *q = raw.bytes.data();
        const char *stop = q + raw.bytes.size();
        while (q < stop) {
            const char *run = q;
            while (q < stop && *q != '\\')
                ++q;
            // The stretch up to the next backslash is converted as a whole. A backslash byte
            // cannot occur inside a multi-byte character, so no character is cut in two.
            if (q > run)
                text += QString::fromUtf8(run, q - run);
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
                // The halves of a surrogate pair arrive as two escapes and are appended one after
                // the other, which is how QString stores such a character.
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

    // The next byte to read. It moves forward only, and the reader never returns to earlier text.
    const char *p;
    const char *end;
};

// The known keys of one object, each allowed once: the toolkit's reader
// keeps one of two equal keys, which this one does not guess at.
class Keys
{
public:
    // The key is a number from the enum of the calling method and serves as a bit position, so it
    // must stay below 64. The second use of one number ends the reading.
    bool once(Reader &reader, int key)
    {
        const quint64 bit = quint64(1) << key;
        if (seen & bit)
            return reader.unsure();
        seen |= bit;
        return true;
    }
    // Tells whether the key appeared at all, whatever its value was.
    [[nodiscard]] bool has(int key) const { return seen & (quint64(1) << key); }

private:
    quint64 seen = 0;
};

class ContentReader
{
public:
    ContentReader(QByteArrayView json, ExportData &filled)
        : reader(json)
        , data(filled)
    {
    }

    // Reads the content object and then judges it. The period and the version are tested after the
    // whole object has been read, since the keys may come in any order. No value means that the
    // text has to be read in another way; a LoadResult is final.
    std::optional<LoadResult> read()
    {
        enum {
            Format,
            Name,
            AppVersion,
            Created,
            From,
            To,
            Language,
            Moods,
            Triggers,
            Activities,
            Budget,
            Routines,
            AboutMe
        };
        Keys keys;
        int format = 0;
        // Counts unknown keys too, so that an empty object can be told from one whose keys are
        // merely unfamiliar.
        int count = 0;
        const bool read = reader.members(0, [&](QByteArrayView key) {
            ++count;
            QString text;
            if (key == "format")
                return keys.once(reader, Format) && reader.integer(&format);
            if (key == "name")
                return keys.once(reader, Name) && reader.text(&data.name);
            if (key == "appVersion")
                return keys.once(reader, AppVersion) && reader.text(&data.appVersion);
            if (key == "language")
                return keys.once(reader, Language) && reader.text(&data.language);
            if (key == "created") {
                if (!keys.once(reader, Created) || !reader.text(&text))
                    return false;
                data.created = stampFromText(text);
                return true;
            }
            if (key == "from" || key == "to") {
                if (!keys.once(reader, key == "from" ? From : To) || !reader.text(&text))
                    return false;
                (key == "from" ? data.from : data.to) = dateFromText(text);
                return true;
            }
            if (key == "energyBudget")
                return keys.once(reader, Budget) && reader.integer(&data.energyBudget);
            if (key == "moods")
                return keys.once(reader, Moods) && list([this] { return mood(); });
            if (key == "triggers")
                return keys.once(reader, Triggers) && list([this] { return trigger(); });
            if (key == "activities")
                return keys.once(reader, Activities) && list([this] { return activity(); });
            if (key == "routines")
                return keys.once(reader, Routines) && list([this] { return routine(); });
            if (key == "aboutMe")
                return keys.once(reader, AboutMe) && list([this] { return aboutMeSection(); });
            return reader.skip(0);
        });
        // Text after the closing brace and an empty object also give no answer; for the latter
        // readDocument() then reports damage.
        if (!read || !reader.atEnd() || count == 0)
            return std::nullopt;
        // A section counts as shared when its key is present, even if its list is empty.
        data.moodsShared = keys.has(Moods);
        data.triggersShared = keys.has(Triggers);
        data.activitiesShared = keys.has(Activities);
        data.routinesShared = keys.has(Routines);
        // The default applies to a missing key alone. A budget that is present but is no whole
        // number stays at the 0 that integer() gave it.
        if (!keys.has(Budget))
            data.energyBudget = 12;
        // Tested before the period, so a newer file whose dates are missing or unreadable is
        // reported as newer and not as damaged. A missing format counts as 0 and passes.
        if (format > DataExportFormat::FORMAT_VERSION)
            return LoadResult::NewerFormat;
        if (!data.from.isValid() || !data.to.isValid() || data.to < data.from)
            return LoadResult::Damaged;
        return LoadResult::Ok;
    }

private:
    // A list of records; a value that is not a list is an empty one.
    template <typename Element>
    bool list(Element element)
    {
        if (!reader.next('['))
            return reader.skip(0);
        return reader.elements(1, element);
    }

    // Reads one entry into a local record and appends it after the object has ended. Missing keys
    // leave the record's defaults. An element that is not an object ends the whole reading,
    // because members() demands a brace.
    bool mood()
    {
        enum { Stamp, Emotion, Energy, Stress, Notes, Scales };
        Keys keys;
        MoodEntry mood;
        QString stamp;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "stamp")
                return keys.once(reader, Stamp) && reader.text(&stamp);
            if (key == "emotion")
                return keys.once(reader, Emotion) && clamped(&mood.emotion, 4);
            if (key == "energy")
                return keys.once(reader, Energy) && clamped(&mood.energy, 100);
            if (key == "stress")
                return keys.once(reader, Stress) && clamped(&mood.stress, 100);
            if (key == "notes")
                return keys.once(reader, Notes) && pooled(&mood.notes);
            if (key == "scales")
                return keys.once(reader, Scales) && list([&] { return scale(&mood); });
            return reader.skip(0);
        });
        if (!read)
            return false;
        // The stamp is converted once the object is complete. A missing stamp is an empty text
        // here and gives an invalid stamp, so the entry is dropped below while the reading goes
        // on.
        mood.stamp = stampFromText(stamp);
        // Notes count before the stamp test: a dropped entry's note was still shared.
        data.notesShared = data.notesShared || !mood.notes.isEmpty();
        if (mood.stamp.isValid())
            data.moods.append(std::move(mood));
        return true;
    }

    // One scale of a mood, appended to the entry still being built by mood(). It has no stamp of
    // its own to fail on, so a scale without a name is kept as well.
    bool scale(MoodEntry *mood)
    {
        enum { Name, Type, Value };
        Keys keys;
        ScaleValue scale;
        const bool read = reader.members(4, [&](QByteArrayView key) {
            if (key == "name")
                return keys.once(reader, Name) && pooled(&scale.name);
            if (key == "type")
                return keys.once(reader, Type) && reader.integer(&scale.type);
            if (key == "value")
                return keys.once(reader, Value) && reader.integer(&scale.value);
            return reader.skip(0);
        });
        if (read)
            mood->scales.append(std::move(scale));
        return read;
    }

    // Follows the same course as mood(), including that the note counts even if the entry is
    // dropped for its stamp.
    bool trigger()
    {
        enum { Stamp, Notes, Items };
        Keys keys;
        TriggerEntry trigger;
        QString stamp;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "stamp")
                return keys.once(reader, Stamp) && reader.text(&stamp);
            if (key == "notes")
                return keys.once(reader, Notes) && pooled(&trigger.notes);
            if (key == "items")
                return keys.once(reader, Items) && list([&] { return triggerItem(&trigger); });
            return reader.skip(0);
        });
        if (!read)
            return false;
        trigger.stamp = stampFromText(stamp);
        data.notesShared = data.notesShared || !trigger.notes.isEmpty();
        if (trigger.stamp.isValid())
            data.triggers.append(std::move(trigger));
        return true;
    }

    bool triggerItem(TriggerEntry *trigger)
    {
        enum { Name, Intensity };
        Keys keys;
        TriggerItem item;
        const bool read = reader.members(4, [&](QByteArrayView key) {
            if (key == "name")
                return keys.once(reader, Name) && pooled(&item.name);
            // The intensity is held within 0 to 10, as readTrigger() does.
            if (key == "intensity")
                return keys.once(reader, Intensity) && clamped(&item.intensity, 10);
            return reader.skip(0);
        });
        if (read)
            trigger->items.append(std::move(item));
        return read;
    }

    // An activity belongs to a day and not to a moment, so it is the day that decides whether the
    // entry is kept.
    bool activity()
    {
        enum { Day, Time, Duration, Name, Cost, Done };
        Keys keys;
        Activity activity;
        QString day;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "day")
                return keys.once(reader, Day) && reader.text(&day);
            if (key == "time")
                return keys.once(reader, Time) && pooled(&activity.time);
            if (key == "duration")
                return keys.once(reader, Duration) && reader.integer(&activity.duration);
            if (key == "name")
                return keys.once(reader, Name) && pooled(&activity.name);
            if (key == "cost")
                return keys.once(reader, Cost) && reader.integer(&activity.cost);
            if (key == "done")
                return keys.once(reader, Done) && reader.boolean(&activity.done);
            return reader.skip(0);
        });
        if (!read)
            return false;
        activity.day = dateFromText(day);
        if (activity.day.isValid())
            data.activities.append(std::move(activity));
        return true;
    }

    // Routines are kept whatever they contain; days that cannot be read are left out one by one in
    // doneDays().
    bool routine()
    {
        enum { Name, Kind, Steps, Done };
        Keys keys;
        Routine routine;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "name")
                return keys.once(reader, Name) && reader.text(&routine.name);
            if (key == "kind")
                return keys.once(reader, Kind) && reader.text(&routine.kind);
            if (key == "steps") {
                return keys.once(reader, Steps) && list([&] {
                           QString step;
                           // A step that is not a text still takes its place in the list as an
                           // empty one, which keeps the number of steps as in the file.
                           if (!reader.text(&step))
                               return false;
                           routine.steps.append(step);
                           return true;
                       });
            }
            if (key == "done")
                return keys.once(reader, Done) && doneDays(&routine);
            return reader.skip(0);
        });
        if (read)
            data.routines.append(std::move(routine));
        return read;
    }

    // Steps ticked off by day; a value that is not an object has none.
    bool doneDays(Routine *routine)
    {
        if (!reader.next('{'))
            return reader.skip(0);
        return reader.members(3, [&](QByteArrayView key) {
            // The value is read before the day is judged, because members() needs the reader
            // behind it even when the day turns out to be invalid and is ignored.
            int steps = 0;
            if (!reader.integer(&steps))
                return false;
            const QDate day = dateFromText(QString::fromLatin1(key));
            if (!day.isValid())
                return true;
            // Two keys of one day ("2026-03-01", "2026/03/01", a key twice):
            // which counts is the toolkit's reader's to say.
            if (key.size() != 10 || routine->done.contains(day))
                return reader.unsure();
            routine->done.insert(day, steps);
            return true;
        });
    }

    bool aboutMeSection()
    {
        enum { Heading, Text };
        Keys keys;
        AboutMeSection section;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "heading")
                return keys.once(reader, Heading) && reader.text(&section.heading);
            if (key == "text")
                return keys.once(reader, Text) && reader.text(&section.text);
            return reader.skip(0);
        });
        if (read)
            data.aboutMe.append(std::move(section));
        return read;
    }

    // Holds a whole number within 0 to maximum: with a maximum of 100, 130 becomes 100 and -5
    // becomes 0. A value that is no number is 0 already.
    bool clamped(int *out, int maximum)
    {
        if (!reader.integer(out))
            return false;
        *out = std::clamp(*out, 0, maximum);
        return true;
    }

    bool pooled(QString *out)
    {
        if (!reader.text(out))
            return false;
        *out = intern(*out);
        return true;
    }

    Reader reader;
    // The caller's record, filled in place. Whatever was stored before a failure stays in it until
    // readContentDirectly() clears it.
    ExportData &data;
    // One pool for the whole reading, so names and notes from moods, triggers and activities pass
    // through the same one.
    TextPool intern;
};

// Two digits at a place of the text, or -1.
int twoDigits(const QString &text, int at)
{
    // The caller makes sure that at + 1 lies within the text; plainStamp() does so by testing the
    // length first.
    const QChar a = text.at(at);
    const QChar b = text.at(at + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

// The shape the app writes every stamp in, "2026-03-01T08:30:00", read
// directly: the general parser takes most of the time of a long export's
// stamps. Null for any other text.
QDateTime plainStamp(const QString &text)
{
    if (text.size() != 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')
        || text.at(10) != QLatin1Char('T') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return QDateTime();
    // The year is read in two halves, so that one helper does for every field: "2026" gives 20 and
    // 26, and 20 * 100 + 26 is 2026.
    const int century = twoDigits(text, 0);
    const int year = twoDigits(text, 2);
    const int month = twoDigits(text, 5);
    const int day = twoDigits(text, 8);
    const int hour = twoDigits(text, 11);
    const int minute = twoDigits(text, 14);
    const int second = twoDigits(text, 17);
    // 24:00 and leap seconds are the general parser's to read.
    if (century < 0 || year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return QDateTime();
    // QDate knows the length of the months, so "2026-02-30" is turned away here although its
    // digits are fine.
    const QDate date(century * 100 + year, month, day);
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, QTime(hour, minute, second), Qt::UTC);
}

// For a text with 'T' at place 10. The search for a sign starts at 11, because the dashes of the
// date would otherwise pass for an offset: in "2026-03-01T08:30:00-05:00" the dash at 19 is the
// one found.
bool hasZone(const QString &text)
{
    return text.endsWith(QLatin1Char('Z')) || text.indexOf(QLatin1Char('+'), 11) > 0
           || text.indexOf(QLatin1Char('-'), 11) > 0;
}

// Reading a stamp without a zone as local time instead would move or drop
// entries that fall into a daylight-saving gap, and asks the operating
// system's zone rules for every single stamp.
QDateTime asWritten(const QDateTime &stamp)
{
    // Qt gives a parsed stamp without a zone the local time spec. Its date and time are taken over
    // unchanged under UTC, while a stamp that names UTC or an offset is returned as it is.
    return stamp.timeSpec() == Qt::LocalTime ? QDateTime(stamp.date(), stamp.time(), Qt::UTC) : stamp;
}

} // namespace

std::optional<LoadResult> readContentDirectly(QByteArrayView json, ExportData &data)
{
    data.clear();
    const std::optional<LoadResult> result = ContentReader(json, data).read();
    // A failed or refused reading may have filled some fields already, and none of them may reach
    // the caller.
    if (!result || *result == LoadResult::NewerFormat) {
        data.clear();
    } else if (*result == LoadResult::Damaged) {
        // As the document reader leaves it: the header, read before the
        // period was found wanting, and nothing else.
        ExportData header;
        header.name = data.name;
        header.appVersion = data.appVersion;
        header.created = data.created;
        header.from = data.from;
        header.to = data.to;
        header.language = data.language;
        data = header;
    }
    return result;
}

// Tries the app's own shape first, then ISO 8601 in general, then a date and time with a space
// between them. If none fits, the result is invalid, which the callers test for.
QDateTime stampFromText(const QString &text)
{
    QDateTime stamp = plainStamp(text);
    if (stamp.isValid())
        return stamp;
    // With 'Z' appended the text is parsed as UTC from the start, so "2026-03-01T08:30" keeps
    // 08:30 and the local zone is not consulted. The length is tested before place 10 is read.
    if (text.size() > 10 && text.at(10) == QLatin1Char('T') && !hasZone(text))
        stamp = QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODate);
    else
        stamp = asWritten(QDateTime::fromString(text, Qt::ISODate));
    if (!stamp.isValid())
        stamp = asWritten(QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return stamp;
}

// Used for the period, the days of activities and the days of routines in both readings, so that
// they accept the same dates.
QDate dateFromText(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}
