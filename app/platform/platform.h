#pragma once

#include <QList>
#include <QString>

class QWidget;

// What the viewer asks of the operating system so that the decrypted data
// it holds never reaches a file: one implementation a platform
// (platform_linux.cpp, platform_windows.cpp, platform_macos.mm). Each step
// reports false where the system did not do it; the viewer runs all the same.

// No core file, crash dump or crash report of the process, and no debugger
// attaching to it, where the system allows a program to refuse them.
[[nodiscard]] bool forbidCoreDumps();

// A path beneath which no file or folder can ever be made, whoever runs the
// program: beneath a device (/dev/null), or beneath the program's own file
// on Windows, which has no such device path.
[[nodiscard]] QString pathWhereNothingCanBe();

// The window is not part of any saved state of the application that the
// system would write and restore at the next start (macOS). True where done,
// and where the system keeps no such state.
[[nodiscard]] bool keepWindowOutOfSavedState(QWidget *window);

// What is printed goes to the console the program was started from: a
// program with windows has none of its own on Windows. True where printing
// reaches one.
bool attachToParentConsole();

// The files the viewer was asked to open are in no list of recent
// documents the system keeps for the program (macOS's Recent Items and the
// Dock's menu, to which the system adds what Finder opens with it). The
// desktop's own record of what was opened through it (Finder's Recents, a
// file's date of last opening) is the desktop's, written before the viewer
// runs: no program can keep it out. True where the program's list is empty.
[[nodiscard]] bool keepOutOfRecentDocuments();

// Gives the memory freed after a file is prepared (the decrypted text, the
// steps of building the tables) back to the system, where the allocator
// keeps it otherwise. True where the system was asked.
bool releaseFreedMemory();

// A removable medium the system has mounted (a USB stick, a card, a disc),
// a place of the open dialog.
struct MediaPlace {
    QString name;
    QString path;
};

// The removable media mounted now, by their names; none where the system
// tells of none.
[[nodiscard]] QList<MediaPlace> removableMedia();

// Which of the mounted volumes' roots are where the desktop mounts removable
// media: /media/<user>/<name> and /run/media/<user>/<name> (udisks), or
// /Volumes/<name> on macOS. Used by removableMedia() there.
[[nodiscard]] bool isRemovableMediaRoot(const QString &root);
