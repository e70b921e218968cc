#pragma once

#include "app/window/mainwindow.h"

#include <QTest>

// Waits for the pages the window fills once the Overview is on the screen
// (Patterns, About me, the Entries tables), as a person who turns to them
// would see them.
[[nodiscard]] inline bool pagesPrepared(const MainWindow &window, int timeoutMs = 30000)
{
    return QTest::qWaitFor([&window] { return window.pagesReady(); }, timeoutMs);
}
