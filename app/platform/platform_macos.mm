// macOS. Not built here (no macOS machine): planned and written, checked by
// the macOS build of the CI workflow.

#include "app/platform/platform.h"

#include <malloc/malloc.h>

#include <QWidget>

#import <AppKit/AppKit.h>

#include <sys/ptrace.h>
#include <sys/resource.h>

bool forbidCoreDumps()
{
    const rlimit none{0, 0};
    bool done = setrlimit(RLIMIT_CORE, &none) == 0;
    // No debugger (and no crash reporter's dump through one) attaches.
    done = ptrace(PT_DENY_ATTACH, 0, nullptr, 0) == 0 && done;
    // The application's windows are not saved for the next start: in the
    // defaults' registration domain, which lives in memory and is never
    // written, unlike the application's own defaults.
    [[NSUserDefaults standardUserDefaults] registerDefaults:@{
        @"NSQuitAlwaysKeepsWindows" : @NO,
        @"ApplePersistenceIgnoreState" : @YES,
    }];
    return done;
}

bool attachToParentConsole()
{
    return true;
}

bool keepWindowOutOfSavedState(QWidget *window)
{
    auto *view = reinterpret_cast<NSView *>(window->winId());
    if (!view || !view.window)
        return false;
    view.window.restorable = NO;
    return true;
}

bool releaseFreedMemory()
{
    // The system's allocator returns free pages of its own accord.
    malloc_zone_pressure_relief(nullptr, 0);
    return true;
}
