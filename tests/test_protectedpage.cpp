// The password generator and the protected HTML page: its texts, the file it
// writes and reading it back. Pages are built at the minimum iteration count
// except where createProtectedFile itself is under test.

#include "crypto/cryptolibrary.h"
#include "support/fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <QTranslator>
#include <optional>

#include <cmath>

namespace {

// The 31 characters a generated password may hold besides its hyphens: 23 letters without i, l and
// o, and the digits 2 to 9. The size enters the uniformity test as well, where 31 categories give
// the 30 degrees of freedom, so a change here moves that test's limit too.
const QString ALPHABET = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
// Shared by the helpers and by the tests that open what they made. The wrong-password cases use
// amber-kite-45, so they differ from it in the last character alone.
const QString PASSWORD = QStringLiteral("amber-kite-44");

// Reads without text mode, so CR LF pairs reach the caller unchanged. A file that can't be opened
// ends the whole test program through qFatal: QVERIFY returns from its function without a value
// and so can't be used in a helper that returns a string.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

QString fixture(const char *name)
{
    return QString::fromUtf8(readFixture(QLatin1String(name)));
}

// Encrypts with the shared password at the lowest iteration count, which keeps the data rows that
// each build a page quick.
QString minimumPage(const QString &title, const QString &content)
{
    return CryptoLibrary::protectedPage(title, content, PASSWORD, CryptoLibrary::MIN_ITERATIONS);
}

// Calls through the meta-object, by name, so the test also fails if the method stops being
// invokable or returns another type. The direct connection runs the call at once in this thread;
// the result is filled in when invokeMethod returns.
QString generatedByName()
{
    CryptoLibrary library;
    QString password;
    if (!QMetaObject::invokeMethod(&library, "generatePassword", Qt::DirectConnection, Q_RETURN_ARG(QString, password)))
        qFatal("generatePassword is not invokable");
    return password;
}

// Returns the decrypted content, or an empty string where opening fails. QCOMPARE takes a null and
// an empty QString as equal, so the failure cases compare with QString(); for the same reason a
// page with empty content could not be told from a failure here.
QString openedByName(const QString &page, const QString &password)
{
    CryptoLibrary library;
    QString content;
    if (!QMetaObject::invokeMethod(&library, "openProtectedFile", Qt::DirectConnection, Q_RETURN_ARG(QString, content),
                                   Q_ARG(QString, page), Q_ARG(QString, password)))
        qFatal("openProtectedFile is not invokable");
    return content;
}

// Runs the whole creation, key derivation at the full iteration count included, and returns the
// path of the written file or an empty string. The file goes to the temporary folder, so a caller
// sets up a TemporaryFolder first.
QString createdByName(const QString &title, const QString &content, const QString &password, const QString &fileName)
{
    CryptoLibrary library;
    QString path;
    if (!QMetaObject::invokeMethod(&library, "createProtectedFile", Qt::DirectConnection, Q_RETURN_ARG(QString, path),
                                   Q_ARG(QString, title), Q_ARG(QString, content), Q_ARG(QString, password),
                                   Q_ARG(QString, fileName)))
        qFatal("createProtectedFile is not invokable");
    return path;
}

// The temporary folder follows TMPDIR, on Windows TMP and TEMP; each test
// that writes gets its own.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QString &path)
    {
        for (const char *name : NAMES) {
            // An unset variable is kept as nullopt, apart from one set to an empty value, so that
            // the destructor can put back either state. The old value has to be read before the
            // next line overwrites it.
            previous.append(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
            qputenv(name, QFile::encodeName(path));
        }
    }
    // Runs on an early return from a failed check as well, so a failing test doesn't leave its
    // folder in the environment for the tests after it.
    ~TemporaryFolder()
    {
        for (int i = 0; i < int(std::size(NAMES)); ++i) {
            if (previous.at(i))
                qputenv(NAMES[i], *previous.at(i));
            else
                qunsetenv(NAMES[i]);
        }
    }
    // A copy would restore the variables a second time, possibly after another object had set them
    // anew.
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

private:
    static constexpr const char *NAMES[] = {"TMPDIR", "TMP", "TEMP"};
    // Runs parallel to NAMES: entry i holds the former value of NAMES[i].
    QList<std::optional<QByteArray>> previous;
};

} // namespace

