// The password-protected HTML page and the password generator. The page's
// markup and its in-browser opener are the template resource; this side fills
// in its texts and the envelope, and reads the envelope back.

#include "crypto/cryptolibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <iterator>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QString &passwordAlphabet()
{
    // No i, l, o, 0 or 1: nothing that reads like another character when
    // spoken or handwritten.
    static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    return alphabet;
}

// Gives the file at path the name target, replacing what is there under
// that name (a link itself, not the file it points to).
bool replaceWith(const QString &path, const QString &target)
{
    if (QFileInfo(target).isDir())
        return false;
#ifdef Q_OS_WIN
    // The C library's rename does not replace on Windows; the system's move
    // does, in one step, with the same flags as the toolkit's own safe save.
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    return std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0;
#endif
}

// The page must carry a valid language tag: the C and POSIX locales, which
// name no language, give English, the language of the program's own texts.
QString pageLanguage()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QStringLiteral("en");
    const QString name = locale.name();
    return name.size() > 2 ? name.left(2) : name;
}

const QRegularExpression &placeholderExpression()
{
    static const QRegularExpression expression(QStringLiteral("\\{\\{([A-Z]+)\\}\\}"));
    return expression;
}

} // namespace

QString CryptoLibrary::generatePassword() const
{
    const QString &alphabet = passwordAlphabet();
    QRandomGenerator *random = QRandomGenerator::system();
    QString password;
    password.reserve(14);
    for (int group = 0; group < 3; ++group) {
        if (group > 0)
            password += QLatin1Char('-');
        for (int i = 0; i < 4; ++i) {
            // Rejecting 31 keeps every one of the 31 characters equally likely.
            quint64 index = 0;
            do {
                index = random->generate64() & 0x1f;
            } while (index == 31);
            password += alphabet.at(int(index));
        }
    }
    return password;
}

QString CryptoLibrary::protectedPage(const QString &title, const QString &content, const QString &password,
                                     int iterations)
{
    QFile templateFile(QStringLiteral(":/system/share/viewer.html"));
    if (!templateFile.open(QIODevice::ReadOnly))
        return QString();
    return protectedPageFrom(QString::fromUtf8(templateFile.readAll()), title, content, password, iterations);
}

QString CryptoLibrary::protectedPageFrom(QString page, const QString &title, const QString &content,
                                         const QString &password, int iterations)
{
    // The inline script is allowed by the hash of its LF form: a template
    // checked out with CRLF line ends (Git for Windows' default) would
    // otherwise make a page that blocks its own script.
    page.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QJsonObject envelope = encryptWithIterations(content.toUtf8(), password, iterations);

    // Every placeholder of the template is replaced in one pass over the
    // template alone, so that a text inserted for one (a title that reads
    // "{{PAYLOAD}}", say) is never taken for another.
    const QString escapedTitle = title.toHtmlEscaped();
    const std::pair<const char *, QString> replacements[] = {
        {"{{LANG}}", pageLanguage()},
        {"{{TITLE}}", escapedTitle},
        {"{{HEADLINE}}", escapedTitle},
        {"{{INTRO}}", tr("This file is protected with a password. You should have received the password separately, "
                         "for example in person or by text message.")
                          .toHtmlEscaped()},
        {"{{PASSWORD}}", tr("Password").toHtmlEscaped()},
        {"{{OPEN}}", tr("Open").toHtmlEscaped()},
        {"{{WORKING}}", tr("Opening ...").toHtmlEscaped()},
        {"{{WRONG}}", tr("The password is not correct or the file is damaged.").toHtmlEscaped()},
        {"{{UNSUPPORTED}}", tr("This browser cannot open the file. Please use a current browser such as Firefox, "
                               "Chrome, Edge or Safari on a computer or an Android device.")
                                .toHtmlEscaped()},
        {"{{INSECURE}}", tr("This page was opened over a connection that is not secure, where browsers do not let it "
                            "decrypt. Save the file and open it from your device, or open it over https.")
                             .toHtmlEscaped()},
        {"{{NOFRAME}}",
         tr("This preview cannot show the content. Save the file and open it from your device.").toHtmlEscaped()},
        {"{{NOSCRIPT}}", tr("Please allow JavaScript to open this file. Nothing is sent anywhere, everything stays on "
                            "your device.")
                             .toHtmlEscaped()},
        {"{{PRIVACY}}", tr("The file is opened on your device only. Nothing is uploaded.").toHtmlEscaped()},
        {"{{FOOTER}}", tr("Created with Vindoro - shared by the person themselves, not a diagnosis.").toHtmlEscaped()},
        {"{{PRINT}}", tr("Print").toHtmlEscaped()},
        {"{{SHOWN}}", tr("The content is shown below.").toHtmlEscaped()},
        //: The name of a table's box in the protected page, which a screen reader says where it is a Tab stop.
        {"{{WIDETABLE}}", tr("Table, scrolls sideways").toHtmlEscaped()},
        {"{{PAYLOAD}}", QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))},
    };
    QString filled;
    filled.reserve(page.size() + replacements[std::size(replacements) - 1].second.size());
    qsizetype done = 0;
    QRegularExpressionMatchIterator found = placeholderExpression().globalMatch(page);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        const auto known = std::find_if(std::begin(replacements), std::end(replacements), [&](const auto &entry) {
            return match.capturedView(0) == QLatin1String(entry.first);
        });
        if (known == std::end(replacements))
            continue;
        filled += QStringView(page).mid(done, match.capturedStart(0) - done);
        filled += known->second;
        done = match.capturedEnd(0);
    }
    filled += QStringView(page).mid(done);
    return filled;
}

