#include "crypto/cryptolibrary.h"

#include "crypto/sha256.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QThread>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// FIPS 197 Figure 7.
constexpr std::array<std::uint8_t, 256> SBOX = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76, 0xca, 0x82, 0xc9,
    0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f,
    0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07,
    0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3,
    0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58,
    0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8, 0x51, 0xa3,
    0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd, 0x0c, 0x13, 0xec, 0x5f,
    0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88,
    0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac,
    0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a,
    0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a, 0x70,
    0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e, 0xe1, 0xf8, 0x98, 0x11,
    0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42,
    0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// expandKey indexes this with i / 8, which runs from 1 to 7 in a 60-word schedule, so entry 0 is
// just a placeholder.
constexpr std::array<std::uint8_t, 8> RCON = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};

constexpr int KEY_BYTES = 32;
constexpr int BLOCK_BYTES = 16;
constexpr int ROUNDS = 14;
// One four-word round key before the first round and one for each of the 14 rounds: 4 * 15 = 60
// words.
constexpr int KEY_WORDS = 4 * (ROUNDS + 1);

// A state column or key word holds its four bytes with row 0 in the lowest
// byte, so a column loads from memory as a little-endian word.
using Word = std::uint32_t;
using KeySchedule = std::array<Word, KEY_WORDS>;

Word loadColumn(const unsigned char *p)
{
    // Each byte is widened before the shift; as a plain int, a byte of 0x80 or more shifted by 24
    // would run into the sign bit.
    return Word(p[0]) | Word(p[1]) << 8 | Word(p[2]) << 16 | Word(p[3]) << 24;
}

void storeColumn(Word w, unsigned char *p)
{
    p[0] = std::uint8_t(w);
    p[1] = std::uint8_t(w >> 8);
    p[2] = std::uint8_t(w >> 16);
    p[3] = std::uint8_t(w >> 24);
}

inline Word rotateDown(Word w, int bytes)
{
    // Row r receives the byte of row r + bytes: 0x455313db turned by 1 gives 0xdb455313. The count
    // must be 1 to 3, since 0 would shift by the full 32 bits, which is undefined.
    return (w >> (8 * bytes)) | (w << (32 - 8 * bytes));
}

Word subWord(Word w)
{
    return Word(SBOX[w & 0xff]) | Word(SBOX[(w >> 8) & 0xff]) << 8 | Word(SBOX[(w >> 16) & 0xff]) << 16
           | Word(SBOX[w >> 24]) << 24;
}

// Multiplication by x in GF(2^8) on all four bytes of a column at once.
inline Word doubleBytes(Word w)
{
    // The first mask removes each byte's top bit so that it cannot spill into its neighbour; the
    // second term reduces the bytes that lost one by 0x1b. So 0x40 becomes 0x80, and 0x80 becomes
    // 0x1b.
    return ((w & 0x7f7f7f7fU) << 1) ^ (((w >> 7) & 0x01010101U) * 0x1bU);
}

// Reads 32 bytes from key without a length of its own, so callers check the size first.
KeySchedule expandKey(const unsigned char *key)
{
    KeySchedule w{};
    for (int i = 0; i < 8; ++i)
        w[i] = loadColumn(key + 4 * i);
    for (int i = 8; i < KEY_WORDS; ++i) {
        Word temp = w[i - 1];
        // Each eighth word is rotated, substituted and given a round constant, which lands in row
        // 0 because that is the low byte. The word halfway between is substituted only, a step
        // that belongs to 256-bit keys.
        if (i % 8 == 0)
            temp = subWord(rotateDown(temp, 1)) ^ RCON[i / 8];
        else if (i % 8 == 4)
            temp = subWord(temp);
        w[i] = w[i - 8] ^ temp;
    }
    return w;
}

