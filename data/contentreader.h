#pragma once

#include "data/exportdata.h"

#include <QByteArrayView>

#include <optional>

// Reads the decrypted content straight from its text into the records,
// without a document tree in between: a long export's tree takes many times
// the memory of its text and much of the time a person waits.
//
// Only the plain shape the app writes is read so: objects with distinct
// keys, whole numbers, well-formed UTF-8 and the usual escapes. For anything
// else (a fraction, an exponent, a key twice, an unusual escape or
// character, an element of an unexpected kind) it gives no answer and leaves
// the data cleared, and the toolkit's reader decides, as for every file
// before. Where it answers, the result and the records are the ones the
// toolkit's reader gives.
[[nodiscard]] std::optional<LoadResult> readContentDirectly(QByteArrayView json, ExportData &data);