// Covers the generator, the page text and the written file in separate tests that share no
// members. What they do share is process-wide: the default locale, the installed translators, the
// environment and the current directory. Each of these is put back by init(), by a guard object or
// by the test that changed it.
class TestProtectedPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The language tests change the default
    // locale and leave it so; this line is what gives the next row its English texts.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void passwordShape();
    void passwordUniformity();

    void placeholders_data();
    void placeholders();
    void language_data();
    void language();
    void germanTexts();
    void insertedTextsStayAsTyped();
    void policyAllowsOnlyTheOwnScript();

    void writesIntoTemporaryFolder();
    void replacesWhatBearsTheName();
    void largePageOpens();
    void emptyPasswordWritesNothing();
    void unwritableFolder_data();
    void unwritableFolder();

    void opens_data();
    void opens();
};

void TestProtectedPage::passwordShape()
{
    // Collects each character drawn over all passwords. The 2000 draws give 24,000 characters,
    // about 774 for each of the 31, so a character missing at the end means the generator can't
    // produce it.
    QSet<QChar> seen;
    QSet<QString> distinct;
    for (int draw = 0; draw < 2000; ++draw) {
        const QString password = generatedByName();
        // Three groups of four characters and two hyphens: 4 + 1 + 4 + 1 + 4 = 14, which puts the
        // hyphens at 4 and 9.
        QCOMPARE(password.size(), 14);
        QCOMPARE(password.at(4), QLatin1Char('-'));
        QCOMPARE(password.at(9), QLatin1Char('-'));
        for (int i = 0; i < password.size(); ++i) {
            if (i == 4 || i == 9)
                continue;
            QVERIFY2(ALPHABET.contains(password.at(i)), qPrintable(password));
            seen.insert(password.at(i));
        }
        distinct.insert(password);
    }
    QCOMPARE(seen.size(), ALPHABET.size());
    // Twelve free characters allow 31^12, about 7.9e17 passwords. Among the two million pairs of
    // 2000 draws a chance repeat has a probability of some 2.5e-12, so a duplicate points to a
    // broken random source.
    QCOMPARE(distinct.size(), 2000);
}

// Pearson's chi-squared over 48,000 characters; with 30 degrees of freedom a
// fair generator exceeds 90 with a probability below one in ten million, while
// a modulo bias (one character twice as likely) lands in the thousands.
void TestProtectedPage::passwordUniformity()
{
    QHash<QChar, int> counts;
    int total = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const QString password = generatedByName();
        for (const QChar c : password) {
            if (c != QLatin1Char('-')) {
                ++counts[c];
                ++total;
            }
        }
    }
    // 4000 passwords of 12 characters give 48,000 / 31, about 1548 per character.
    const double expected = double(total) / ALPHABET.size();
    double chiSquared = 0;
    // Walks the alphabet and not the counts, so a character that was never drawn still adds its
    // full term: value() yields 0 for it, and the sum grows by about 1548.
    for (const QChar c : ALPHABET) {
        const double difference = counts.value(c) - expected;
        // A character seen 1600 times, for example, adds about 51.6² / 1548.4 = 1.7.
        chiSquared += difference * difference / expected;
    }
    QVERIFY2(chiSquared < 90, qPrintable(QString::number(chiSquared)));
}

// Each row is a piece of the finished page. Most include the neighbouring tag, so a text that
// lands in the wrong element fails even though it is in the page.
void TestProtectedPage::placeholders_data()
{
    QTest::addColumn<QString>("expected");
    QTest::newRow("title") << QStringLiteral("<title>&lt;b&gt;Alex &quot;A&amp;B&quot;&lt;/b&gt;</title>");
    QTest::newRow("headline") << QStringLiteral("<h1>&lt;b&gt;Alex &quot;A&amp;B&quot;&lt;/b&gt;</h1>");
    QTest::newRow("intro") << QStringLiteral(
        "This file is protected with a password. You should have received the password separately, for example in "
        "person or by text message.");
    QTest::newRow("password") << QStringLiteral(">Password</label>");
    QTest::newRow("open") << QStringLiteral(">Open</button>");
    QTest::newRow("working") << QStringLiteral(">Opening ...</p>");
    QTest::newRow("wrong") << QStringLiteral(">The password is not correct or the file is damaged.</p>");
    QTest::newRow("unsupported") << QStringLiteral(
        ">This browser cannot open the file. Please use a current browser such as Firefox, Chrome, Edge or Safari "
        "on a computer or an Android device.</p>");
    QTest::newRow("noscript") << QStringLiteral(
        ">Please allow JavaScript to open this file. Nothing is sent anywhere, everything stays on your device.</p>");
    QTest::newRow("privacy") << QStringLiteral(">The file is opened on your device only. Nothing is uploaded.</p>");
    QTest::newRow("footer") << QStringLiteral(
        ">Created with Vindoro - shared by the person themselves, not a diagnosis.</footer>");
    QTest::newRow("print") << QStringLiteral(">Print</button>");
    QTest::newRow("shown") << QStringLiteral(">The content is shown below.</template>");
    QTest::newRow("language") << QStringLiteral("<html lang=\"en\">");
}

