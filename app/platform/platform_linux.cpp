// Linux and the other systems of the Unix family but macOS.

#include "app/platform/platform.h"

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/prctl.h>
#endif

bool forbidCoreDumps()
{
    const rlimit none{0, 0};
    bool done = setrlimit(RLIMIT_CORE, &none) == 0;
#if defined(__linux__)
    // Also keeps a core-dump handler that ignores the limit (a pipe in
    // core_pattern) and other processes of the same user out.
    done = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && done;
#endif
    return done;
}

QString pathWhereNothingCanBe()
{
    // A device, which is no folder and never becomes one.
    return QStringLiteral("/dev/null");
}

bool attachToParentConsole()
{
    return true;
}

bool keepWindowOutOfSavedState(QWidget *)
{
    // Desktops here keep no state of a program's windows but their own
    // session, which a program is not part of unless it asks to be.
    return true;
}

bool keepOutOfRecentDocuments()
{
    // The viewer adds nothing to the desktop's recent files: it shows none of
    // the desktop's file choosers, which would.
    return true;
}

bool releaseFreedMemory()
{
#if defined(__GLIBC__)
    // The allocator returns the top of its heap by itself, but not the free
    // pages below the tables that were built on top of them.
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}
