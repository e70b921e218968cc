// SHA-256 and PBKDF2-HMAC-SHA-256 on every engine the processor runs, without
// the toolkit: built natively, and for 64-bit ARM with Debian's cross
// compiler and run under qemu-user (run_aarch64.sh), where the ARMv8 engine
// is the one that runs. Each engine is forced, and held to the published
// answers and to the portable engine.

#include "crypto/sha256core.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Sha256Core::Engine;

// Failed checks over the whole run. It carries on across engines, so each summary line in main and
// the exit status cover everything checked up to that point.
int failures = 0;

// Lowercase, two digits a byte, to match the published answers, which are compared as strings.
std::string hex(const unsigned char *bytes, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first: 0xba gives index 11, 'b', then index 10, 'a'. The bytes are
        // unsigned, so both indexes stay within 0 to 15.
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Counts a failure and goes on, so that one run lists each failed case; a passing check prints
// nothing.
void check(bool ok, const std::string &what)
{
    if (!ok) {
        ++failures;
        std::printf("FAIL  %s\n", what.c_str());
    }
}

const char *nameOf(Engine engine)
{
    switch (engine) {
    case Engine::Portable:
        return "portable";
    case Engine::X86Sha:
        return "x86 SHA";
    case Engine::Armv8Sha:
        return "ARMv8 SHA-2";
    }
    return "?";
}

std::string digestOf(const std::string &message, Engine engine)
{
    unsigned char digest[32];
    Sha256Core::hash(reinterpret_cast<const unsigned char *>(message.data()), message.size(), digest, engine);
    return hex(digest, 32);
}

// 64 bytes of key are two PBKDF2 blocks of 32 bytes, each computed on its own from the same
// password and salt.
std::string derive(const std::string &password, const std::string &salt, int iterations, Engine engine)
{
    unsigned char out[64];
    // PBKDF2 numbers its blocks from 1, hence the block - 1: block 1 fills out[0] to out[31],
    // block 2 out[32] to out[63].
    for (std::uint32_t block = 1; block <= 2; ++block)
        Sha256Core::pbkdf2Block(reinterpret_cast<const unsigned char *>(password.data()), password.size(),
                                reinterpret_cast<const unsigned char *>(salt.data()), salt.size(), iterations, block,
                                out + 32 * (block - 1), engine);
    return hex(out, 64);
}

} // namespace

int main(int argc, char **argv)
{
    // "--expect ENGINE": the engine this processor must run (qemu's ARM does).
    const bool expectArm = argc == 3 && std::strcmp(argv[1], "--expect") == 0 && std::strcmp(argv[2], "armv8") == 0;
    const bool expectX86 = argc == 3 && std::strcmp(argv[1], "--expect") == 0 && std::strcmp(argv[2], "x86") == 0;
    // Without this check an engine the processor lacks would just be left out of the list below,
    // and the run would pass without having tried it.
    if (expectArm)
        check(Sha256Core::runs(Engine::Armv8Sha), "the ARMv8 engine runs here");
    if (expectX86)
        check(Sha256Core::runs(Engine::X86Sha), "the x86 engine runs here");

    std::vector<Engine> engines;
    // Forcing an engine whose instructions the processor lacks could end the process, so only
    // those that runs() accepts are tried.
    for (const Engine engine : {Engine::Portable, Engine::X86Sha, Engine::Armv8Sha}) {
        if (Sha256Core::runs(engine))
            engines.push_back(engine);
    }

    // FIPS 180-2 Appendix B.1-B.3, and the empty message.
    const struct {
        std::string message;
        const char *digest;
    } hashes[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    };
    // RFC 7914 §11, PBKDF2-HMAC-SHA256, 64 bytes.
    const struct {
        const char *password;
        const char *salt;
        int iterations;
        const char *key;
    } derivations[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };

    // The fixed seed gives the same inputs on every run with the same engines. The generator is
    // not seeded again for each engine, so the inputs also depend on the engines tested before.
    std::mt19937 random(20270102);
    for (const Engine engine : engines) {
        const std::string name = nameOf(engine);
        for (const auto &known : hashes)
            check(digestOf(known.message, engine) == known.digest,
                  name + ": SHA-256 of " + std::to_string(known.message.size()) + " bytes");
        for (const auto &known : derivations)
            check(derive(known.password, known.salt, known.iterations, engine) == known.key,
                  name + ": PBKDF2 of " + known.password);
        // Keys and salts of every length around the block and padding
        // boundaries, against the portable engine.
        for (const std::size_t passwordSize : {0, 1, 32, 63, 64, 65, 200}) {
            // HMAC hashes a 64-byte key block, the salt and a 4-byte block number, and padding
            // takes at least 9 bytes. A salt of 51 makes 55 bytes and still fits one block with
            // its padding; 52 makes 56 and needs another. 60 fills a block exactly. Likewise a
            // password of 64 is used as it is, while 65 is hashed first.
            for (const std::size_t saltSize : {0, 16, 51, 52, 55, 60, 64, 120}) {
                std::string password(passwordSize, '\0');
                std::string salt(saltSize, '\0');
                for (char &c : password)
                    c = char(random());
                for (char &c : salt)
                    c = char(random());
                // One to three iterations: password 65 and salt 51 give 116 % 3 + 1 = 3.
                const int iterations = int(passwordSize + saltSize) % 3 + 1;
                // For the portable engine this compares it with itself; the published answers
                // above are what hold it.
                check(
                    derive(password, salt, iterations, engine) == derive(password, salt, iterations, Engine::Portable),
                    name + ": PBKDF2, password " + std::to_string(passwordSize) + ", salt " + std::to_string(saltSize));
            }
        }
        for (int round = 0; round < 20000; ++round) {
            Sha256Core::State state;
            std::uint32_t words[16];
            for (std::uint32_t &word : state)
                word = std::uint32_t(random());
            for (std::uint32_t &word : words)
                word = std::uint32_t(random());
            // Copied before either call, as both compress in place and must start from the same
            // state.
            Sha256Core::State expected = state;
            Sha256Core::compressPortable(expected, words);
            Sha256Core::compression(engine)(state, words);
            if (state != expected) {
                check(false, name + ": compression, round " + std::to_string(round));
                // One report is enough for an engine that differs; the remaining rounds would
                // mostly repeat it.
                break;
            }
        }
        std::printf("%s  %s: %s\n", failures == 0 ? "PASS" : "FAIL", name.c_str(),
                    "known answers, lengths, 20000 compressions");
    }
    // Not the count itself: an exit status keeps only 8 bits on Unix, so 256 failures would read
    // as success.
    return failures == 0 ? 0 : 1;
}