// The S-box once per row position, each entry already shifted into its row's
// byte, so a substituted column is four lookups ORed together.
using RowBox = std::array<Word, 256>;
// Evaluated at compile time into 4 KB of constants, which saves the shifts at run time. For
// example, SBOX[1] is 0x7c, so entry 1 of row 2 is 0x007c0000.
constexpr std::array<RowBox, 4> makeRowBoxes()
{
    std::array<RowBox, 4> boxes{};
    for (int row = 0; row < 4; ++row) {
        for (int x = 0; x < 256; ++x)
            boxes[row][x] = Word(SBOX[x]) << (8 * row);
    }
    return boxes;
}
constexpr std::array<RowBox, 4> ROW_SBOX = makeRowBoxes();

// SubBytes and ShiftRows together: row r of column c comes from column c + r.
inline Word subShiftColumn(Word c0, Word c1, Word c2, Word c3)
{
    return ROW_SBOX[0][c0 & 0xff] | ROW_SBOX[1][(c1 >> 8) & 0xff] | ROW_SBOX[2][(c2 >> 16) & 0xff]
           | ROW_SBOX[3][c3 >> 24];
}

// b_r = 2 a_r ^ 3 a_{r+1} ^ a_{r+2} ^ a_{r+3}; with t = a ^ (a rotated by one row)
// that is 2 t_r ^ a_{r+1} ^ t_{r+2}.
inline Word mixColumn(Word a)
{
    // Worked through for the column db 13 53 45, loaded as 0x455313db: a1 is 0xdb455313, t is
    // 0x9e1640c8, its double is 0x272c808b, and the result 0xbca14d8e stores as 8e 4d a1 bc.
    const Word a1 = rotateDown(a, 1);
    const Word t = a ^ a1;
    return doubleBytes(t) ^ a1 ^ rotateDown(t, 2);
}

