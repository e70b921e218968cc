// libFuzzer target: CryptoLibrary::decrypt on any envelope object. Counts
// above the minimum are lowered to it, so every input takes milliseconds;
// counts outside the accepted range are kept, they are turned away at once.

#include "crypto/cryptolibrary.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QJsonObject envelope =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))).object();
    const int iterations = envelope.value(QStringLiteral("iter")).toInt(0);
    if (iterations > CryptoLibrary::MIN_ITERATIONS && iterations <= CryptoLibrary::MAX_ITERATIONS)
        envelope.insert(QStringLiteral("iter"), CryptoLibrary::MIN_ITERATIONS);
    bool ok = true;
    const QByteArray plaintext = CryptoLibrary::decrypt(envelope, QStringLiteral("pass word ß"), &ok);
    if (!ok && !plaintext.isEmpty())
        __builtin_trap();
    return 0;
}
