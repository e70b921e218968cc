#include "data/inflate.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

QByteArray inflateBounded(const QByteArray &compressed, qint64 limit)
{
    if (compressed.size() < 4)
        return QByteArray();
    const qint64 declared = qFromBigEndian<quint32>(compressed.constData());
    if (declared > limit)
        return QByteArray();

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();

    // The declared size, already within the limit, is the first buffer's
    // size, so an honest file is expanded without a copy. Pages of it that a
    // liar's short stream never fills are never touched; a longer stream
    // grows the output by doubling, up to the limit.
    qint64 capacity = std::clamp<qint64>(declared, 1, limit);
    QByteArray out(capacity, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData() + 4));
    stream.avail_in = uInt(compressed.size() - 4);

    qint64 produced = 0;
    int status = Z_OK;
    for (;;) {
        if (produced == capacity) {
            if (capacity >= limit) {
                // Full at the limit: one more byte would be too much.
                unsigned char probe;
                stream.next_out = &probe;
                stream.avail_out = 1;
                status = inflate(&stream, Z_NO_FLUSH);
                if (status == Z_STREAM_END && stream.avail_out == 1)
                    break;
                status = Z_BUF_ERROR;
                break;
            }
            capacity = std::min(limit, capacity * 2);
            out.resize(capacity);
        }
        const qint64 room = std::min<qint64>(capacity - produced, qint64(1) << 30);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK) // a data error, or input that ends before the stream does
            break;
        if (stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR; // truncated
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return QByteArray();
    out.truncate(produced);
    return out;
}
