// libFuzzer target: the direct content reader against the toolkit's JSON
// document. Where the direct reader answers, its result and every record
// must be the document's; where it does not, it must leave nothing behind.

#include "data/contentreader.h"
#include "data/exportdata.h"
#include "support/records.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    ExportData direct;
    const std::optional<LoadResult> result = readContentDirectly(json, direct);
    if (!result) {
        if (describe(direct) != describe(ExportData()))
            std::abort();
        return 0;
    }
    ExportData document;
    QByteArray text = json;
    const LoadResult expected = document.readDocument(text);
    if (*result != expected || describe(direct) != describe(document)) {
        std::fprintf(stderr, "direct %d, document %d\n--- direct\n%s\n--- document\n%s\n", int(*result), int(expected),
                     qPrintable(describe(direct)), qPrintable(describe(document)));
        std::abort();
    }
    return 0;
}
