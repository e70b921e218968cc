// macOS. Not built here (no macOS machine): planned and written, checked by
// the macOS build of the CI workflow.

#include "app/platform/platform.h"

#include <malloc/malloc.h>

#include <QWidget>

#import <AppKit/AppKit.h>

#include <csignal>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The crash reporter writes its report (with the crashed thread's memory
// around it) when the process dies of a signal: a process that ends itself
// on the signal dies of nothing. abort(), where the toolkit's fatal messages
// end, raises SIGABRT.
void endWithoutReport(int)
{
    _exit(3);
}

// Where the handler runs when the main thread's own stack is used up.
alignas(16) char signalStack[65536];

} // namespace

bool forbidCoreDumps()
{
    const rlimit none{0, 0};
    bool done = setrlimit(RLIMIT_CORE, &none) == 0;
    // No debugger (and no crash reporter's dump through one) attaches.
    done = ptrace(PT_DENY_ATTACH, 0, nullptr, 0) == 0 && done;
    stack_t alternate = {};
    alternate.ss_sp = signalStack;
    alternate.ss_size = sizeof signalStack;
    done = sigaltstack(&alternate, nullptr) == 0 && done;
    struct sigaction ending = {};
    ending.sa_handler = endWithoutReport;
    sigemptyset(&ending.sa_mask);
    // On the signal stack: a stack overflow is a SIGSEGV too.
    ending.sa_flags = SA_ONSTACK;
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS})
        done = sigaction(signal, &ending, nullptr) == 0 && done;
    // The application's windows are not saved for the next start: in the
    // defaults' registration domain, which lives in memory and is never
    // written, unlike the application's own defaults.
    [[NSUserDefaults standardUserDefaults] registerDefaults:@{
        @"NSQuitAlwaysKeepsWindows" : @NO,
        @"ApplePersistenceIgnoreState" : @YES,
        // The program's list of recent documents holds none.
        @"NSRecentDocumentsLimit" : @0,
    }];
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

bool keepWindowOutOfSavedState(QWidget *window)
{
    auto *view = reinterpret_cast<NSView *>(window->winId());
    if (!view || !view.window)
        return false;
    view.window.restorable = NO;
    return true;
}

bool keepOutOfRecentDocuments()
{
    NSDocumentController *documents = [NSDocumentController sharedDocumentController];
    [documents clearRecentDocuments:nil];
    return documents.recentDocumentURLs.count == 0;
}

bool releaseFreedMemory()
{
    // The system's allocator returns free pages of its own accord.
    malloc_zone_pressure_relief(nullptr, 0);
    return true;
}
