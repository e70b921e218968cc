/*
 * Settles what must be known or set around the program's start: the interface language, where the
 * toolkit's settings go, what the command line prints and which file opens first. The functions
 * share no state and take their input as arguments, apart from the process-wide settings that
 * keepNothing() changes.
 */
#include "app/window/startup.h"

#include "app/platform/platform.h"
#include "app/window/mainwindow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

void installCatalogues(const QLocale &locale, QTranslator &program, QTranslator &toolkit, const QString &programFile,
                       const QString &toolkitFile, const QString &englishFile)
{
    // Only the language is compared, so de_AT and de_CH take the German branch as de_DE does. In
    // the other branch `toolkit` stays unloaded, and the toolkit shows its built-in English.
    if (locale.language() != QLocale::German) {
        if (program.load(englishFile))
            QCoreApplication::installTranslator(&program);
        return;
    }
    // The translators are installed by pointer, not copied, so the caller has to keep both alive
    // as long as their texts are needed.
    if (program.load(programFile))
        QCoreApplication::installTranslator(&program);
    if (toolkit.load(toolkitFile))
        QCoreApplication::installTranslator(&toolkit);
}

bool keepNothing()
{
#ifndef Q_OS_MACOS
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#endif
    const QString nowhere = pathWhereNothingCanBe();
    // QSettings::setPath has no effect on QSettings objects that already exist, so this has to run
    // before the first one is made.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The native store there is the registry or the preferences, which no
    // path moves.
    return false;
#else
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    return true;
#endif
}

QString commandLineAnswer(const QStringList &arguments)
{
    // Index 0 is the program's own name; value() gives an empty string where there is no argument,
    // which falls through to the empty answer.
    const QString first = arguments.value(1);
    if (first == QLatin1String("--version"))
        return QStringLiteral("Vindoro Viewer %1\n").arg(VIEWER_VERSION);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        return QStringLiteral("Usage: vindoro-viewer [FILE]\n"
                              "Shows a .vindoro export from the Vindoro app: Overview, Timeline, Patterns,\n"
                              "Entries and About me. The password is asked for when the file opens.\n"
                              "Nothing is written, sent or kept: the data is held in memory only and\n"
                              "removed when the file is closed.\n"
                              "  FILE       the export to open\n"
                              "  --help     this text\n"
                              "  --version  the program's name and version\n");
    }
    return QString();
}

QString startupFile(const QString &pendingFile, const QStringList &arguments)
{
    if (!pendingFile.isEmpty())
        return pendingFile;
    // With the arguments "viewer a b" this gives "a"; with "viewer" alone, an empty string.
    return arguments.size() > 1 ? arguments.at(1) : QString();
}
