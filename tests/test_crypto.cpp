// The protection primitives against published known answers, and the
// envelope against its rules and against an independent implementation.

#include "crypto/cryptolibrary.h"
#include "crypto/sha256.h"
#include "support/fixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Skips characters that are not hex digits instead of failing, so a mistyped vector shows up as a
// shorter array and not as an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray repeated(char byte, int count)
{
    return QByteArray(count, byte);
}

// Builds an envelope straight from the primitives, so the reader can be given
// shapes that encrypt() never writes (an empty salt, any counter).
QJsonObject seal(const QByteArray &plaintext, const QString &password, int iterations, const QByteArray &salt,
                 const QByteArray &iv)
{
    // One derivation gives both keys: bytes 0 to 31 encrypt and bytes 32 to 63 authenticate. The
    // password goes in as plain UTF-8, in whatever Unicode form the caller passes, with no
    // normalisation here.
    const QByteArray keys = CryptoLibrary::pbkdf2Sha256(password.toUtf8(), salt, iterations, 64);
    const QByteArray ciphertext = CryptoLibrary::aes256Ctr(keys.left(32), iv, plaintext);
    // The count enters the tag as four big-endian bytes, so 1000 becomes 00 00 03 e8. The order
    // count, salt, iv, ciphertext has to match what the reader authenticates, or no envelope built
    // here would open.
    QByteArray count(4, '\0');
    qToBigEndian(quint32(iterations), count.data());
    const QByteArray tag = CryptoLibrary::hmacSha256(keys.mid(32), count + salt + iv + ciphertext);
    // The binary fields travel as base64 text and the two numbers as JSON numbers. The version is
    // the one field that goes into neither the key derivation nor the tag.
    return QJsonObject{{u"v"_s, 1},
                       {u"iter"_s, iterations},
                       {u"salt"_s, QString::fromLatin1(salt.toBase64())},
                       {u"iv"_s, QString::fromLatin1(iv.toBase64())},
                       {u"data"_s, QString::fromLatin1(ciphertext.toBase64())},
                       {u"mac"_s, QString::fromLatin1(tag.toBase64())}};
}

// ASCII only, so its composed and decomposed forms are the same and the tests using it do not
// depend on Unicode normalisation.
const QString PASSWORD = QStringLiteral("tide-lamp-9");
const QByteArray SALT = hex("000102030405060708090a0b0c0d0e0f");
// Bytes 8 to 15 are the part that counts up from block to block. They start low here, so the short
// messages sealed with this iv never wrap the counter.
const QByteArray IV = hex("f0f1f2f3f4f5f6f70001020304050607");

// Bit 0 is the lowest bit of the first byte: bit 10 lands in byte 1 with mask 0x04. The array is
// taken by value, so the caller's original stays intact for the next flip. The bit must be below
// eight times the size.
QByteArray flipBit(QByteArray bytes, int bit)
{
    bytes[bit / 8] = char(bytes[bit / 8] ^ (1 << (bit % 8)));
    return bytes;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot whose name ends in _data is not a test: it fills the table for the slot of the same name,
// which then runs once per row. Slots without such a partner run once. A new test has to be
// declared here to run at all.
class TestCrypto : public QObject
{
    Q_OBJECT

private slots:
    void aesBlock_data();
    void aesBlock();
    void ctrKnownAnswer_data();
    void ctrKnownAnswer();
    void ctrLengths_data();
    void ctrLengths();
    void ctrCounterCarry();
    void ctrBadSizes_data();
    void ctrBadSizes();
    void hmac_data();
    void hmac();
    void pbkdf2_data();
    void pbkdf2();
    void pbkdf2KeyLengths();
    void sha256_data();
    void sha256();
    void pbkdf2AgainstToolkitHmac_data();
    void pbkdf2AgainstToolkitHmac();
    void sha256Engines();

    void roundTrip_data();
    void roundTrip();
    void rejections_data();
    void rejections();
    void emptySaltAccepted();
    void anyFlippedBitFails_data();
    void anyFlippedBitFails();
    void changedIterationsFail();
    void wrongPasswordFails();
    void nullFlagAllowed();
    void encryptDraws();

    void opensIndependentEnvelope();
    void maximumIterationsAccepted();
    void independentReaderOpensOurs();
    void passwordForms_data();
    void passwordForms();
    void passwordInEitherUnicodeForm_data();
    void passwordInEitherUnicodeForm();
};

// FIPS 197 Appendix C.3 (AES-256).
void TestCrypto::aesBlock_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray block = hex("00112233445566778899aabbccddeeff");
    // Only this row has the exact sizes, a 32-byte key and a 16-byte block. The rows after it miss
    // by one byte in either direction and expect an empty result, so a wrong size is neither
    // padded nor cut.
    QTest::newRow("C.3") << key << block << hex("8ea2b7ca516745bfeafc49904b496089");
    QTest::newRow("31-byte key") << key.left(31) << block << QByteArray();
    QTest::newRow("33-byte key") << key + "x" << block << QByteArray();
    QTest::newRow("15-byte block") << key << block.left(15) << QByteArray();
    QTest::newRow("17-byte block") << key << block + "x" << QByteArray();
}

