#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// Password-based protection: AES-256 (own code, forward cipher only), AES-256 in
// counter mode, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256, and the encrypt-then-MAC
// envelope built from them, and the password-protected HTML page that carries
// an envelope to a web browser. Wrong input is answered with an empty result.
class CryptoLibrary : public QObject
{
    Q_OBJECT

public:
    explicit CryptoLibrary(QObject *parent = nullptr);

    // Iteration count that encrypt() writes, and the range that decrypt() accepts.
    static constexpr int ITERATIONS = 310000;
    static constexpr int MIN_ITERATIONS = 1000;
    static constexpr int MAX_ITERATIONS = 10000000;

    [[nodiscard]] static QByteArray aes256EncryptBlock(const QByteArray &key, const QByteArray &block);
    [[nodiscard]] static QByteArray aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data);
    [[nodiscard]] static QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
    // Pure and callable from any thread; the 32-byte blocks are derived on
    // threads of their own at once.
    [[nodiscard]] static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                                 int keyLength);

    // Seals the plaintext under the password with the standard iteration count.
    [[nodiscard]] static QJsonObject encrypt(const QByteArray &plaintext, const QString &password);
    // Opens an envelope; *ok (when given) is true only when the tag matched,
    // since an empty plaintext is a valid result.
    [[nodiscard]] static QByteArray decrypt(const QJsonObject &envelope, const QString &password, bool *ok);
    // What decrypt tries, in order: the password as typed, then its composed
    // (NFC) and decomposed (NFD) forms where they differ from it. A file made
    // on a keyboard that composes "ü" opens when it is typed decomposed, and
    // the other way round; an ASCII password costs one derivation, as before.
    [[nodiscard]] static QStringList passwordForms(const QString &typed);

    // Same envelope with a chosen iteration count. The test tool and the tests
    // use it to build envelopes that open quickly; the viewer never writes one.
    [[nodiscard]] static QJsonObject encryptWithIterations(const QByteArray &plaintext, const QString &password,
                                                           int iterations);

    // Offered by name through the meta-object system; the viewer itself never
    // calls them.
    // Three groups of four characters that are hard to mix up, e.g. "k3mx-9twa-pq2e".
    Q_INVOKABLE [[nodiscard]] QString generatePassword() const;
    // Writes the page into the temporary folder; its full path, or empty on failure.
    Q_INVOKABLE [[nodiscard]] QString createProtectedFile(const QString &title, const QString &content,
                                                          const QString &password, const QString &fileName) const;
    // The content of a page's text, or empty when it cannot be opened.
    Q_INVOKABLE [[nodiscard]] QString openProtectedFile(const QString &fileContent, const QString &password) const;

    // The page's text with a chosen iteration count, empty without the template.
    // createProtectedFile writes it with ITERATIONS; tests use the minimum.
    [[nodiscard]] static QString protectedPage(const QString &title, const QString &content, const QString &password,
                                               int iterations);
    // The same from a template's text, as a checkout on any platform has it.
    [[nodiscard]] static QString protectedPageFrom(QString templateText, const QString &title, const QString &content,
                                                   const QString &password, int iterations);
    // The text of a page's payload element (the envelope's JSON), or a null
    // view where the page has none, whole.
    [[nodiscard]] static QStringView pagePayload(const QString &page);
};
