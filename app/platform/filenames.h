#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// On Unix a file's name is bytes, which the toolkit reads as UTF-8: a name
// with bytes that are not is neither listed nor opened by it. Such a byte is
// carried in a QString as one of the unpaired surrogates U+DC80…U+DCFF (as
// Python's "surrogateescape" does), which no decoded name can hold, and
// turned back into the same byte to open the file. Windows and macOS names
// are always characters and pass unchanged.

[[nodiscard]] QString fileNameFromBytes(const QByteArray &bytes);
[[nodiscard]] QByteArray fileNameBytes(const QString &name);

// The name as a person reads it: each byte that is no character as "�".
[[nodiscard]] QString readableFileName(const QString &name);

// An entry of a folder that the toolkit's listing leaves out.
struct SkippedEntry {
    QString name; // with its bytes carried as above
    bool folder = false;
    qint64 size = 0;
    QDateTime modified;
};

// The entries of a folder whose names are not UTF-8, hidden ones (a name
// beginning with ".") only where asked; none on Windows and macOS.
[[nodiscard]] QList<SkippedEntry> entriesTheToolkitSkips(const QString &folder, bool hidden);

// The program's arguments, a path among them as its bytes name it.
[[nodiscard]] QStringList programArguments(int argc, char **argv);