void TestProtectedPage::placeholders()
{
    QFETCH(QString, expected);
    // The title holds all of <, >, " and &, so the title and headline rows show each of them
    // escaped.
    const QString page = minimumPage(QStringLiteral("<b>Alex \"A&B\"</b>"), QStringLiteral("content"));
    QVERIFY2(page.contains(expected), qPrintable(expected));
    QVERIFY2(!page.contains(QLatin1String("{{")), "a placeholder was left in the page");
    QVERIFY(!page.contains(QLatin1String("<b>Alex")));
}

// The expected tag is the bare language: the closing quote in the search text makes de-CH fail for
// the Swiss row.
void TestProtectedPage::language_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("en");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("de");
    QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << QStringLiteral("de");
    // The C locale names no language; the page still needs a valid tag.
    QTest::newRow("C") << QLocale::c() << QStringLiteral("en");
}

void TestProtectedPage::language()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // The page function takes no locale argument; the default locale is the way to choose the
    // page's language.
    QLocale::setDefault(locale);
    const QString page = minimumPage(QStringLiteral("t"), QStringLiteral("c"));
    QVERIFY2(page.contains(QStringLiteral("<html lang=\"%1\">").arg(expected)), qPrintable(page.left(80)));
}

void TestProtectedPage::germanTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/viewer/translations/viewer_de.qm")));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString page = minimumPage(QStringLiteral("t"), QStringLiteral("c"));
    // Removed ahead of the checks, because a failing QVERIFY returns at once and would skip a
    // removal placed after them.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(page.contains(QLatin1String("<html lang=\"de\">")));
    QVERIFY(page.contains(QLatin1String(">Passwort</label>")));
    QVERIFY(page.contains(QLatin1String(">Drucken</button>")));
    // A QStringLiteral here, since the ä is outside ASCII and QLatin1String would read its UTF-8
    // bytes as two characters.
    QVERIFY(page.contains(QStringLiteral(">Das Passwort ist nicht richtig oder die Datei ist beschädigt.</p>")));
}

// A title that names placeholders shows them as typed: inserted texts are
// never taken for placeholders, whichever comes later in the template.
void TestProtectedPage::insertedTextsStayAsTyped()
{
    const QString page = minimumPage(QStringLiteral("{{PRINT}} & {{PAYLOAD}}"), QStringLiteral("c"));
    QVERIFY(page.contains(QLatin1String("<title>{{PRINT}} &amp; {{PAYLOAD}}</title>")));
    QVERIFY(page.contains(QLatin1String("<h1>{{PRINT}} &amp; {{PAYLOAD}}</h1>")));
    QVERIFY(page.contains(QLatin1String("title=\"{{PRINT}} &amp; {{PAYLOAD}}\"")));
    // Had the title's {{PAYLOAD}} been filled in, the envelope would turn up again in each place
    // that shows the title. The search text relies on the JSON being compact with "data" as its
    // first key.
    QCOMPARE(page.count(QLatin1String("{\"data\"")), 1); // the payload, once, in its element
}

