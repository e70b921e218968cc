// libFuzzer target: the whole-file loader on any bytes, with the password of
// the seed export, so mutations of a valid file get past the envelope's checks.

#include "data/exportdata.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ExportData exportData;
    const LoadResult result = exportData.load(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                                              QStringLiteral("pass word ß"));
    if (result == LoadResult::Ok && (!exportData.from.isValid() || exportData.to < exportData.from))
        __builtin_trap();
    return 0;
}
