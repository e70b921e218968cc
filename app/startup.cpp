/*
 * Installs the German translations for a German locale only, and picks the file to open; the
 * translators stay the caller's and must outlive their use.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void installCatalogues(const QLocale &locale, QTranslator &program, QTranslator &toolkit, const QString &programFile,
                       const QString &toolkitFile)
{
    if (locale.language() != QLocale::German)
        return;
    if (program.load(programFile))
        QCoreApplication::installTranslator(&program);
    if (toolkit.load(toolkitFile))
        QCoreApplication::installTranslator(&toolkit);
}

QString startupFile(const QString &pendingFile, const QStringList &arguments)
{
    if (!pendingFile.isEmpty())
        return pendingFile;
    // Entry 0 is the program's name, so a list of one gives an empty string.
    return arguments.size() > 1 ? arguments.at(1) : QString();
}