// The page's policy names its one inline script by hash; a script changed
// without updating the hash (scripts/page-hash) would not run in any browser.
void TestProtectedPage::policyAllowsOnlyTheOwnScript()
{
    const QString page = readFile(QStringLiteral(":/system/share/viewer.html"));
    // Matches a script tag without attributes, so the JSON payload element is not counted. The
    // lazy group stops at the first end tag, and the dot has to match line breaks because the
    // script spans many lines.
    static const QRegularExpression inlineScript(QStringLiteral("<script>(.*?)</script>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatchIterator scripts = inlineScript.globalMatch(page);
    QVERIFY(scripts.hasNext());
    // The policy hash covers the exact bytes between the tags, white space included, so the
    // captured text is hashed untrimmed.
    const QByteArray script = scripts.next().captured(1).toUtf8();
    QVERIFY2(!scripts.hasNext(), "more than one inline script");
    const QByteArray hash = QCryptographicHash::hash(script, QCryptographicHash::Sha256).toBase64();
    const QString policy = QStringLiteral("script-src 'sha256-%1';").arg(QString::fromLatin1(hash));
    QVERIFY2(page.contains(policy), qPrintable(policy));
    QVERIFY(page.contains(QLatin1String("default-src 'none';")));
    // The quote straight after allow-same-origin shows that no further permission follows. Without
    // allow-scripts the browser runs no script inside the frame.
    QVERIFY(page.contains(QLatin1String("<iframe id=\"frame\" sandbox=\"allow-same-origin\"")));

    // A template checked out with CRLF line ends still makes a page whose
    // script its policy allows.
    QString crlf = page;
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    const QString made = CryptoLibrary::protectedPageFrom(
        crlf, QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("amber-kite-44"), CryptoLibrary::MIN_ITERATIONS);
    QRegularExpressionMatchIterator madeScripts = inlineScript.globalMatch(made);
    QVERIFY(madeScripts.hasNext());
    // Hashes the script as it stands in the finished page, so policy and script must agree there
    // whatever line ends the page was given.
    const QByteArray madeHash =
        QCryptographicHash::hash(madeScripts.next().captured(1).toUtf8(), QCryptographicHash::Sha256).toBase64();
    QVERIFY(made.contains(QStringLiteral("script-src 'sha256-%1';").arg(QString::fromLatin1(madeHash))));
}

// The one test that writes with the real iteration count: the created folder,
// the file name made safe, and the page opening with the same password only.
void TestProtectedPage::writesIntoTemporaryFolder()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // The folder lies one level below the base, so that a file name that climbs out with "../"
    // would land in the base, where the test looks for it.
    const QString folder = base.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(folder));
    // Declared after the QTemporaryDir and so destroyed before it: the environment is restored
    // before the folder is deleted.
    const TemporaryFolder temporary(folder);
    // Quotes, umlauts, both kinds of line end and a character beyond the 16-bit range must all
    // come back unchanged.
    const QString content = QStringLiteral("<p>Grüße \"aus\" der Küche</p>\nline two\r\n\U0001F600");

    const QString path =
        createdByName(QStringLiteral("Title"), content, PASSWORD, QStringLiteral("../Grüße Notiz.html"));
    // The slash, the ü and the ß each become an underscore, while dots and the space stay:
    // "../Grüße Notiz.html" turns into ".._Gr__e Notiz.html".
    QCOMPARE(path, QDir(folder).filePath(QStringLiteral(".._Gr__e Notiz.html")));
    // The name starts with a dot, so without QDir::Hidden the listing would miss it on Unix. The
    // exact list also rules out a leftover working file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".._Gr__e Notiz.html")});
    QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const QString page = readFile(path);
    // Cuts out the text between the payload's opening tag and the next end tag. If either step
    // failed, the object would be empty and "iter" would read as 0.
    const QJsonObject envelope =
        QJsonDocument::fromJson(
            page.section(QLatin1String("id=\"payload\">"), 1).section(QLatin1String("</script>"), 0, 0).toUtf8())
            .object();
    QCOMPARE(envelope.value(QLatin1String("iter")).toInt(), CryptoLibrary::ITERATIONS);
    QCOMPARE(openedByName(page, PASSWORD), content);
    QCOMPARE(openedByName(page, QStringLiteral("amber-kite-45")), QString());
}

// What already bears the name is replaced, never written through: a link
// planted under the name (in a shared temporary folder, say) stays pointing
// at a file that keeps its text, a file of the name gives way, and a name
// that cannot be had (a folder's) leaves nothing behind.
void TestProtectedPage::replacesWhatBearsTheName()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const TemporaryFolder temporary(base.path());
    QDir folder(base.path());
    QFile victim(folder.filePath(QStringLiteral("victim")));
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("precious");
    victim.close();
    QVERIFY(QFile::link(victim.fileName(), folder.filePath(QStringLiteral("linked.html"))));
    QFile old(folder.filePath(QStringLiteral("old.html")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older page, longer than nothing");
    old.close();
    QVERIFY(folder.mkdir(QStringLiteral("taken.html")));

    for (const QString &name : {QStringLiteral("linked.html"), QStringLiteral("old.html")}) {
        const QString path = createdByName(QStringLiteral("t"), QStringLiteral("the content"), PASSWORD, name);
        QCOMPARE(path, folder.filePath(name));
        // Reading the content back would not reveal a surviving link, since opening a file follows
        // links; hence the separate check.
        QVERIFY2(!QFileInfo(path).isSymLink(), qPrintable(name));
        QCOMPARE(openedByName(readFile(path), PASSWORD), QStringLiteral("the content"));
    }
    QCOMPARE(readFile(victim.fileName()), QStringLiteral("precious"));
    QCOMPARE(createdByName(QStringLiteral("t"), QStringLiteral("c"), PASSWORD, QStringLiteral("taken.html")),
             QString());
    // The default order is by name, so the expected list is alphabetical. It shows that the
    // refused name left no partial file beside the folder.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("linked.html"), QStringLiteral("old.html"), QStringLiteral("taken.html"),
                          QStringLiteral("victim")}));
}

