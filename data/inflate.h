#pragma once

#include <QByteArray>

// Content larger than this cannot be real (the JSON reader stops well below
// 2 GiB) and is treated as damaged instead of being expanded.
inline constexpr qint64 MAX_CONTENT_SIZE = qint64(1) << 30;

// Expands the toolkit's compressed-buffer layout (a 32-bit big-endian size,
// then a zlib stream) like qUncompress, but refuses, with an empty result,
// any buffer that declares or expands to more than `limit` bytes, without ever
// holding more than that. A damaged or truncated stream also gives an empty
// result.
[[nodiscard]] QByteArray inflateBounded(const QByteArray &compressed, qint64 limit);
