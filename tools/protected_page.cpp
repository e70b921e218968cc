// protected-page: makes and checks password-protected HTML pages from the
// command line. It reaches the three operations by name, as any caller of
// them does.

#include "crypto/cryptolibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: protected-page write TITLE CONTENT_FILE PASSWORD FILE_NAME\n"
                           "       protected-page open PAGE_FILE PASSWORD\n"
                           "       protected-page password\n"
                           "'write' prints the path of the page written into the temporary folder; 'open' prints\n"
                           "the content of a page; 'password' prints a new password.\n";
    return 2;
}

bool readText(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << path << "\n";
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The page's texts in the language its tag names, as the viewer's are.
    QTranslator translator;
    if (QLocale().language() == QLocale::German
        && translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")))
        QCoreApplication::installTranslator(&translator);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return usage();
    const QString command = args.at(1);
    CryptoLibrary library;
    QString result;
    bool invoked = false;

    if (command == QLatin1String("write") && args.size() == 6) {
        QString content;
        if (!readText(args.at(3), &content))
            return 1;
        invoked =
            QMetaObject::invokeMethod(&library, "createProtectedFile", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, result), Q_ARG(QString, args.at(2)),
                                      Q_ARG(QString, content), Q_ARG(QString, args.at(4)), Q_ARG(QString, args.at(5)));
    } else if (command == QLatin1String("open") && args.size() == 4) {
        QString page;
        if (!readText(args.at(2), &page))
            return 1;
        invoked =
            QMetaObject::invokeMethod(&library, "openProtectedFile", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, result), Q_ARG(QString, page), Q_ARG(QString, args.at(3)));
    } else if (command == QLatin1String("password") && args.size() == 2) {
        invoked = QMetaObject::invokeMethod(&library, "generatePassword", Qt::DirectConnection,
                                            Q_RETURN_ARG(QString, result));
    } else {
        return usage();
    }

    if (!invoked) {
        QTextStream(stderr) << "the operation is not offered by this build\n";
        return 1;
    }
    if (result.isEmpty()) {
        QTextStream(stderr) << (command == QLatin1String("open") ? "the page could not be opened with this password\n"
                                                                 : "the page could not be written\n");
        return 1;
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << result;
    if (command != QLatin1String("open"))
        out << "\n";
    return 0;
}