void TestCrypto::aesBlock()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, expected);
    // QByteArray compares by content, so a null array and an empty one both satisfy the rows that
    // expect a refusal.
    QCOMPARE(CryptoLibrary::aes256EncryptBlock(key, block), expected);
}

// NIST SP 800-38A F.5.5 (CTR-AES256.Encrypt) and F.5.6 (CTR-AES256.Decrypt),
// all four blocks; the second block's counter carries from byte 15 into 14.
void TestCrypto::ctrKnownAnswer_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    const QByteArray plaintext = hex("6bc1bee22e409f96e93d7e117393172a"
                                     "ae2d8a571e03ac9c9eb76fac45af8e51"
                                     "30c81c46a35ce411e5fbc1191a0a52ef"
                                     "f69f2445df4f9b17ad2b417be66c3710");
    const QByteArray ciphertext = hex("601ec313775789a5b7a7f504bbf3d228"
                                      "f443e3ca4d62b59aca84e990cacaf5c5"
                                      "2b0930daa23de94ce87017ba2d84988d"
                                      "dfc9c58db67aada613c2dd08457941a6");
    QTest::newRow("F.5.5 encrypt") << plaintext << ciphertext;
    // Counter mode XORs the data with a key stream, so the same call both encrypts and decrypts.
    // Swapping input and output is all the decrypt vector needs.
    QTest::newRow("F.5.6 decrypt") << ciphertext << plaintext;
}

// Shared by all the counter mode tests below: 32 bytes, the only key length aes256Ctr is expected
// to accept.
static const QByteArray CTR_KEY =
    QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
static const QByteArray CTR_IV = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");

void TestCrypto::ctrKnownAnswer()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QCOMPARE(CryptoLibrary::aes256Ctr(CTR_KEY, CTR_IV, input), output);
}

// Prefixes of the SP 800-38A stream: a partial block uses only the leading key
// stream bytes, and each length gives exactly that many bytes.
void TestCrypto::ctrLengths_data()
{
    QTest::addColumn<int>("length");
    // Nothing at all, a lone byte, one byte either side of a full block, and one byte short of the
    // four published blocks.
    for (int length : {0, 1, 15, 16, 17, 63})
        QTest::addRow("%d bytes", length) << length;
}

void TestCrypto::ctrLengths()
{
    QFETCH(int, length);
    const QByteArray ciphertext = hex("601ec313775789a5b7a7f504bbf3d228"
                                      "f443e3ca4d62b59aca84e990cacaf5c5"
                                      "2b0930daa23de94ce87017ba2d84988d"
                                      "dfc9c58db67aada613c2dd08457941a6");
    const QByteArray plaintext = hex("6bc1bee22e409f96e93d7e117393172a"
                                     "ae2d8a571e03ac9c9eb76fac45af8e51"
                                     "30c81c46a35ce411e5fbc1191a0a52ef"
                                     "f69f2445df4f9b17ad2b417be66c3710");
    const QByteArray encrypted = CryptoLibrary::aes256Ctr(CTR_KEY, CTR_IV, plaintext.left(length));
    QCOMPARE(encrypted, ciphertext.left(length));
    // Running the shortened ciphertext through again shows that a partial last block also survives
    // the way back, without padding.
    QCOMPARE(CryptoLibrary::aes256Ctr(CTR_KEY, CTR_IV, encrypted), plaintext.left(length));
}

// After a block whose last eight bytes are 0xff the counter wraps to eight
// 0x00 bytes; the first eight bytes never change.
void TestCrypto::ctrCounterCarry()
{
    // The counter is only the last eight bytes. Counting over all sixteen would carry into byte 7
    // and give 0123456789abcdf0 as the first half of the next block, which the second comparison
    // would catch.
    const QByteArray iv = hex("0123456789abcdefffffffffffffffff");
    const QByteArray next = hex("0123456789abcdef0000000000000000");
    // Encrypting zeros yields the bare key stream, so each 16 bytes must equal the block cipher
    // applied to that block's counter value.
    const QByteArray stream = CryptoLibrary::aes256Ctr(CTR_KEY, iv, QByteArray(32, '\0'));
    QCOMPARE(stream.left(16), CryptoLibrary::aes256EncryptBlock(CTR_KEY, iv));
    QCOMPARE(stream.mid(16), CryptoLibrary::aes256EncryptBlock(CTR_KEY, next));
}

void TestCrypto::ctrBadSizes_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("iv");
    QTest::newRow("31-byte key") << CTR_KEY.left(31) << CTR_IV;
    QTest::newRow("33-byte key") << CTR_KEY + "x" << CTR_IV;
    QTest::newRow("15-byte iv") << CTR_KEY << CTR_IV.left(15);
    QTest::newRow("17-byte iv") << CTR_KEY << CTR_IV + "x";
}

