/*
 * Computes SHA-256 digests and PBKDF2-HMAC-SHA-256 blocks over raw bytes, with the compression
 * step chosen at run time. compression() turns an engine into a function pointer after runs() has
 * consulted the processor, and hash() and pbkdf2Block() pass that pointer down to finish() and
 * compressBytes(). Message bytes become big-endian words before the pointer is called, so the
 * engines take the same input and update the same eight-word state. Apart from the detection
 * results kept in runs(), nothing is remembered between calls.
 */
#include "crypto/sha256core.h"

#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#elif defined(__aarch64__) && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#elif defined(__aarch64__) && defined(_WIN32)
#include <windows.h>
#endif

namespace Sha256Core {

const std::uint32_t ROUND_CONSTANTS[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

namespace {

// bits must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t rotateRight(std::uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

// Built from shifts, so the result does not depend on the machine's byte order and the bytes need
// no alignment.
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

void compressBytes(Compression compress, State &state, const unsigned char *block)
{
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = readBig(block + 4 * i);
    compress(state, words);
}

// The state after a whole message, padded as FIPS 180-4 §5.1.1 says, that
// follows `before` bytes already compressed into the state.
void finish(Compression compress, State &state, const unsigned char *data, std::size_t size, std::uint64_t before)
{
    // Taken before the loop shrinks size. Bytes already compressed count towards the length: 20
    // bytes after a 64-byte pad give (64 + 20) * 8 = 672 bits.
    const std::uint64_t bits = (before + size) * 8;
    while (size >= 64) {
        compressBytes(compress, state, data);
        data += 64;
        size -= 64;
    }
    unsigned char last[128] = {};
    // data may be null when nothing is left, and memcpy must not be given a null pointer even for
    // 0 bytes.
    if (size > 0)
        std::memcpy(last, data, size);
    last[size] = 0x80;
    // The marker takes 1 byte and the length 8, so 55 leftover bytes still fit one block (64)
    // while 56 need a second (65).
    const std::size_t blocks = size + 9 > 64 ? 2 : 1;
    for (int i = 0; i < 8; ++i)
        last[blocks * 64 - 1 - std::size_t(i)] = static_cast<unsigned char>(bits >> (8 * i));
    compressBytes(compress, state, last);
    if (blocks == 2)
        compressBytes(compress, state, last + 64);
}

bool detectX86Sha()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned int a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    // Leaf 1 reports both in ECX, read here before the next query overwrites c. compressX86Sha is
    // built with both, so the SHA bit alone would not do.
    const bool ssse3 = (c & (1u << 9)) != 0;
    const bool sse41 = (c & (1u << 19)) != 0;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    const bool sha = (b & (1u << 29)) != 0;
    return ssse3 && sse41 && sha;
#else
    return false;
#endif
}

bool detectArmv8Sha()
{
#if defined(__aarch64__) && defined(__APPLE__)
    return true; // every Apple processor of the family has them
#elif defined(__aarch64__) && defined(__linux__)
    return (getauxval(AT_HWCAP) & HWCAP_SHA2) != 0;
#elif defined(__aarch64__) && defined(_WIN32)
    return IsProcessorFeaturePresent(PF_ARM_V8_CRYPTO_INSTRUCTIONS_AVAILABLE) != 0;
#else
    return false;
#endif
}

} // namespace

void compressPortable(State &state, const std::uint32_t *words)
{
    std::uint32_t w[64];
    std::memcpy(w, words, 16 * sizeof(std::uint32_t));
    // Each new word draws on the words 2, 7, 15 and 16 places back, so the order must be
    // ascending. Sums wrap modulo 2^32, as the standard wants.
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
        // Shifted from h down to a, so that each variable is copied before it is overwritten; e
        // takes d before d takes c.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to the state rather than replacing it chains this block to the ones before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

bool runs(Engine engine)
{
    // Function-local statics: the processor is asked on the first call only, and concurrent first
    // calls wait for one initialisation.
    static const bool x86Sha = detectX86Sha();
    static const bool armv8Sha = detectArmv8Sha();
    switch (engine) {
    case Engine::Portable:
        return true;
    case Engine::X86Sha:
        return x86Sha;
    case Engine::Armv8Sha:
        return armv8Sha;
    }
    return false;
}

Engine best()
{
    if (runs(Engine::X86Sha))
        return Engine::X86Sha;
    if (runs(Engine::Armv8Sha))
        return Engine::Armv8Sha;
    return Engine::Portable;
}

// Any engine may be asked for: one the processor lacks falls back to the portable code, which
// gives the same digest.
Compression compression(Engine engine)
{
    if (!runs(engine))
        return compressPortable;
#if defined(__x86_64__) || defined(__i386__)
    if (engine == Engine::X86Sha)
        return compressX86Sha;
#endif
#if defined(__aarch64__)
    if (engine == Engine::Armv8Sha)
        return compressArmv8Sha;
#endif
    return compressPortable;
}

void hash(const unsigned char *data, std::size_t size, unsigned char digest[32], Engine engine)
{
    State state = INITIAL;
    finish(compression(engine), state, data, size, 0);
    for (int i = 0; i < 8; ++i)
        writeBig(state[std::size_t(i)], digest + 4 * i);
}

void pbkdf2Block(const unsigned char *password, std::size_t passwordSize, const unsigned char *salt,
                 std::size_t saltSize, int iterations, std::uint32_t blockNumber, unsigned char out[32], Engine engine)
{
    const Compression compress = compression(engine);
    // HMAC's key (RFC 2104): a longer one is hashed first, then padded to a block.
    unsigned char key[64] = {};
    // A 64-byte password is used as it is; one of 65 is replaced by its 32-byte digest, and the
    // other 32 bytes of key stay zero.
    if (passwordSize > 64)
        hash(password, passwordSize, key, engine);
    else if (passwordSize > 0)
        std::memcpy(key, password, passwordSize);
    unsigned char pad[64];
    State inner = INITIAL;
    State outer = INITIAL;
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x36;
    compressBytes(compress, inner, pad);
    for (int i = 0; i < 64; ++i)
        pad[i] = key[i] ^ 0x5c;
    compressBytes(compress, outer, pad);

    // U_1 = HMAC(P, S || INT(i)): the salt may be of any length.
    std::vector<unsigned char> first(saltSize + 4);
    if (saltSize > 0)
        std::memcpy(first.data(), salt, saltSize);
    writeBig(blockNumber, first.data() + saltSize);
    // Works on a copy: inner and outer must stay as they are until the wipe, since each HMAC
    // restarts from them.
    State state = inner;
    // The 64 stands for the pad already in the state; without it the length in the padding would
    // be wrong.
    finish(compress, state, first.data(), first.size(), 64);

    // Every later message is one 32-byte value after a hashed pad: a single
    // block each, padded once here, for the inner hash and the outer. The
    // value's bytes read big-endian are the state's words as they are.
    std::uint32_t innerWords[16] = {};
    std::uint32_t outerWords[16] = {};
    // The end marker follows the 8 value words, and the length is 96 bytes, or 768 bits: the
    // 64-byte pad plus the 32-byte value. Only words 0 to 7 change from here on.
    innerWords[8] = outerWords[8] = 0x80000000u;
    innerWords[15] = outerWords[15] = (64 + 32) * 8;
    std::memcpy(outerWords, state.data(), 32);
    state = outer;
    compress(state, outerWords);
    std::memcpy(innerWords, state.data(), 32);
    // Starts as U_1, and the loop XORs in U_2 onwards. With iterations at 1 the loop is not
    // entered and U_1 is the block.
    State result = state;

    for (int i = 1; i < iterations; ++i) {
        state = inner;
        // innerWords holds the previous U. Its inner digest goes into outerWords, and the outer
        // digest becomes the next innerWords.
        compress(state, innerWords);
        std::memcpy(outerWords, state.data(), 32);
        state = outer;
        compress(state, outerWords);
        std::memcpy(innerWords, state.data(), 32);
        for (int k = 0; k < 8; ++k)
            result[std::size_t(k)] ^= state[std::size_t(k)];
    }
    for (int i = 0; i < 8; ++i)
        writeBig(result[std::size_t(i)], out + 4 * i);
    // Nothing of the key stays on the stack.
    volatile unsigned char *wipe = key;
    for (std::size_t i = 0; i < sizeof key; ++i)
        wipe[i] = 0;
    wipe = pad;
    for (std::size_t i = 0; i < sizeof pad; ++i)
        wipe[i] = 0;
    std::fill(first.begin(), first.end(), static_cast<unsigned char>(0));
    inner.fill(0);
    outer.fill(0);
    state.fill(0);
    result.fill(0);
    std::memset(innerWords, 0, sizeof innerWords);
    std::memset(outerWords, 0, sizeof outerWords);
}

} // namespace Sha256Core
