#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// SHA-256 (FIPS 180-4) and one block of PBKDF2-HMAC-SHA-256 (RFC 8018 §5.2)
// on the engines processors have: the portable compression everywhere, the
// x86 SHA extensions and the ARMv8 SHA-2 instructions where the processor
// runs them, chosen at run time. Free of the toolkit, so that the ARM
// engine's check is built for a processor the toolkit is not installed for
// here (tests/crosscheck).
namespace Sha256Core {

using State = std::array<std::uint32_t, 8>;

inline constexpr State INITIAL = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

extern const std::uint32_t ROUND_CONSTANTS[64];

enum class Engine { Portable, X86Sha, Armv8Sha };

// One block of 16 message words (read big-endian from its bytes) into the state.
using Compression = void (*)(State &state, const std::uint32_t *words);

void compressPortable(State &state, const std::uint32_t *words);
// Only in a build for the processor family; called only where runs() says so.
#if defined(__x86_64__) || defined(__i386__)
void compressX86Sha(State &state, const std::uint32_t *words);
#endif
#if defined(__aarch64__)
void compressArmv8Sha(State &state, const std::uint32_t *words);
#endif

// Whether this processor runs the engine; the portable one always.
[[nodiscard]] bool runs(Engine engine);
// The fastest engine this processor runs.
[[nodiscard]] Engine best();
[[nodiscard]] Compression compression(Engine engine);

void hash(const unsigned char *data, std::size_t size, unsigned char digest[32], Engine engine = best());

// T_blockNumber of PBKDF2-HMAC-SHA-256 into out.
void pbkdf2Block(const unsigned char *password, std::size_t passwordSize, const unsigned char *salt,
                 std::size_t saltSize, int iterations, std::uint32_t blockNumber, unsigned char out[32],
                 Engine engine = best());

} // namespace Sha256Core