// All of the input is loaded before anything is stored, so in and out may be the same block.
void encryptBlock(const KeySchedule &w, const unsigned char *in, unsigned char *out)
{
    Word s0 = loadColumn(in) ^ w[0];
    Word s1 = loadColumn(in + 4) ^ w[1];
    Word s2 = loadColumn(in + 8) ^ w[2];
    Word s3 = loadColumn(in + 12) ^ w[3];
    for (int round = 1; round < ROUNDS; ++round) {
        const Word *k = w.data() + 4 * round;
        // Every new column draws on all four old ones, hence the temporaries: writing s0 directly
        // would spoil the other three. The arguments start one column later each time, which is
        // what makes the row shift come out right.
        const Word t0 = mixColumn(subShiftColumn(s0, s1, s2, s3)) ^ k[0];
        const Word t1 = mixColumn(subShiftColumn(s1, s2, s3, s0)) ^ k[1];
        const Word t2 = mixColumn(subShiftColumn(s2, s3, s0, s1)) ^ k[2];
        const Word t3 = mixColumn(subShiftColumn(s3, s0, s1, s2)) ^ k[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    // The last round leaves out the column mixing, as AES defines it, and uses schedule words 56
    // to 59.
    const Word *k = w.data() + 4 * ROUNDS;
    storeColumn(subShiftColumn(s0, s1, s2, s3) ^ k[0], out);
    storeColumn(subShiftColumn(s1, s2, s3, s0) ^ k[1], out + 4);
    storeColumn(subShiftColumn(s2, s3, s0, s1) ^ k[2], out + 8);
    storeColumn(subShiftColumn(s3, s0, s1, s2) ^ k[3], out + 12);
}

void incrementCounter(unsigned char *block)
{
    // Only the last eight bytes count, as one big-endian number; a carry goes on while a byte
    // wraps to zero, so 00 ff becomes 01 00. A carry out of byte 8 is dropped and bytes 0 to 7
    // stay as the IV set them.
    for (int i = BLOCK_BYTES - 1; i >= 8; --i) {
        if (++block[i] != 0)
            break;
    }
}

const unsigned char *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

// The fixed width and byte order make the number hash alike on every machine: 310000 becomes 00 04
// ba f0.
QByteArray bigEndian32(quint32 value)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(value, out.data());
    return out;
}

// Sealing and opening both build the tag's input here; a change in the order or encoding of the
// fields would make existing envelopes fail to open.
QByteArray macInput(int iterations, const QByteArray &salt, const QByteArray &iv, const QByteArray &ciphertext)
{
    return bigEndian32(quint32(iterations)) + salt + iv + ciphertext;
}

// A missing field or one that is not a string reads as an empty array, which is left to decrypt to
// judge.
QByteArray fromBase64Field(const QJsonObject &envelope, const QString &key)
{
    return QByteArray::fromBase64(envelope.value(key).toString().toLatin1());
}

QString toBase64Field(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Two SHA-256 outputs: bytes 0 to 31 are the cipher key, bytes 32 to 63 the MAC key.
constexpr int KEY_MATERIAL_BYTES = 64;

} // namespace

CryptoLibrary::CryptoLibrary(QObject *parent)
    : QObject(parent)
{
}

QByteArray CryptoLibrary::aes256EncryptBlock(const QByteArray &key, const QByteArray &block)
{
    if (key.size() != KEY_BYTES || block.size() != BLOCK_BYTES)
        return QByteArray();
    const KeySchedule schedule = expandKey(bytes(key));
    QByteArray out(BLOCK_BYTES, Qt::Uninitialized);
    encryptBlock(schedule, bytes(block), reinterpret_cast<unsigned char *>(out.data()));
    return out;
}

QByteArray CryptoLibrary::aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data)
{
    // An empty result also stands for empty data, so a caller that must tell the two apart has to
    // check the sizes itself.
    if (key.size() != KEY_BYTES || iv.size() != BLOCK_BYTES)
        return QByteArray();
    const KeySchedule schedule = expandKey(bytes(key));
    unsigned char counter[BLOCK_BYTES];
    std::memcpy(counter, iv.constData(), BLOCK_BYTES);

    const qsizetype length = data.size();
    QByteArray out(length, '\0');
    if (length == 0)
        return out;
    const unsigned char *in = bytes(data);
    unsigned char *result = reinterpret_cast<unsigned char *>(out.data());
    unsigned char stream[BLOCK_BYTES];
    qsizetype offset = 0;
    for (; offset + BLOCK_BYTES <= length; offset += BLOCK_BYTES) {
        // The counter is encrypted before it is advanced, so the first block of keystream comes
        // from the IV itself.
        encryptBlock(schedule, counter, stream);
        std::uint64_t s[2], d[2];
        // Copying through memcpy lets the XOR work on eight bytes at a time without requiring
        // aligned buffers; byte order does not matter to an XOR.
        std::memcpy(s, stream, BLOCK_BYTES);
        std::memcpy(d, in + offset, BLOCK_BYTES);
        d[0] ^= s[0];
        d[1] ^= s[1];
        std::memcpy(result + offset, d, BLOCK_BYTES);
        incrementCounter(counter);
    }
    // A short tail uses only as much keystream as it needs: 20 bytes of data take one full block
    // and 4 bytes of the next, so the output is as long as the input.
    if (offset < length) {
        encryptBlock(schedule, counter, stream);
        for (qsizetype i = 0; offset + i < length; ++i)
            result[offset + i] = in[offset + i] ^ stream[i];
    }
    return out;
}

QByteArray CryptoLibrary::hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

namespace {

} // namespace

// The blocks do not depend on each other, so all but the first are derived on
// threads of their own while the calling thread derives the first: with the
// 64 bytes of an envelope that halves the wait. Where no thread can be
// started, the calling thread derives them one after the other.
QByteArray CryptoLibrary::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                       int keyLength)
{
    if (keyLength <= 0)
        return QByteArray();
    const int blocks = (keyLength + 31) / 32;
    QByteArray output(blocks * 32, Qt::Uninitialized);
    char *data = output.data();
    // The toolkit's threads: they start on every platform it runs on (MinGW's
    // win32 thread model has no std::thread), and a start that fails is a
    // thread that is not running, not an exception.
    std::vector<std::unique_ptr<QThread>> helpers;
    int threaded = 0;
    for (int block = 2; block <= blocks; ++block) {
        std::unique_ptr<QThread> helper(QThread::create([&password, &salt, iterations, block, data] {
            pbkdf2Sha256Block(password, salt, iterations, quint32(block), data + 32 * (block - 1));
        }));
        helper->start();
        if (!helper->isRunning() && !helper->isFinished())
            break;
        helpers.push_back(std::move(helper));
        threaded = block;
    }
    pbkdf2Sha256Block(password, salt, iterations, 1, data);
    for (int block = std::max(2, threaded + 1); block <= blocks; ++block)
        pbkdf2Sha256Block(password, salt, iterations, quint32(block), data + 32 * (block - 1));
    for (const std::unique_ptr<QThread> &helper : helpers)
        helper->wait();
    output.truncate(keyLength);
    return output;
}

