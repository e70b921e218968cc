#pragma once

#include "crypto/sha256core.h"

#include <QByteArray>

#include <cstdint>

// SHA-256 on the toolkit's byte arrays, on the fastest engine this processor
// runs (crypto/sha256core.h). PBKDF2's hundreds of thousands of HMACs of one
// 32-byte value start from the key's hashed pads instead of hashing them
// again each time: two compressions an iteration where a general HMAC takes
// four, and no allocation.
namespace Sha256 {

// The digest of a whole message.
[[nodiscard]] QByteArray hash(const QByteArray &message, Sha256Core::Engine engine = Sha256Core::best());

} // namespace Sha256

// One 32-byte block T_i of PBKDF2-HMAC-SHA-256 (RFC 8018 §5.2) into out.
void pbkdf2Sha256Block(const QByteArray &password, const QByteArray &salt, int iterations, std::uint32_t blockNumber,
                       char *out, Sha256Core::Engine engine = Sha256Core::best());