// A page far larger than the payload search's old limit opens again.
void TestProtectedPage::largePageOpens()
{
    QString content;
    content.reserve(12 << 20);
    // Stops with the first line that reaches 12 << 20 = 12,582,912 UTF-16 units, so the content
    // ends on a whole line.
    for (int line = 0; content.size() < (12 << 20); ++line)
        content += QStringLiteral("line %1 of a long text, with ümlauts and \U0001F600\n").arg(line);
    const QString page =
        CryptoLibrary::protectedPage(QStringLiteral("Large"), content, PASSWORD, CryptoLibrary::MIN_ITERATIONS);
    // The shift binds tighter than the comparison: the page must exceed 16,777,216 characters, or
    // the test would no longer exercise the size it is meant for.
    QVERIFY(page.size() > 16 << 20);
    QCOMPARE(openedByName(page, PASSWORD), content);
}

void TestProtectedPage::emptyPasswordWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const TemporaryFolder temporary(folder.path());
    QCOMPARE(createdByName(QStringLiteral("t"), QStringLiteral("c"), QString(), QStringLiteral("page.html")),
             QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A folder below a plain file can be created by nobody, root included. The
// toolkit names no temporary folder at all while TMPDIR names a missing one;
// that must not become the current directory.
void TestProtectedPage::unwritableFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("below a plain file") << QStringLiteral("file/tmp");
    QTest::newRow("missing") << QStringLiteral("missing/tmp");
}

void TestProtectedPage::unwritableFolder()
{
    QFETCH(QString, folder);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QFile blocker(base.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Working from inside the base makes a fallback to the current directory visible in the
    // listing below.
    const QString previousDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.path()));
    const TemporaryFolder temporary(base.filePath(folder));
    const QString path = createdByName(QStringLiteral("t"), QStringLiteral("c"), PASSWORD, QStringLiteral("page.html"));
    // Put back before the checks, which may return early, and before the base is deleted.
    QDir::setCurrent(previousDirectory);
    QCOMPARE(path, QString());
    // The blocking file alone remains; a newly created "missing" folder would fail here too.
    QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("file")});
}

void TestProtectedPage::opens_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");

    const QString content = QStringLiteral("<h2>Week</h2>\n<p>a & b</p>");
    const QString page = minimumPage(QStringLiteral("t"), content);
    // Indented on purpose: these rows feed the reader JSON with line breaks inside, unlike the
    // compact form in a page the library makes.
    const QString envelope = QString::fromUtf8(
        QJsonDocument(CryptoLibrary::encryptWithIterations(content.toUtf8(), PASSWORD, CryptoLibrary::MIN_ITERATIONS))
            .toJson(QJsonDocument::Indented));
    const QString element = QStringLiteral("<script type=\"application/json\" id=\"payload\">%1</script>");

    QTest::newRow("round trip") << page << PASSWORD << content;
    QTest::newRow("wrong password") << page << QStringLiteral("amber-kite-45") << QString();
    QTest::newRow("empty password") << page << QString() << QString();
    QTest::newRow("line breaks around the JSON")
        << QStringLiteral("<html>") + element.arg(QStringLiteral("\n\r\n  ") + envelope + QStringLiteral("\n\t"))
        << PASSWORD << content;
    QTest::newRow("no payload element") << QStringLiteral("<html><body>nothing</body></html>") << PASSWORD << QString();
    // The opening tag is matched literally, type before id, so a tag that means the same in HTML
    // counts as no payload.
    QTest::newRow("attributes in another order")
        << QStringLiteral("<script id=\"payload\" type=\"application/json\">%1</script>").arg(envelope) << PASSWORD
        << QString();
    QTest::newRow("payload not JSON") << element.arg(QStringLiteral("{\"v\":1,")) << PASSWORD << QString();
    QTest::newRow("empty payload") << element.arg(QString()) << PASSWORD << QString();
    // Checks the format against a page this library did not make. The ß in the password needs both
    // sides to encode it alike before deriving the key.
    QTest::newRow("written by the independent implementation")
        << fixture("independent_page.html") << QStringLiteral("pass word ß") << fixture("independent_page_content.txt");
}

void TestProtectedPage::opens()
{
    QFETCH(QString, page);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QCOMPARE(openedByName(page, password), expected);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestProtectedPage)
#include "test_protectedpage.moc"
