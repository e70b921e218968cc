#pragma once

#include <QByteArrayView>
#include <QString>

// The tokens of the content's JSON text, read strictly in the plain shape the
// app writes: objects of distinct keys, whole numbers of at most 18 digits,
// well-formed UTF-8 without non-characters, the usual escapes and escaped
// surrogates in pairs. Any step outside that shape ends the reading (unsure()
// is false from then on), and every caller stops at once: the toolkit's
// reader decides such a content.
class JsonTokenizer
{
public:
    // Deeper than the content ever nests; the toolkit's reader decides beyond.
    static constexpr int MAX_DEPTH = 64;

    // A string's text between its quotes, and what decoding it needs.
    struct RawText {
        QByteArrayView bytes;
        bool ascii = true;
        bool escaped = false;
    };

    explicit JsonTokenizer(QByteArrayView json)
        : p(json.data())
        , end(json.data() + json.size())
    {
    }

    bool sure = true;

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
            if (!each(key.bytes))
                return false;
            space();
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
    bool skip(int depth);
    // A text value; any other value reads as the empty text.
    bool text(QString *out);
    // A whole number within int; another number, or any other value, reads
    // as 0 (a fraction or an exponent is left to the toolkit).
    bool integer(int *out);
    bool boolean(bool *out);

private:
    bool literal(const char *word);
    bool number(qint64 *out);
    bool string(RawText *out);
    bool escape();
    bool hex4(char32_t *out);
    bool utf8();
    static QString decoded(const RawText &raw);

    const char *p;
    const char *end;
};