void TestCrypto::ctrBadSizes()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, iv);
    // The input is not empty on purpose: an empty result can then only mean that the sizes were
    // refused.
    QCOMPARE(CryptoLibrary::aes256Ctr(key, iv, QByteArrayLiteral("some data")), QByteArray());
}

// RFC 4231 §4.2-4.8 (HMAC-SHA-256). Test case 5 publishes only the first
// 128 bits of its output.
void TestCrypto::hmac_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("1") << repeated('\x0b', 20) << QByteArray("Hi There")
                       << hex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                       << hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    QTest::newRow("3") << repeated('\xaa', 20) << repeated('\xdd', 50)
                       << hex("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
    QTest::newRow("4") << hex("0102030405060708090a0b0c0d0e0f10111213141516171819") << repeated('\xcd', 50)
                       << hex("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
    // Only 16 expected bytes here, so the test compares just that much of the computed tag.
    QTest::newRow("5 (128 bits)") << repeated('\x0c', 20) << QByteArray("Test With Truncation")
                                  << hex("a3b6167473100ee06e0c796c2955552b");
    // A key of 131 bytes is longer than the 64-byte block of SHA-256, so HMAC replaces it with its
    // hash before use. The shorter keys above are padded with zeros instead.
    QTest::newRow("6") << repeated('\xaa', 131) << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                       << hex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    QTest::newRow("7") << repeated('\xaa', 131)
                       << QByteArray("This is a test using a larger than block-size key and a larger than block-size "
                                     "data. The key needs to be hashed before being used by the HMAC algorithm.")
                       << hex("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
}

void TestCrypto::hmac()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    const QByteArray mac = CryptoLibrary::hmacSha256(key, message);
    // The full length is checked first, because the prefix comparison after it would accept a tag
    // of any length that merely starts correctly.
    QCOMPARE(mac.size(), 32);
    QCOMPARE(mac.left(expected.size()), expected);
}

// The engines of SHA-256 this processor runs, the portable one always: each is
// held to the same answers, forced, whichever the derivation would choose.
QList<Sha256Core::Engine> runningEngines()
{
    QList<Sha256Core::Engine> engines;
    // The order matters: the portable engine comes first and a hardware one after it, and
    // sha256Engines expects the preferred engine to be the last entry of the list.
    for (const Sha256Core::Engine engine :
         {Sha256Core::Engine::Portable, Sha256Core::Engine::X86Sha, Sha256Core::Engine::Armv8Sha}) {
        // An engine is forced only after this check, since its instructions may not exist on the
        // processor running the tests.
        if (Sha256Core::runs(engine))
            engines << engine;
    }
    return engines;
}

// Both blocks of a 64-byte derivation on one engine.
QByteArray pbkdf2On(Sha256Core::Engine engine, const QByteArray &password, const QByteArray &salt, int iterations)
{
    // The buffer can start uninitialised because the two calls fill it completely: block 1 writes
    // bytes 0 to 31 and block 2 bytes 32 to 63. PBKDF2 numbers its blocks from 1, not 0.
    QByteArray out(64, Qt::Uninitialized);
    pbkdf2Sha256Block(password, salt, iterations, 1, out.data(), engine);
    pbkdf2Sha256Block(password, salt, iterations, 2, out.data() + 32, engine);
    return out;
}

// RFC 7914 §11 (PBKDF2-HMAC-SHA256).
void TestCrypto::pbkdf2_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("passwd/salt/1") << QByteArray("passwd") << QByteArray("salt") << 1
                                   << hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    // The high count makes errors in the repeated step visible. The row above, with a single
    // iteration, never reaches that step.
    QTest::newRow("Password/NaCl/80000") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                         << hex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                                                "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

void TestCrypto::pbkdf2()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expected);
    // First through the public function, whichever engine it picks, then on each engine by force,
    // so a fault in an engine that is not the default cannot hide.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256(password, salt, iterations, 64), expected);
    for (const Sha256Core::Engine engine : runningEngines())
        QCOMPARE(pbkdf2On(engine, password, salt, iterations), expected);
}

void TestCrypto::pbkdf2KeyLengths()
{
    // RFC 7914 §11 first row: its 64 bytes are two blocks; shorter keys are
    // prefixes of them (40 bytes need the second block, 32 only the first).
    const QByteArray full = hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    // 40 bytes take all 32 of the first block and the first 8 of the second.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("passwd", "salt", 1, 40), full.left(40));
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("passwd", "salt", 1, 32), full.left(32));
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("passwd", "salt", 1, 1), full.left(1));
    // A length of zero or less gives an empty key, not an error or a huge allocation.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("passwd", "salt", 1, 0), QByteArray());
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("passwd", "salt", 1, -5), QByteArray());
    // A count of one or less is a single HMAC per block.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("passwd", "salt", 0, 64), full);
}

