#pragma once

#include <QByteArray>
#include <QString>

enum class FileRead {
    Ok,
    Unreadable, // cannot be opened or read, or is no regular file
    TooLarge,   // holds more than the limit
};

// Reads a whole regular file of at most `limit` bytes into *content. Nothing
// else is read: a pipe, a device or a directory is refused without waiting
// for it, and whatever a file claims about its size, no more than limit + 1
// bytes are ever taken from it.
[[nodiscard]] FileRead readWholeFile(const QString &path, qint64 limit, QByteArray *content);
