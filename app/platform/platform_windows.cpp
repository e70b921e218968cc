// Windows. Not run here: compiled for the Windows target by the
// portability check (scripts/check-windows).

#include "app/platform/platform.h"

#include <QDir>
#include <QStorageInfo>

#include <malloc.h>

#include <windows.h>

#include <cstdio>

namespace {

// A crash ends the process at once, before Windows Error Reporting can take
// a dump of its memory and keep it, or send it.
LONG WINAPI endWithoutReport(EXCEPTION_POINTERS *)
{
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

bool forbidCoreDumps()
{
    // No dialog for a crash or a missing drive, which could leave the
    // process waiting with the data in memory.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(endWithoutReport);
    // Error Reporting's exclusion of the program (WerAddExcludedApplication)
    // is not used: it is kept in the user's registry, and the viewer writes
    // nothing. Without its interface, reporting still asks nobody; looked up
    // in kernel32, where every Windows the toolkit runs on has it.
    using SetFlags = HRESULT(WINAPI *)(DWORD);
    constexpr DWORD WER_FAULT_REPORTING_NO_UI_FLAG = 0x20;
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setFlags =
        kernel ? reinterpret_cast<SetFlags>(reinterpret_cast<void *>(GetProcAddress(kernel, "WerSetFlags"))) : nullptr;
    return setFlags && SUCCEEDED(setFlags(WER_FAULT_REPORTING_NO_UI_FLAG));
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
