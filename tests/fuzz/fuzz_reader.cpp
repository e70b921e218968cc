// libFuzzer target: the direct content reader against the toolkit's JSON
// document. Where the direct reader answers, its result and every record
// must be the document's; where it does not, it must leave nothing behind.
// Each input is tried as it is and in two variants that the readers once
// read differently: a byte order mark after every escape, and the hyphens of
// every day written with other punctuation.

#include "data/contentreader.h"
#include "data/exportdata.h"
#include "support/records.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void compareReaders(const QByteArray &json)
{
    ExportData direct;
    const std::optional<LoadResult> result = readContentDirectly(json, direct);
    if (!result) {
        if (describe(direct) != describe(ExportData()))
            std::abort();
        return;
    }
    ExportData document;
    QByteArray text = json;
    const LoadResult expected = document.readDocument(text);
    if (*result != expected || describe(direct) != describe(document)) {
        std::fprintf(stderr, "direct %d, document %d\n--- direct\n%s\n--- document\n%s\n", int(*result), int(expected),
                     qPrintable(describe(direct)), qPrintable(describe(document)));
        std::abort();
    }
}

// A byte order mark right after each simple escape (\n, \", \\ …).
QByteArray bomsAfterEscapes(const QByteArray &json)
{
    QByteArray out;
    out.reserve(json.size() * 2);
    for (qsizetype i = 0; i < json.size(); ++i) {
        out += json.at(i);
        if (json.at(i) == '\\' && i + 1 < json.size() && json.at(i + 1) != 'u') {
            out += json.at(++i);
            out += "\xef\xbb\xbf";
        }
    }
    return out;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Every "dddd-dd-dd" with its hyphens as the given separator (an en dash, a
// middle dot, a slash).
QByteArray daysSeparatedBy(const QByteArray &json, const QByteArray &separator)
{
    QByteArray out;
    out.reserve(json.size() * 2);
    for (qsizetype i = 0; i < json.size(); ++i) {
        const bool day = i + 10 <= json.size() && isDigit(json.at(i)) && isDigit(json.at(i + 3))
                         && json.at(i + 4) == '-' && isDigit(json.at(i + 5)) && isDigit(json.at(i + 6))
                         && json.at(i + 7) == '-' && isDigit(json.at(i + 8)) && isDigit(json.at(i + 9));
        if (!day) {
            out += json.at(i);
            continue;
        }
        out += json.mid(i, 4) + separator + json.mid(i + 5, 2) + separator + json.mid(i + 8, 2);
        i += 9;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    compareReaders(json);
    if (json.contains('\\'))
        compareReaders(bomsAfterEscapes(json));
    if (json.contains('-')) {
        static const QByteArray separators[] = {"\xe2\x80\x93", "\xc2\xb7", "/"};
        compareReaders(daysSeparatedBy(json, separators[size % 3]));
    }
    return 0;
}
