/*
 * Wraps the functions of Sha256Core for callers that hold Qt byte arrays, handing over raw
 * pointers, sizes and the chosen engine unchanged.
 */
#include "crypto/sha256.h"

QByteArray Sha256::hash(const QByteArray &message, Sha256Core::Engine engine)
{
    // Left unfilled because the core writes all 32 bytes.
    QByteArray digest(32, Qt::Uninitialized);
    Sha256Core::hash(reinterpret_cast<const unsigned char *>(message.constData()), std::size_t(message.size()),
                     reinterpret_cast<unsigned char *>(digest.data()), engine);
    return digest;
}

// out must have room for 32 bytes.
void pbkdf2Sha256Block(const QByteArray &password, const QByteArray &salt, int iterations, std::uint32_t blockNumber,
                       char *out, Sha256Core::Engine engine)
{
    Sha256Core::pbkdf2Block(reinterpret_cast<const unsigned char *>(password.constData()), std::size_t(password.size()),
                            reinterpret_cast<const unsigned char *>(salt.constData()), std::size_t(salt.size()),
                            iterations, blockNumber, reinterpret_cast<unsigned char *>(out), engine);
}
