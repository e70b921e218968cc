/*
 * Computes SHA-256 digests and single PBKDF2-HMAC-SHA-256 blocks on one shared compression
 * function. Whole messages go through finish, which compresses the full blocks and then the padded
 * rest. The PBKDF2 function hashes the two HMAC pads once, keeps the resulting states and restarts
 * from copies of them, so that each further iteration costs two compressions instead of four. It
 * works on its own locals and writes 32 bytes to the caller's buffer, which lets different blocks
 * be derived in parallel.
 */
#include "crypto/sha256.h"

#include <cstring>

namespace {

constexpr std::uint32_t ROUND_CONSTANTS[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t rotateRight(std::uint32_t value, int bits)
{
    // Valid for 1 to 31 bits; 0 would shift left by 32, which is undefined.
    return (value >> bits) | (value << (32 - bits));
}

std::uint32_t readBig(const unsigned char *bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8)
           | std::uint32_t(bytes[3]);
}

void writeBig(std::uint32_t value, unsigned char *bytes)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

void writeState(const Sha256::State &state, unsigned char *out)
{
    for (int i = 0; i < 8; ++i)
        writeBig(state[size_t(i)], out + 4 * i);
}

// The state after a whole message, padded as FIPS 180-4 §5.1.1 says, that
// follows `before` bytes already compressed into the state.
void finish(Sha256::State &state, const unsigned char *data, size_t size, std::uint64_t before)
{
    // The length field covers the whole message, including a pad block compressed earlier: with 64
    // bytes before and 20 here it is 672 bits.
    const std::uint64_t bits = (before + size) * 8;
    while (size >= 64) {
        Sha256::compress(state, data);
        data += 64;
        size -= 64;
    }
    // The zeros are the padding between the 0x80 marker and the length. Fewer than 64 bytes remain
    // at this point, possibly none.
    unsigned char last[128] = {};
    std::memcpy(last, data, size);
    last[size] = 0x80;
    // The marker and the length take 9 bytes: 55 remaining bytes still fit one block, 56 need a
    // second.
    const size_t blocks = size + 9 > 64 ? 2 : 1;
    // Writes the length big-endian into the last eight bytes, lowest byte at the very end.
    for (int i = 0; i < 8; ++i)
        last[blocks * 64 - 1 - size_t(i)] = static_cast<unsigned char>(bits >> (8 * i));
    Sha256::compress(state, last);
    if (blocks == 2)
        Sha256::compress(state, last + 64);
}

} // namespace

void Sha256::compress(State &state, const unsigned char *block)
{
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = readBig(block + 4 * i);
    // Stretches the 16 message words to 64; the sums here and in the rounds wrap modulo 2^32 by
    // design.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + ROUND_CONSTANTS[i] + w[i];
        const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        // The order matters: each variable takes its neighbour's old value, so e must be computed
        // from d before d is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to the old state, not replacing it, chains the blocks of a message together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

QByteArray Sha256::hash(const QByteArray &message)
{
    State state = INITIAL;
    finish(state, reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()), 0);
    QByteArray digest(32, Qt::Uninitialized);
    writeState(state, reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

// Needs room for 32 bytes at out. The first U is computed in any case, so an iteration count below
// 1 gives the same result as 1.
void pbkdf2Sha256Block(const QByteArray &password, const QByteArray &salt, int iterations, std::uint32_t blockNumber,
                       char *out)
{
    // HMAC's key (RFC 2104): a longer one is hashed first, then padded to a block.
    unsigned char key[64] = {};
    // A password of exactly 64 bytes is used as it is; from 65 on its 32-byte digest takes its
    // place, so the copy below fits the key.
    const QByteArray shortKey = password.size() > 64 ? Sha256::hash(password) : password;
    std::memcpy(key, shortKey.constData(), size_t(shortKey.size()));
    unsigned char pad[64];
    Sha256::State inner = Sha256::INITIAL;
    Sha256::State outer = Sha256::INITIAL;
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x36;
    Sha256::compress(inner, pad);
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x5c;
    Sha256::compress(outer, pad);
    std::memset(key, 0, sizeof key);
    std::memset(pad, 0, sizeof pad);

    // U_1 = HMAC(P, S || INT(i)): the salt may be of any length.
    QByteArray first = salt;
    unsigned char number[4];
    writeBig(blockNumber, number);
    first.append(reinterpret_cast<const char *>(number), 4);
    Sha256::State state = inner;
    // The 64 accounts for the inner pad already compressed into the state; without it the length
    // field would be wrong.
    finish(state, reinterpret_cast<const unsigned char *>(first.constData()), size_t(first.size()), 64);
    // Every later message is one 32-byte value after a hashed pad: a single
    // block each, padded once here, for the inner hash and the outer.
    unsigned char innerBlock[64] = {};
    unsigned char outerBlock[64] = {};
    // The names tell which hash a block is fed to, not where it came from: outerBlock receives the
    // inner digest, and innerBlock receives the outer digest, which is U. Only the first 32 bytes
    // are rewritten, so the padding set below lasts through all iterations.
    writeState(state, outerBlock);
    innerBlock[32] = outerBlock[32] = 0x80;
    // 64 + 32 bytes hashed in all: 768 bits.
    innerBlock[62] = outerBlock[62] = 0x03;
    state = outer;
    Sha256::compress(state, outerBlock);
    writeState(state, innerBlock);
    unsigned char result[32];
    std::memcpy(result, innerBlock, 32);

    // Starts at 1 because U_1 is already in result. innerBlock holds the previous U on entry and
    // the new one after the outer compression, ready to be XORed in and to serve as the next
    // message.
    for (int i = 1; i < iterations; ++i) {
        state = inner;
        Sha256::compress(state, innerBlock);
        writeState(state, outerBlock);
        state = outer;
        Sha256::compress(state, outerBlock);
        writeState(state, innerBlock);
        for (int k = 0; k < 32; ++k)
            result[k] ^= innerBlock[k];
    }
    std::memcpy(out, result, 32);
    std::memset(result, 0, sizeof result);
    std::memset(innerBlock, 0, sizeof innerBlock);
    std::memset(outerBlock, 0, sizeof outerBlock);
}
