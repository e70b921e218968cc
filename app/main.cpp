#include "app/config.h"
#include "app/platform/filenames.h"
#include "app/platform/platform.h"
#include "app/window/application.h"
#include "app/window/mainwindow.h"
#include "app/window/startup.h"

#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char **argv)
{
    // First of all: from now on the process may hold decrypted data. Where
    // the system refuses, the viewer still runs; it logs nothing.
    static_cast<void>(forbidCoreDumps());
    {
        // Answered without a window, before any display is needed.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const QString answer = commandLineAnswer(arguments);
        if (!answer.isEmpty()) {
            static_cast<void>(attachToParentConsole());
            std::fputs(answer.toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    static_cast<void>(keepNothing());
    Application app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VIEWER_DESKTOP_ID));
    QCoreApplication::setApplicationName(QStringLiteral("Vindoro Viewer"));
    QCoreApplication::setOrganizationName(QStringLiteral(VIEWER_ORGANIZATION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/viewer/icon.png")));

    // Installed before the window exists, so everything it builds is translated.
    QTranslator programTranslator;
    QTranslator toolkitTranslator;
    installCatalogues(QLocale::system(), programTranslator, toolkitTranslator);

    MainWindow window;
    app.mainWindow = &window;
    window.show();
    static_cast<void>(keepWindowOutOfSavedState(&window));

    const QString path = startupFile(app.pendingFile, programArguments(argc, argv));
    if (!path.isEmpty())
        QTimer::singleShot(0, &window, [&window, path] { window.openFile(path); });

    return QCoreApplication::exec();
}
