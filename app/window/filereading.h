#pragma once

#include <QByteArray>
#include <QString>

enum class FileRead {
    Ok,
    Unreadable, // cannot be opened or read, or is no regular file
    TooLarge,   // holds more than the limit
};

// Why a file is Unreadable, for the message that says so.
enum class FileProblem {
    None,
    Missing,      // no such file
    NotPermitted, // reading it is not allowed
    NotAFile,     // a folder, a pipe or a device
    ReadFailed,   // opened, but reading it failed
};

// Reads a whole regular file of at most `limit` bytes into *content. Nothing
// else is read: a pipe, a device or a directory is refused without waiting
// for it, and whatever a file claims about its size, no more than limit + 1
// bytes are ever taken from it. Where it is Unreadable, *problem says why.
[[nodiscard]] FileRead readWholeFile(const QString &path, qint64 limit, QByteArray *content,
                                     FileProblem *problem = nullptr);

// Which file could not be opened and why, as a message's detail.
[[nodiscard]] QString unreadableDetail(const QString &path, FileProblem problem);
