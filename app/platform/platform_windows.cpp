// Windows. Not run here: compiled for the Windows target by the
// portability check (scripts/check-windows).

#include "app/platform/platform.h"

#include <QDir>
#include <QStorageInfo>
#include <QtGlobal>

#include <malloc.h>
#include <stdlib.h>

#include <windows.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Every way this process can end in a crash ends it at once, before Windows
// Error Reporting can take a dump of its memory (which holds the decrypted
// data) and keep it or send it. Excluding the program from reporting
// (WerAddExcludedApplication) would write to the user's registry, and the
// viewer writes nothing.
[[noreturn]] void endWithoutReport()
{
    TerminateProcess(GetCurrentProcess(), 3);
    // TerminateProcess does not return for the calling process.
    for (;;) {
    }
}

// An access violation, a stack overflow, any exception nobody handles.
LONG WINAPI endOnUnhandledException(EXCEPTION_POINTERS *)
{
    endWithoutReport();
}

// abort() (and std::terminate, which calls it) raises SIGABRT first; without
// the runtime's report flag it would otherwise still report the fault.
void endOnAbort(int)
{
    endWithoutReport();
}

// The C runtime's checks of the arguments of its own functions, and a call
// of a pure virtual function: both go straight to Error Reporting otherwise.
void endOnInvalidParameter(const wchar_t *, const wchar_t *, const wchar_t *, unsigned, uintptr_t)
{
    endWithoutReport();
}

void endOnPureCall()
{
    endWithoutReport();
}

// The toolkit's fatal messages end in RaiseFailFastException, which passes
// every handler above and goes to Error Reporting: the process ends here,
// once the message has been printed, before the toolkit gets there.
QtMessageHandler previousHandler = nullptr;

void endOnFatalMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (type == QtFatalMsg)
        endWithoutReport();
}

} // namespace

bool forbidCoreDumps()
{
    // No dialog for a crash or a missing drive, which could leave the
    // process waiting with the data in memory.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(endOnUnhandledException);
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
    std::signal(SIGABRT, endOnAbort);
    _set_invalid_parameter_handler(endOnInvalidParameter);
    _set_purecall_handler(endOnPureCall);
    previousHandler = qInstallMessageHandler(endOnFatalMessage);
    // What still reaches Error Reporting is a fail-fast raised by the system
    // itself (a corrupted heap, a stack buffer overrun), which no process
    // can intercept: its report then holds no heap, where the data is.
    // WerSetFlags is looked up in kernel32, where every Windows the toolkit
    // runs on has it.
    using SetFlags = HRESULT(WINAPI *)(DWORD);
    constexpr DWORD WER_FAULT_REPORTING_FLAG_NOHEAP_VALUE = 1;
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setFlags =
        kernel ? reinterpret_cast<SetFlags>(reinterpret_cast<void *>(GetProcAddress(kernel, "WerSetFlags"))) : nullptr;
    return setFlags && SUCCEEDED(setFlags(WER_FAULT_REPORTING_FLAG_NOHEAP_VALUE));
}

QString pathWhereNothingCanBe()
{
    // The program's own file: a file is no folder, and it is there for as
    // long as the program runs.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return QStringLiteral("NUL");
        if (length < path.size())
            return QString::fromWCharArray(path.data(), int(length));
        path.resize(path.size() * 2);
    }
}

bool attachToParentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    FILE *stream = nullptr;
    return freopen_s(&stream, "CONOUT$", "w", stdout) == 0;
}

bool keepWindowOutOfSavedState(QWidget *)
{
    return true;
}

bool keepOutOfRecentDocuments()
{
    // The file type is NoRecentDocs: Explorer adds none of its files to Recent
    // or the Jump List, and the viewer adds nothing itself.
    return true;
}

bool releaseFreedMemory()
{
    // The C runtime's heap gives its free blocks back to the system heap.
    return _heapmin() == 0;
}

// A drive Windows calls removable (a stick, a card) or a disc.
bool isRemovableMediaRoot(const QString &root)
{
    const UINT kind = GetDriveTypeW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(root).utf16()));
    return kind == DRIVE_REMOVABLE || kind == DRIVE_CDROM;
}

QList<MediaPlace> removableMedia()
{
    QList<MediaPlace> media;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !isRemovableMediaRoot(volume.rootPath()))
            continue;
        const QString drive = QDir::toNativeSeparators(volume.rootPath());
        const QString name = volume.displayName();
        // "STICK (E:\)", as Explorer names a drive.
        media.append({name.isEmpty() || name == volume.rootPath()
                          ? drive
                          : name + QStringLiteral(" (") + drive + QLatin1Char(')'),
                      volume.rootPath()});
    }
    return media;
}