QJsonObject CryptoLibrary::encrypt(const QByteArray &plaintext, const QString &password)
{
    return encryptWithIterations(plaintext, password, ITERATIONS);
}

QJsonObject CryptoLibrary::encryptWithIterations(const QByteArray &plaintext, const QString &password, int iterations)
{
    QByteArray salt(16, Qt::Uninitialized);
    QByteArray iv(16, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < 16; ++i) {
        salt[i] = char(random->generate() >> 24);
        iv[i] = char(random->generate() >> 24);
    }
    // The counter starts below 2^63, far from wrapping within any message.
    iv[8] = char(iv[8] & 0x7f);

    // Derived from the composed form, which every keyboard's text comes back
    // to: a reader who types it decomposed still opens it (see decrypt).
    const QByteArray keys =
        pbkdf2Sha256(password.normalized(QString::NormalizationForm_C).toUtf8(), salt, iterations, KEY_MATERIAL_BYTES);
    const QByteArray ciphertext = aes256Ctr(keys.left(32), iv, plaintext);
    const QByteArray tag = hmacSha256(keys.mid(32), macInput(iterations, salt, iv, ciphertext));

    QJsonObject envelope;
    envelope.insert(QStringLiteral("v"), 1);
    envelope.insert(QStringLiteral("iter"), iterations);
    envelope.insert(QStringLiteral("salt"), toBase64Field(salt));
    envelope.insert(QStringLiteral("iv"), toBase64Field(iv));
    envelope.insert(QStringLiteral("data"), toBase64Field(ciphertext));
    envelope.insert(QStringLiteral("mac"), toBase64Field(tag));
    return envelope;
}

QByteArray CryptoLibrary::decrypt(const QJsonObject &envelope, const QString &password, bool *ok)
{
    if (ok)
        *ok = false;
    const int iterations = envelope.value(QStringLiteral("iter")).toInt(0);
    const int version = envelope.value(QStringLiteral("v")).toInt(0);
    if (iterations < MIN_ITERATIONS || version != 1)
        return QByteArray();
    if (iterations > MAX_ITERATIONS)
        return QByteArray();

    const QByteArray salt = fromBase64Field(envelope, QStringLiteral("salt"));
    const QByteArray iv = fromBase64Field(envelope, QStringLiteral("iv"));
    const QByteArray ciphertext = fromBase64Field(envelope, QStringLiteral("data"));
    const QByteArray tag = fromBase64Field(envelope, QStringLiteral("mac"));
    if (iv.size() != 16 || tag.size() != 32)
        return QByteArray();

    // Only now the expensive part: malformed envelopes are turned away at once.
    const QByteArray message = macInput(iterations, salt, iv, ciphertext);
    for (const QString &form : passwordForms(password)) {
        const QByteArray keys = pbkdf2Sha256(form.toUtf8(), salt, iterations, KEY_MATERIAL_BYTES);
        const QByteArray expected = hmacSha256(keys.mid(32), message);
        // No early exit, so the time taken does not tell how much of the tag matched.
        unsigned char difference = 0;
        for (int i = 0; i < 32; ++i)
            difference |= static_cast<unsigned char>(expected[i] ^ tag[i]);
        if (difference != 0)
            continue;
        if (ok)
            *ok = true;
        return aes256Ctr(keys.left(32), iv, ciphertext);
    }
    return QByteArray();
}

QStringList CryptoLibrary::passwordForms(const QString &typed)
{
    QStringList forms{typed};
    for (const QString::NormalizationForm form : {QString::NormalizationForm_C, QString::NormalizationForm_D}) {
        const QString other = typed.normalized(form);
        if (!forms.contains(other))
            forms << other;
    }
    return forms;
}