// FIPS 180-2 Appendix B.1-B.3 (SHA-256), and the empty message (its
// well-known digest); the 55- and 56-byte messages end on either side of
// the padding's second block.
void TestCrypto::sha256_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("B.1 abc") << QByteArray("abc")
                             << hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 448 bits are 56 bytes, which leave no room for the 9 bytes of padding in the first block, so
    // this message takes two.
    QTest::newRow("B.2 448 bits") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                  << hex("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000000 bytes are exactly 15625 blocks of 64, so the padding fills a block of its own after
    // a long run of full ones.
    QTest::newRow("B.3 a million a") << QByteArray(1000000, 'a')
                                     << hex("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    QTest::newRow("empty") << QByteArray() << hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Padding adds a 0x80 byte and an 8-byte length. 55 + 9 = 64 just fits one block and 56 spills
    // into a second; 119 + 9 = 128 just fits two and 120 spills into a third. Sizes 63 to 65
    // straddle the block edge itself. The expected digests come from Qt's own hash.
    for (const int size : {55, 56, 63, 64, 65, 119, 120}) {
        const QByteArray message(size, 'x');
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size)))
            << message << QCryptographicHash::hash(message, QCryptographicHash::Sha256);
    }
}

void TestCrypto::sha256()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    QCOMPARE(Sha256::hash(message), expected);
    for (const Sha256Core::Engine engine : runningEngines())
        QCOMPARE(Sha256::hash(message, engine), expected);
}

// The derivation against PBKDF2 written out on the toolkit's HMAC, for keys
// and salts of every length around the block and padding boundaries.
void TestCrypto::pbkdf2AgainstToolkitHmac_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    // A password of up to 64 bytes is padded to HMAC's block and a longer one is hashed first,
    // hence 63, 64, 65 and a clearly longer 200. Zero covers the empty password.
    for (const int passwordSize : {0, 1, 32, 63, 64, 65, 200}) {
        // The salt is followed by a 4-byte block number before hashing, so 51 becomes 55 bytes,
        // the most that still fits one block with padding, and 52 becomes 56, which does not. 60
        // fills the block exactly.
        for (const int saltSize : {0, 16, 51, 52, 55, 60, 64, 120}) {
            QByteArray password(passwordSize, Qt::Uninitialized);
            QByteArray salt(saltSize, Qt::Uninitialized);
            // Stepping by 7 gives up to 200 different byte values, so a swapped or dropped byte
            // changes the result. The salt steps down by 3 to the same effect.
            for (int i = 0; i < passwordSize; ++i)
                password[i] = char(i * 7 + 1);
            for (int i = 0; i < saltSize; ++i)
                salt[i] = char(255 - i * 3);
            // The count varies between 1 and 3 with the sizes: password 64 and salt 52 give 116 %
            // 3 + 1 = 3. That covers the first HMAC alone and the repeated step while the table
            // stays quick.
            QTest::newRow(qPrintable(QStringLiteral("password %1, salt %2").arg(passwordSize).arg(saltSize)))
                << password << salt << (passwordSize + saltSize) % 3 + 1;
        }
    }
    QTest::newRow("1000 iterations") << QByteArray("tide-lamp-9") << QByteArray(16, 's') << 1000;
}

