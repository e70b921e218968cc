#pragma once

#include <QApplication>
#include <QString>

class MainWindow;

// Turns the operating system's requests to open a document into deferred
// calls of MainWindow::openFile.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Not owned: the window lives in main's scope. Set once, right after the
    // window is constructed.
    MainWindow *mainWindow = nullptr;
    // The last document asked for while there was no window yet.
    QString pendingFile;

protected:
    bool event(QEvent *event) override;
};