QString CryptoLibrary::createProtectedFile(const QString &title, const QString &content, const QString &password,
                                           const QString &fileName) const
{
    if (password.isEmpty())
        return QString();
    const QString page = protectedPage(title, content, password, ITERATIONS);
    if (page.isEmpty())
        return QString();

    // The system's temporary folder as it is: one that is missing is not made
    // (newer toolkits name it all the same), nor any folder above it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    // Only ASCII letters, digits, "_", "-", "." and space survive, so the name
    // can neither leave the folder nor surprise a file system.
    static const QRegularExpression unsafe(QStringLiteral("[^\\w\\-. ]"));
    QString safeName = fileName;
    safeName.replace(unsafe, QStringLiteral("_"));

    // The page goes into a new file of its own beside the one asked for
    // (made exclusively, under a random name, so nothing planted in a shared
    // folder is opened), which then takes the asked-for name in one step: a
    // file or a link already under that name is replaced, never written
    // through, and a write that fails (a full disk) leaves nothing behind.
    const QString target = QDir(folder).filePath(safeName);
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return QString();
    const QByteArray bytes = page.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return QString();
    file.close();
    if (file.error() != QFileDevice::NoError || !replaceWith(file.fileName(), target))
        return QString();
    file.setAutoRemove(false);
    return QFileInfo(target).absoluteFilePath();
}

// The payload element's text: from its opening tag to the first closing tag
// after it, found by plain searches. (A pattern with a lazy repetition gave
// up on pages of more than about ten million characters, at the matcher's
// limit, and such a page then read as one with the wrong password.)
QStringView CryptoLibrary::pagePayload(const QString &page)
{
    static const QString opening = QStringLiteral("<script type=\"application/json\" id=\"payload\">");
    static const QString closing = QStringLiteral("</script>");
    const qsizetype start = page.indexOf(opening);
    if (start < 0)
        return {};
    const qsizetype from = start + opening.size();
    const qsizetype end = page.indexOf(closing, from);
    if (end < 0)
        return {};
    return QStringView(page).mid(from, end - from);
}

QString CryptoLibrary::openProtectedFile(const QString &fileContent, const QString &password) const
{
    const QStringView payload = pagePayload(fileContent);
    if (payload.isNull())
        return QString();
    const QJsonObject envelope = QJsonDocument::fromJson(payload.trimmed().toUtf8()).object();
    bool ok = false;
    const QByteArray plaintext = decrypt(envelope, password, &ok);
    if (!ok)
        return QString();
    return QString::fromUtf8(plaintext);
}
