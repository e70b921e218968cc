/*
 * Carries file names between raw bytes and QString, and on Unix finds folder entries whose names
 * do not survive plain UTF-8 decoding. Decoding cuts the bytes into well-formed runs and stray
 * bytes, which become code units offset by 0xDC00; encoding subtracts that offset again. The
 * listing and the Unix program arguments share this decoding, so their names are in the form
 * fileNameBytes() takes.
 */
#include "app/platform/filenames.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {

constexpr char16_t ESCAPED_BYTE = 0xDC00;

// The length of the well-formed UTF-8 sequence at `at`, or 0 where the byte
// there begins none (RFC 3629: no overlong forms, no surrogates, nothing
// above U+10FFFF).
int sequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has a narrower range. ED B3 A9 would spell U+DCE9 itself; refused
        // here, it becomes three escaped bytes instead of passing for one.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end counts as none: the caller escapes its lead alone and looks at
    // the next byte afresh.
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        const unsigned char least = i == 1 ? low : 0x80;
        const unsigned char most = i == 1 ? high : 0xBF;
        if (next < least || next > most)
            return 0;
    }
    return length;
}

bool isEscapedByte(QChar c)
{
    return c.unicode() >= ESCAPED_BYTE + 0x80 && c.unicode() <= ESCAPED_BYTE + 0xFF;
}

} // namespace

QString fileNameFromBytes(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceAt(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
        // ASCII bytes never get here, so the sum lies in U+DC80 to U+DCFF: the bytes 61 E9 62
        // become "a", U+DCE9, "b".
        name += QChar(char16_t(ESCAPED_BYTE + static_cast<unsigned char>(bytes.at(at))));
        runStart = ++at;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, bytes.size() - runStart);
    return name;
}

QByteArray fileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscapedByte(name.at(i)))
            continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += char(name.at(i).unicode() - ESCAPED_BYTE);
        runStart = i + 1;
    }
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

// For display only: the replacement no longer tells which byte stood there, so opening the file
// needs the original name.
QString readableFileName(const QString &name)
{
    QString readable = name;
    for (QChar &c : readable) {
        if (isEscapedByte(c))
            c = QChar::ReplacementCharacter;
    }
    return readable;
}

QList<SkippedEntry> entriesTheToolkitSkips(const QString &folder, bool hidden)
{
    QList<SkippedEntry> skipped;
#ifdef Q_OS_UNIX
    const QByteArray path = fileNameBytes(folder);
    DIR *listing = ::opendir(path.constData());
    // A folder that cannot be opened gives the same empty list as one with nothing skipped.
    if (!listing)
        return skipped;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray bytes(entry->d_name);
        if (!hidden && bytes.startsWith('.'))
            continue;
        const QString name = fileNameFromBytes(bytes);
        // A stray byte decodes to U+FFFD, which encodes as EF BF BD, so its name comes back
        // different and is kept. "." and ".." come back equal and drop out here.
        if (fileNameBytes(QString::fromUtf8(bytes)) == bytes)
            continue; // a name the toolkit lists itself
        struct stat info {
        };
        // stat() follows links: a link to a folder counts as a folder, and one whose target is
        // gone is left out.
        if (::stat((path + '/' + bytes).constData(), &info) != 0)
            continue;
        SkippedEntry found;
        found.name = name;
        found.folder = S_ISDIR(info.st_mode);
        found.size = qint64(info.st_size);
        found.modified = QDateTime::fromSecsSinceEpoch(qint64(info.st_mtime));
        skipped.append(found);
    }
    ::closedir(listing);
#else
    static_cast<void>(folder);
    static_cast<void>(hidden);
#endif
    return skipped;
}

QStringList programArguments(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromBytes(QByteArray(argv[i]));
    return arguments;
#else
    // The system gives the arguments as characters; argv is their lossy copy.
    static_cast<void>(argc);
    static_cast<void>(argv);
    // Needs the application object to exist already.
    return QCoreApplication::arguments();
#endif
}
