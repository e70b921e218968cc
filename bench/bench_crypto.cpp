// Key derivation against the floor the toolkit's HMAC allows, counter-mode
// throughput, and opening a 1 MiB envelope.

#include "bench/hmacfloor.h"
#include "crypto/cryptolibrary.h"

#include <benchmark/benchmark.h>

namespace {

// Both key derivation benchmarks take this password and salt, so their times can be set side by
// side.
const QByteArray PASSWORD("correct horse battery staple");
const QByteArray SALT = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

void pbkdf2(benchmark::State &state)
{
    // SHA-256 gives 32 bytes a block, so 64 bytes of output take two blocks, each with its own
    // full run of iterations.
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoLibrary::pbkdf2Sha256(PASSWORD, SALT, CryptoLibrary::ITERATIONS, 64));
}

void hmacFloorBench(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hmacFloor(PASSWORD, SALT));
}

void aesCtr(benchmark::State &state)
{
    // The buffers are made before the loop, so filling 64 MiB is not timed.
    const QByteArray key(32, '\x42');
    const QByteArray iv(16, '\x07');
    const QByteArray data(64 * 1024 * 1024, '\x5a');
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoLibrary::aes256Ctr(key, iv, data));
    // Turns the time into a throughput. The product is 64 bits wide: 32 iterations already make
    // 2^31 bytes, too many for a 32-bit int.
    state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
}

void decrypt1MiB(benchmark::State &state)
{
    const QByteArray plaintext(1024 * 1024, 'p');
    const QString password = QStringLiteral("tide-lamp-9");
    // Sealed once, outside the timed loop, so the figure covers opening alone.
    const QJsonObject envelope =
        CryptoLibrary::encryptWithIterations(plaintext, password, CryptoLibrary::MIN_ITERATIONS);
    for (auto _ : state) {
        // Starts false in each iteration, so an earlier success cannot hide a failed opening,
        // which is reported as an error.
        bool ok = false;
        benchmark::DoNotOptimize(CryptoLibrary::decrypt(envelope, password, &ok));
        if (!ok)
            state.SkipWithError("envelope did not open");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * plaintext.size());
}

} // namespace

// MinTime repeats a slow call for about three seconds, which steadies its average.
BENCHMARK(pbkdf2)->Name("pbkdf2Sha256/310000/64")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(hmacFloorBench)->Name("hmacFloor/310000/64")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(aesCtr)->Name("aes256Ctr/64MiB")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(decrypt1MiB)->Name("decrypt/1MiB/iter1000")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
