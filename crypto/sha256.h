#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// SHA-256 (FIPS 180-4) with its compression function open, so that PBKDF2's
// hundreds of thousands of HMACs of one 32-byte value start from the key's
// hashed pads instead of hashing them again each time: two compressions an
// iteration where a general HMAC takes four, and no allocation.
class Sha256
{
public:
    using State = std::array<std::uint32_t, 8>;

    static constexpr State INITIAL = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

    // One 64-byte block into the state.
    static void compress(State &state, const unsigned char *block);

    // The digest of a whole message.
    [[nodiscard]] static QByteArray hash(const QByteArray &message);
};

// One 32-byte block T_i of PBKDF2-HMAC-SHA-256 (RFC 8018 §5.2) into out.
void pbkdf2Sha256Block(const QByteArray &password, const QByteArray &salt, int iterations, std::uint32_t blockNumber,
                       char *out);
