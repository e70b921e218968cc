#include "app/window/application.h"

#include "app/window/mainwindow.h"

#include <QFileOpenEvent>
#include <QTimer>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

Application::~Application() = default;

bool Application::event(QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);

    const QString path = static_cast<QFileOpenEvent *>(event)->file();
    if (mainWindow) {
        // openFile shows modal dialogs, which must not run inside an event
        // handler; the window as context drops the call if it goes first.
        QTimer::singleShot(0, mainWindow, [this, path] { mainWindow->openFile(path); });
    } else {
        pendingFile = path;
    }
    return true;
}
