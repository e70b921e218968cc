// protected-page: makes and checks password-protected HTML pages from the
// command line. It reaches the three operations by name, as any caller of
// them does.

#include "crypto/cryptolibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace {

// Shared by --help, which sends it to stdout, and usage(), which sends it to stderr. The text is
// looked up at each call, so it comes out translated only once main has installed the translator.
QString usageText()
{
    return QCoreApplication::translate(
        "ProtectedPageTool", "usage: protected-page write TITLE CONTENT_FILE PASSWORD FILE_NAME\n"
                             "       protected-page open PAGE_FILE PASSWORD\n"
                             "       protected-page password\n"
                             "       protected-page --help | --version\n"
                             "'write' prints the path of the page written into the temporary folder; 'open' prints\n"
                             "the content of a page; 'password' prints a new password.\n");
}

// Status 2 marks a command line that could not be understood; fail() gives 1 for an operation that
// was understood but did not succeed.
int usage()
{
    QTextStream(stderr) << usageText();
    return 2;
}

// Returns the exit status so that main can report and leave in one statement; readText uses it for
// the message alone.
int fail(const QString &message)
{
    QTextStream(stderr) << message << "\n";
    return 1;
}

// Prints its own message on failure and leaves *content untouched, so the caller only has to
// return 1. Bytes that are not valid UTF-8 do not count as a failure: they are decoded to
// replacement characters.
bool readText(const QString &path, QString *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QCoreApplication::translate("ProtectedPageTool", "cannot read %1").arg(path));
        return false;
    }
    *content = QString::fromUtf8(file.readAll());
    return true;
}

// Whether the page holds a payload the tool can read at all, to tell a page
// that is not one of the tool's (or is cut short) from a wrong password.
bool hasReadablePayload(const QString &page)
{
    const QStringView payload = CryptoLibrary::pagePayload(page);
    // Only the outer shape is tested: a JSON array or text cut off before its closing brace is
    // refused, while the object's fields go unchecked here.
    return !payload.isNull() && QJsonDocument::fromJson(payload.toUtf8()).isObject();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The page's texts and the tool's own in the language its tag names, as
    // the viewer's are.
    QTranslator translator;
    // If the locale is not German or the file does not load, nothing is installed and the English
    // source texts are used.
    if (QLocale().language() == QLocale::German
        && translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")))
        QCoreApplication::installTranslator(&translator);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return usage();
    const QString command = args.at(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        QTextStream(stdout) << usageText();
        return 0;
    }
    if (command == QLatin1String("--version")) {
        QTextStream(stdout) << "protected-page " << TOOL_VERSION << "\n";
        return 0;
    }
    CryptoLibrary library;
    QString result;
    bool invoked = false;

    // The count includes the program name and the command, so four operands make 6. A wrong count
    // matches no branch and ends in usage().
    if (command == QLatin1String("write") && args.size() == 6) {
        if (args.at(4).isEmpty())
            return fail(QCoreApplication::translate("ProtectedPageTool",
                                                    "the password is empty: a page needs a password to open it with"));
        const QString name = args.at(5);
        // Both dots name directories, so no file could be created under them.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return fail(QCoreApplication::translate("ProtectedPageTool", "\"%1\" cannot be a file name").arg(name));
        QString content;
        if (!readText(args.at(3), &content))
            return 1;
        // The method is found at run time by its name and argument types, so renaming it or
        // changing its signature still compiles but makes this return false. The direct connection
        // runs it before returning, which is what lets result be filled.
        invoked = QMetaObject::invokeMethod(&library, "createProtectedFile", Qt::DirectConnection,
                                            Q_RETURN_ARG(QString, result), Q_ARG(QString, args.at(2)),
                                            Q_ARG(QString, content), Q_ARG(QString, args.at(4)), Q_ARG(QString, name));
    } else if (command == QLatin1String("open") && args.size() == 4) {
        QString page;
        if (!readText(args.at(2), &page))
            return 1;
        // Has to come before the call, since an empty result from there is reported as a wrong
        // password.
        if (!hasReadablePayload(page))
            return fail(
                QCoreApplication::translate("ProtectedPageTool", "%1 is not a protected page, or not a whole one")
                    .arg(args.at(2)));
        invoked =
            QMetaObject::invokeMethod(&library, "openProtectedFile", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, result), Q_ARG(QString, page), Q_ARG(QString, args.at(3)));
    } else if (command == QLatin1String("password") && args.size() == 2) {
        invoked = QMetaObject::invokeMethod(&library, "generatePassword", Qt::DirectConnection,
                                            Q_RETURN_ARG(QString, result));
    } else {
        return usage();
    }

    // Tested before result, because a call that never took place leaves result empty too and would
    // be reported as a wrong password or a full folder.
    if (!invoked)
        return fail(QCoreApplication::translate("ProtectedPageTool", "the operation is not offered by this build"));
    if (result.isEmpty()) {
        return fail(
            command == QLatin1String("open")
                ? QCoreApplication::translate("ProtectedPageTool", "the page could not be opened with this password")
                : QCoreApplication::translate(
                    "ProtectedPageTool",
                    "the page could not be written into the temporary folder (is it writable, and is "
                    "there room?)"));
    }
    QTextStream out(stdout);
    // Matches the decoding in readText, so text goes in and comes out in the same encoding
    // whatever the locale.
    out.setEncoding(QStringConverter::Utf8);
    out << result;
    // A page's content is printed exactly as it was returned, so redirecting it to a file adds no
    // stray newline; a path or password gets one to end its line.
    if (command != QLatin1String("open"))
        out << "\n";
    return 0;
}