void TestCrypto::pbkdf2AgainstToolkitHmac()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QByteArray expected;
    // 64 bytes of key are two SHA-256 outputs, each derived independently from its own block
    // number.
    for (quint32 block = 1; block <= 2; ++block) {
        char number[4];
        qToBigEndian(block, number);
        // The first HMAC covers the salt and the big-endian block number. Qt takes the message
        // first and the key second, the reverse of hmacSha256.
        QByteArray u =
            QMessageAuthenticationCode::hash(salt + QByteArray(number, 4), password, QCryptographicHash::Sha256);
        QByteArray t = u;
        // Starts at 1 because the HMAC above already counts as the first iteration; with a count
        // of 1 the loop does not run. Each further HMAC takes the previous output as its message
        // and is XORed into the block.
        for (int i = 1; i < iterations; ++i) {
            u = QMessageAuthenticationCode::hash(u, password, QCryptographicHash::Sha256);
            for (int k = 0; k < 32; ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        expected += t;
    }
    QCOMPARE(CryptoLibrary::pbkdf2Sha256(password, salt, iterations, 64), expected);
    for (const Sha256Core::Engine engine : runningEngines())
        QCOMPARE(pbkdf2On(engine, password, salt, iterations), expected);
}

// The processor's engine where it has one (the x86 SHA extensions on the
// machines this is built on), and every engine's compression the portable
// one's on states and blocks of every kind.
void TestCrypto::sha256Engines()
{
    const QList<Sha256Core::Engine> engines = runningEngines();
    // Holds because runningEngines puts the portable engine first: it is the last entry only when
    // nothing else runs.
    QCOMPARE(Sha256Core::best(), engines.last());
    // Without the variable, a machine that offers only the portable engine passes quietly. Setting
    // it turns the absence of a hardware engine into a failure, so such a run cannot go unnoticed
    // where one is expected.
    if (qEnvironmentVariableIsSet("VIEWER_EXPECT_SHA_ENGINE"))
        QVERIFY2(engines.size() > 1, "this processor was said to have SHA instructions");
    // The fixed seed makes every run use the same states and blocks, so the round named in a
    // failure can be reproduced.
    std::mt19937 random(20270102);
    for (int round = 0; round < 20000; ++round) {
        Sha256Core::State state;
        std::uint32_t words[16];
        for (std::uint32_t &word : state)
            word = std::uint32_t(random());
        // Rounds take turns: 0, 3, 6 and so on use all-zero words, 1, 4, 7 all-one words, and the
        // rest random ones. The state is random in all of them.
        for (std::uint32_t &word : words)
            word = round % 3 == 0 ? 0u : round % 3 == 1 ? ~0u : std::uint32_t(random());
        // Compression updates the state in place, so the portable run and each engine need their
        // own copy of the same starting state.
        Sha256Core::State expected = state;
        Sha256Core::compressPortable(expected, words);
        for (const Sha256Core::Engine engine : engines) {
            Sha256Core::State got = state;
            Sha256Core::compression(engine)(got, words);
            QVERIFY2(got == expected, qPrintable(QStringLiteral("engine %1, round %2").arg(int(engine)).arg(round)));
        }
    }
}

void TestCrypto::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plaintext");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("text") << QByteArray("{\"name\": \"Grüße\"}");
    // 100000 bytes are 6250 cipher blocks, enough for the counter to carry out of its lowest byte
    // many times. The shifted term keeps the pattern from repeating every 256 bytes, so misplaced
    // blocks would show.
    QByteArray large(100000, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 131 + (i >> 8));
    QTest::newRow("100000 bytes") << large;
}

void TestCrypto::roundTrip()
{
    QFETCH(QByteArray, plaintext);
    // The lowest permitted count keeps the test quick; encrypt() with its real count is covered by
    // encryptDraws.
    const QJsonObject envelope =
        CryptoLibrary::encryptWithIterations(plaintext, PASSWORD, CryptoLibrary::MIN_ITERATIONS);
    bool ok = false;
    QCOMPARE(CryptoLibrary::decrypt(envelope, PASSWORD, &ok), plaintext);
    // The flag is what settles the empty row: a refused envelope also returns an empty array, so
    // the plaintext alone could not tell success from failure.
    QVERIFY(ok);
}

void TestCrypto::rejections_data()
{
    QTest::addColumn<QJsonObject>("envelope");
    QTest::addColumn<bool>("opens");
    // Sealed at 1000, the lowest count accepted, so this envelope also tests the lower bound from
    // the inside while the 999 row tests it from the outside.
    const QJsonObject valid = seal("secret", PASSWORD, 1000, SALT, IV);
    // Returns a copy of the valid envelope with one field replaced, or removed when the value is
    // Undefined, so each row differs from an envelope that opens in a single respect.
    auto with = [&valid](const QString &key, const QJsonValue &value) {
        QJsonObject changed = valid;
        if (value.isUndefined())
            changed.remove(key);
        else
            changed.insert(key, value);
        return changed;
    };
    QTest::newRow("valid") << valid << true;
    // Out-of-range counts are refused before any key derivation.
    QTest::newRow("iter 999") << with(u"iter"_s, 999) << false;
    // One above the ceiling; maximumIterationsAccepted shows that 10000000 itself opens.
    QTest::newRow("iter 10000001") << with(u"iter"_s, 10000001) << false;
    QTest::newRow("iter missing") << with(u"iter"_s, QJsonValue::Undefined) << false;
    // The tag was made for 1000, so a reader that converted the text to a number would open this
    // envelope. The same holds for 1000.5 if it were cut to 1000, so both rows test the type and
    // value check itself.
    QTest::newRow("iter as text") << with(u"iter"_s, u"1000"_s) << false;
    QTest::newRow("iter 1000.5") << with(u"iter"_s, 1000.5) << false;
    // The tag does not cover the version, so everything else in this envelope still verifies and
    // only an explicit check of the version can refuse it.
    QTest::newRow("v 2") << with(u"v"_s, 2) << false;
    QTest::newRow("v \"1\"") << with(u"v"_s, u"1"_s) << false;
    QTest::newRow("v missing") << with(u"v"_s, QJsonValue::Undefined) << false;
    QTest::newRow("iv 15 bytes") << with(u"iv"_s, QString::fromLatin1(IV.left(15).toBase64())) << false;
    QTest::newRow("iv 17 bytes") << with(u"iv"_s, QString::fromLatin1((IV + "x").toBase64())) << false;
    QTest::newRow("mac 31 bytes") << with(u"mac"_s, QString::fromLatin1(QByteArray(31, 'm').toBase64())) << false;
    QTest::newRow("mac 33 bytes") << with(u"mac"_s, QString::fromLatin1(QByteArray(33, 'm').toBase64())) << false;
    QTest::newRow("mac missing") << with(u"mac"_s, QJsonValue::Undefined) << false;
    QTest::newRow("data missing") << with(u"data"_s, QJsonValue::Undefined) << false;
    // The lenient decoder skips characters outside the alphabet.
    QString spacedMac = valid.value(u"mac"_s).toString();
    // A space, a newline and an asterisk in the middle of the text. They are dropped in decoding,
    // the tag bytes come out unchanged, and the envelope has to open.
    spacedMac.insert(10, QStringLiteral(" \n*"));
    QTest::newRow("mac with stray characters") << with(u"mac"_s, spacedMac) << true;
    QTest::newRow("empty object") << QJsonObject() << false;
}

