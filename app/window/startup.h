#pragma once

#include <QString>
#include <QStringList>

class QLocale;
class QTranslator;

inline const QString PROGRAM_CATALOGUE = QStringLiteral(":/viewer/translations/viewer_de.qm");
inline const QString TOOLKIT_CATALOGUE = QStringLiteral(":/viewer/translations/qtbase_de.qm");
inline const QString ENGLISH_CATALOGUE = QStringLiteral(":/viewer/translations/viewer_en.qm");

// Loads and installs both German catalogues when the locale's language is
// German, whatever its country; a catalogue that fails to load is skipped and
// the other one is still tried. Every other language gets the program's
// English texts, with the English catalogue for their plural forms ("1 mood",
// "3 moods") in `program`.
void installCatalogues(const QLocale &locale, QTranslator &program, QTranslator &toolkit,
                       const QString &programFile = PROGRAM_CATALOGUE, const QString &toolkitFile = TOOLKIT_CATALOGUE,
                       const QString &englishFile = ENGLISH_CATALOGUE);

// Keeps the toolkit from writing on the viewer's behalf, before any dialog
// exists. Its dialogs keep what they showed (the file dialog its folders,
// the colour dialog its colours) in the user's settings: those are read from
// and written to a place where no file can ever be, so reading finds nothing
// and writing fails before any file is touched. The desktop's own file
// chooser (GTK's, made as soon as the toolkit's dialog is) adds the chosen
// file to the desktop's list of recent files and makes folders of its own:
// the toolkit's dialogs are used instead, except on macOS.
// True where every store of settings is moved so. False on Windows and
// macOS, whose native store (the registry, the preferences) cannot be moved:
// there nothing is kept because the viewer shows none of the toolkit's
// dialogs that keep settings (its open dialog is its own).
[[nodiscard]] bool keepNothing();

// What "--help" and "--version" print, or nothing for every other first
// argument, which is the file to open.
[[nodiscard]] QString commandLineAnswer(const QStringList &arguments);

// The file to open at start: a document the operating system asked for wins
// over the first command-line argument; later arguments are ignored.
[[nodiscard]] QString startupFile(const QString &pendingFile, const QStringList &arguments);
