/*
 * Reads a regular file into memory under a byte limit and words the reason when that fails.
 * readWholeFile opens and checks the file, then hands readBounded a small read function, so the
 * Unix and the other branch share one loop. The reported size serves to refuse early and to size
 * the first buffer; the bytes that arrive decide. The caller's content is cleared first and filled
 * only on Ok.
 */
#include "app/window/filereading.h"

#include "app/platform/filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

// Grows the buffer as the bytes arrive, so a file that is longer than it
// said costs memory only for what it really delivers, up to limit + 1.
template <typename ReadFunction>
FileRead readBounded(qint64 expected, qint64 limit, QByteArray *content, ReadFunction readSome)
{
    // The extra byte lets a file of the expected size end without growing the buffer: for 100
    // bytes it holds 101, the first read may bring 100 and the next 0. At least one byte is
    // needed, because a read into no room returns 0 and would pass for the end.
    QByteArray buffer(std::clamp<qint64>(expected + 1, 1, limit + 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == buffer.size()) {
            if (total > limit)
                return FileRead::TooLarge;
            // Here the total is within the limit, so the buffer does grow: with a limit of 1000,
            // from 101 to 202, 404, 808 and then 1001.
            buffer.resize(std::min<qint64>(2 * buffer.size(), limit + 1));
        }
        const qint64 got = readSome(buffer.data() + total, buffer.size() - total);
        if (got < 0)
            return FileRead::Unreadable;
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit)
        return FileRead::TooLarge;
    buffer.truncate(total);
    *content = std::move(buffer);
    return FileRead::Ok;
}

} // namespace

FileRead readWholeFile(const QString &path, qint64 limit, QByteArray *content, FileProblem *problem)
{
    // Takes the reason when the caller passes no problem, so the code below can set it without
    // asking.
    FileProblem ignored = FileProblem::None;
    FileProblem &why = problem ? *problem : ignored;
    why = FileProblem::None;
    content->clear();
#ifdef Q_OS_UNIX
    // Not blocking: opening a named pipe would otherwise wait for a writer.
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is no folder, so no such file can exist either.
        why = errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing
              : errno == EACCES || errno == EPERM ? FileProblem::NotPermitted
                                                  : FileProblem::ReadFailed;
        return FileRead::Unreadable;
    }
    struct stat info {
    };
    FileRead result = FileRead::Unreadable;
    // Assumed until fstat shows a regular file. Asking the open descriptor rather than the path
    // means that the file checked is the file read.
    why = FileProblem::NotAFile;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        why = FileProblem::None;
        if (info.st_size > limit) {
            result = FileRead::TooLarge;
        } else {
            result = readBounded(info.st_size, limit, content, [fd](char *data, qint64 room) -> qint64 {
                for (;;) {
                    const ssize_t got = ::read(fd, data, size_t(room));
                    // A signal can interrupt a read before any byte has come; that is tried again,
                    // not reported as a failure.
                    if (got >= 0 || errno != EINTR)
                        return got;
                }
            });
            if (result == FileRead::Unreadable)
                why = FileProblem::ReadFailed;
        }
    }
    ::close(fd);
    return result;
#else
    const QFileInfo info(path);
    if (!info.isFile()) {
        // Something that exists but is no file is told apart from a path that leads nowhere.
        why = info.exists() ? FileProblem::NotAFile : FileProblem::Missing;
        return FileRead::Unreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.error() == QFileDevice::PermissionsError ? FileProblem::NotPermitted : FileProblem::ReadFailed;
        return FileRead::Unreadable;
    }
    if (file.size() > limit)
        return FileRead::TooLarge;
    const FileRead result =
        readBounded(file.size(), limit, content, [&file](char *data, qint64 room) { return file.read(data, room); });
    if (result == FileRead::Unreadable)
        why = FileProblem::ReadFailed;
    return result;
#endif
}

// Which file could not be opened, and why, the path as the system writes it.
QString unreadableDetail(const QString &path, FileProblem problem)
{
    QString why;
    switch (problem) {
    case FileProblem::Missing:
        why = QCoreApplication::translate("MainWindow", "There is no such file.");
        break;
    case FileProblem::NotPermitted:
        why = QCoreApplication::translate("MainWindow", "Reading it is not permitted.");
        break;
    case FileProblem::NotAFile:
        why = QCoreApplication::translate("MainWindow", "It is a folder or a device, not a file.");
        break;
    // Shares the general text, so the message has a reason even when none was recorded.
    case FileProblem::None:
    case FileProblem::ReadFailed:
        why = QCoreApplication::translate("MainWindow", "Reading it failed.");
        break;
    }
    return readableFileName(QDir::toNativeSeparators(path)) + QLatin1Char('\n') + why;
}