void TestCrypto::rejections()
{
    QFETCH(QJsonObject, envelope);
    QFETCH(bool, opens);
    // Starts as the opposite of the expected answer, so decrypt() must write the flag on success
    // and on failure alike.
    bool ok = !opens;
    const QByteArray plaintext = CryptoLibrary::decrypt(envelope, PASSWORD, &ok);
    QCOMPARE(ok, opens);
    QCOMPARE(plaintext, opens ? QByteArray("secret") : QByteArray());
}

void TestCrypto::emptySaltAccepted()
{
    bool ok = false;
    // An empty salt is a valid value and distinct from a missing one: seal() writes the field as
    // empty text, and the derivation still works with just the block number after it.
    QCOMPARE(CryptoLibrary::decrypt(seal("pepper", PASSWORD, 1000, QByteArray(), IV), PASSWORD, &ok),
             QByteArray("pepper"));
    QVERIFY(ok);
}

void TestCrypto::anyFlippedBitFails_data()
{
    QTest::addColumn<QString>("field");
    // Every field that holds base64 bytes. The iteration count is a number and has its own test,
    // changedIterationsFail.
    for (const char *field : {"salt", "iv", "data", "mac"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

void TestCrypto::anyFlippedBitFails()
{
    QFETCH(QString, field);
    // The plaintext is short because every single bit costs a decrypt() call: 64 flips for the
    // data, 128 each for salt and iv, and 256 for the tag.
    const QJsonObject valid = seal("eight by", PASSWORD, 1000, SALT, IV);
    const QByteArray original = QByteArray::fromBase64(valid.value(field).toString().toLatin1());
    // Without this an empty or misnamed field would skip the loop, and the test would pass having
    // checked nothing.
    QVERIFY(!original.isEmpty());
    for (int bit = 0; bit < original.size() * 8; ++bit) {
        QJsonObject tampered = valid;
        tampered.insert(field, QString::fromLatin1(flipBit(original, bit).toBase64()));
        bool ok = true;
        const QByteArray plaintext = CryptoLibrary::decrypt(tampered, PASSWORD, &ok);
        // Both signs of refusal are required: a false flag and no plaintext handed out along with
        // it.
        if (ok || !plaintext.isEmpty())
            QFAIL(qPrintable(QStringLiteral("bit %1 of %2 went unnoticed").arg(bit).arg(field)));
    }
}

void TestCrypto::changedIterationsFail()
{
    QJsonObject envelope = seal("secret", PASSWORD, 1000, SALT, IV);
    // 1001 is within the accepted range, so the range check lets it through. The refusal has to
    // come from the tag, which no longer matches because both the derived keys and the
    // authenticated count have changed.
    envelope.insert(QStringLiteral("iter"), 1001);
    bool ok = true;
    QCOMPARE(CryptoLibrary::decrypt(envelope, PASSWORD, &ok), QByteArray());
    QVERIFY(!ok);
}

void TestCrypto::wrongPasswordFails()
{
    const QJsonObject envelope = seal("secret", PASSWORD, 1000, SALT, IV);
    // One character off, the right password with a leading space, which must not be trimmed away,
    // and a null string, which counts as just another wrong password.
    for (const QString &password : {QStringLiteral("tide-lamp-8"), QStringLiteral(" tide-lamp-9"), QString()}) {
        bool ok = true;
        QCOMPARE(CryptoLibrary::decrypt(envelope, password, &ok), QByteArray());
        QVERIFY(!ok);
    }
}

void TestCrypto::nullFlagAllowed()
{
    const QJsonObject envelope = seal("secret", PASSWORD, 1000, SALT, IV);
    // Callers may pass no flag. They then have only the returned bytes to go by, and a refusal
    // looks the same as an envelope holding an empty plaintext.
    QCOMPARE(CryptoLibrary::decrypt(envelope, PASSWORD, nullptr), QByteArray("secret"));
    QCOMPARE(CryptoLibrary::decrypt(envelope, QStringLiteral("wrong"), nullptr), QByteArray());
}

// The one test at the real iteration count.
void TestCrypto::encryptDraws()
{
    const QByteArray plaintext("same plaintext");
    // Two envelopes from identical input, so whatever differs between them comes from fresh random
    // values.
    const QJsonObject first = CryptoLibrary::encrypt(plaintext, PASSWORD);
    const QJsonObject second = CryptoLibrary::encrypt(plaintext, PASSWORD);
    for (const QJsonObject &envelope : {first, second}) {
        QCOMPARE(envelope.value(u"v"_s).toInt(), 1);
        QCOMPARE(envelope.value(u"iter"_s).toInt(), 310000);
        // 16 bytes take 24 characters in base64 with padding, and the 32-byte tag takes 44.
        QCOMPARE(envelope.value(u"salt"_s).toString().size(), 24);
        QCOMPARE(envelope.value(u"iv"_s).toString().size(), 24);
        QCOMPARE(envelope.value(u"mac"_s).toString().size(), 44);
        const QByteArray iv = QByteArray::fromBase64(envelope.value(u"iv"_s).toString().toLatin1());
        // Byte 8 is the top byte of the 64-bit counter. Kept below 0x80 it leaves at least 2^63
        // blocks before the counter could wrap, far beyond any message.
        QVERIFY(quint8(iv.at(8)) < 0x80);
        bool ok = false;
        QCOMPARE(CryptoLibrary::decrypt(envelope, PASSWORD, &ok), plaintext);
        QVERIFY(ok);
    }
    // Salt and iv are drawn anew for each call; the data and the tag differ as a consequence,
    // although plaintext and password are the same.
    for (const QString &key : {u"salt"_s, u"iv"_s, u"data"_s, u"mac"_s})
        QVERIFY2(first.value(key) != second.value(key), qPrintable(key));
}

void TestCrypto::opensIndependentEnvelope()
{
    const QJsonObject envelope = QJsonDocument::fromJson(readFixture(u"independent_envelope.json"_s)).object();
    bool ok = false;
    // The password holds a space and a letter outside ASCII, so both sides must keep the space and
    // agree on UTF-8. The letter has no decomposed form, so normalisation plays no part here.
    QCOMPARE(CryptoLibrary::decrypt(envelope, QStringLiteral("pass word ß"), &ok),
             readFixture(u"independent_plaintext.txt"_s));
    QVERIFY(ok);
}

// The upper end of the accepted range, written by the independent script.
// Its 10000000 iterations make this the slowest test of the suite (about half
// a minute), which is the price of knowing that the ceiling really opens.
void TestCrypto::maximumIterationsAccepted()
{
    const QJsonObject envelope = QJsonDocument::fromJson(readFixture(u"envelope_iter_10000000.json"_s)).object();
    // Makes sure the fixture really carries the ceiling; one with a smaller count would open too
    // and prove nothing about the limit.
    QCOMPARE(envelope.value(u"iter"_s).toInt(), 10000000);
    bool ok = false;
    QCOMPARE(CryptoLibrary::decrypt(envelope, QStringLiteral("pass word ß"), &ok), QByteArray("at the ceiling"));
    QVERIFY(ok);
}

void TestCrypto::independentReaderOpensOurs()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // A missing tool skips the test instead of failing it, so the suite still runs on machines
    // without them.
    if (python.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("python3 or openssl is not installed; the independent reader cannot run");

    QByteArray plaintext;
    // The bytes run from 0 to 250 and repeat, so zeros and invalid UTF-8 are included. The period
    // of 251 does not line up with the 16-byte blocks, and 1000 bytes end in a half block.
    for (int i = 0; i < 1000; ++i)
        plaintext += char(i % 251);
    const QJsonObject envelope =
        CryptoLibrary::encryptWithIterations(plaintext, PASSWORD, CryptoLibrary::MIN_ITERATIONS);

    QProcess reader;
    reader.start(python, {QStringLiteral(TEST_DATA_DIR "/independent_export.py"), QStringLiteral("open"), PASSWORD});
    QVERIFY(reader.waitForStarted());
    reader.write(QJsonDocument(envelope).toJson());
    // Closing standard input marks the end of the envelope for a reader that reads to the end. No
    // event loop runs here, so the wait that follows is what also delivers the pending write.
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // Compared as raw bytes, so any text or newline conversion in the script's output would fail
    // here.
    QCOMPARE(reader.readAllStandardOutput(), plaintext);
}

void TestCrypto::passwordForms_data()
{
    const QString composed = u"Grüße Café 123"_s;
    // The two spellings look alike but differ in length: each accented letter becomes a base
    // letter plus a combining mark, so 14 code units become 16. The sharp s stays as it is.
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("tried");
    // An ASCII password is derived once, as before: a wrong one takes no longer.
    QTest::newRow("ASCII") << u"fern-hawk-27sq"_s << QStringList{u"fern-hawk-27sq"_s};
    // The typed form comes first, then the composed and the decomposed one, leaving out any that
    // repeats an earlier entry. Here the composed form equals the typed one, so two remain.
    QTest::newRow("composed") << composed << QStringList{composed, decomposed};
    QTest::newRow("decomposed") << decomposed << QStringList{decomposed, composed};
    // "é" composed and "ü" decomposed in one: both forms differ from it.
    const QString mixed = u"Caf\u00e9 Gru\u0308\u00dfe"_s;
    QTest::newRow("mixed") << mixed
                           << QStringList{mixed, mixed.normalized(QString::NormalizationForm_C),
                                          mixed.normalized(QString::NormalizationForm_D)};
    // An empty password still yields one form, not an empty list, so there is always something to
    // try.
    QTest::newRow("empty") << QString() << QStringList{QString()};
}

void TestCrypto::passwordForms()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, tried);
    // The list is compared in order as well as content, because the order decides which form is
    // tried first.
    QCOMPARE(CryptoLibrary::passwordForms(typed), tried);
}

void TestCrypto::passwordInEitherUnicodeForm_data()
{
    QTest::addColumn<bool>("madeDecomposed");
    QTest::addColumn<bool>("typedDecomposed");
    QTest::newRow("made composed, typed composed") << false << false;
    QTest::newRow("made composed, typed decomposed") << false << true;
    QTest::newRow("made decomposed, typed composed") << true << false;
    QTest::newRow("made decomposed, typed decomposed") << true << true;
}

// "Grüße Café 123" as a Mac keyboard types it (decomposed) and as most others
// do (composed): a file made by the independent writer from either form
// opens with either; our own writer derives from the composed form.
void TestCrypto::passwordInEitherUnicodeForm()
{
    QFETCH(bool, madeDecomposed);
    QFETCH(bool, typedDecomposed);
    const QString composed = u"Grüße Café 123"_s;
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    // Guards the test itself: if this source were saved with decomposed letters, both strings
    // would be equal and the four rows would all test the same thing.
    QVERIFY(composed != decomposed);
    const QString made = madeDecomposed ? decomposed : composed;
    const QString typed = typedDecomposed ? decomposed : composed;

    // The password may be passed in decomposed form here, yet the envelope must come out as if it
    // had been composed, which the derivation below confirms.
    const QJsonObject ours = CryptoLibrary::encryptWithIterations("ours", made, CryptoLibrary::MIN_ITERATIONS);
    bool ok = false;
    QCOMPARE(CryptoLibrary::decrypt(ours, typed, &ok), QByteArray("ours"));
    QVERIFY(ok);
    // Ours is the composed form's: the plain derivation of it checks the tag.
    const QByteArray salt = QByteArray::fromBase64(ours.value(u"salt"_s).toString().toLatin1());
    const QByteArray keys = CryptoLibrary::pbkdf2Sha256(composed.toUtf8(), salt, CryptoLibrary::MIN_ITERATIONS, 64);
    // Counter mode decryption cannot fail by itself: keys from the decomposed form would simply
    // give other bytes. Getting the plaintext back therefore shows that the composed form was
    // used, whichever form was passed in.
    QCOMPARE(CryptoLibrary::aes256Ctr(keys.left(32), QByteArray::fromBase64(ours.value(u"iv"_s).toString().toLatin1()),
                                      QByteArray::fromBase64(ours.value(u"data"_s).toString().toLatin1())),
             QByteArray("ours"));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Placed after the checks of our own writer, so those run even where the tools are missing;
    // only the exchange with the script is skipped.
    if (python.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("python3 or openssl is not installed; the independent writer cannot run");
    QProcess writer;
    // The script receives the password exactly in the form of this row, so unlike our own writer
    // it can produce an envelope keyed to the decomposed form.
    writer.start(python, {QStringLiteral(TEST_DATA_DIR "/independent_export.py"), QStringLiteral("seal"), made,
                          QString::number(CryptoLibrary::MIN_ITERATIONS)});
    QVERIFY(writer.waitForStarted());
    writer.write("theirs");
    writer.closeWriteChannel();
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    const QJsonObject theirs = QJsonDocument::fromJson(writer.readAllStandardOutput()).object();
    // The flag is still true from the earlier decrypt() call and has to be cleared, or a call that
    // never wrote it would pass.
    ok = false;
    QCOMPARE(CryptoLibrary::decrypt(theirs, typed, &ok), QByteArray("theirs"));
    QVERIFY(ok);
    // Only the last digit differs. The password is not ASCII, so more than one form is tried, and
    // each of them has to fail. The flag enters as true and must be set to false.
    QCOMPARE(CryptoLibrary::decrypt(theirs, u"Grüße Café 124"_s, &ok), QByteArray());
    QVERIFY(!ok);
}

// Provides a main() with a QCoreApplication and no GUI, which is enough for QProcess and lets the
// tests run without a display. The moc output is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCrypto)
#include "test_crypto.moc"
