#pragma once

#include <QAction>
#include <QMainWindow>
#include <QString>

// A menu action of the window by its object name (openAction, closeAction,
// quitAction, findAction, goToDateAction, shortcutsAction, aboutAction),
// whatever the interface's language and the menus' order.
[[nodiscard]] inline QAction *windowAction(const QMainWindow &window, const QString &name)
{
    return window.findChild<QAction *>(name);
}
