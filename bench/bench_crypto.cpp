// Key derivation against the floor the toolkit's HMAC allows, counter-mode
// throughput, and opening a 1 MiB envelope.

#include "bench/hmacfloor.h"
#include "crypto/cryptolibrary.h"
#include "crypto/sha256.h"

#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#ifdef HAVE_OPENSSL
#include <openssl/evp.h>
#endif

namespace {

// Both key derivation benchmarks take this password and salt, so their times can be set side by
// side.
const QByteArray PASSWORD("correct horse battery staple");
const QByteArray SALT = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// The toolkit's HMAC loop, measured once in this run (the best of three):
// the reference of every derivation's "of_toolkit_loop", since the
// machines are shared and the ratio is what holds from one run to the next.
double toolkitLoopSeconds()
{
    static const double seconds = [] {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(hmacFloor(PASSWORD, SALT));
            best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
        }
        return best;
    }();
    return seconds;
}

// Runs the derivation, and says its best time against the toolkit's loop.
template <typename Derive>
void measured(benchmark::State &state, Derive derive)
{
    const double reference = toolkitLoopSeconds();
    double best = 1e9;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        derive();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["of_toolkit_loop"] = best / reference;
    state.counters["best_ms"] = best * 1000;
}

void pbkdf2(benchmark::State &state)
{
    measured(state, [] {
        benchmark::DoNotOptimize(CryptoLibrary::pbkdf2Sha256(PASSWORD, SALT, CryptoLibrary::ITERATIONS, 64));
    });
}

// Each engine this processor runs, on two threads as the derivation does.
void pbkdf2Engine(benchmark::State &state)
{
    const auto engine = Sha256Core::Engine(state.range(0));
    if (!Sha256Core::runs(engine)) {
        state.SkipWithError("this processor does not run the engine");
        return;
    }
    measured(state, [engine] {
        char out[64];
        std::unique_ptr<QThread> second(QThread::create(
            [engine, &out] { pbkdf2Sha256Block(PASSWORD, SALT, CryptoLibrary::ITERATIONS, 2, out + 32, engine); }));
        second->start();
        pbkdf2Sha256Block(PASSWORD, SALT, CryptoLibrary::ITERATIONS, 1, out, engine);
        second->wait();
        benchmark::DoNotOptimize(out);
    });
}

#ifdef HAVE_OPENSSL
// OpenSSL's PBKDF2, on one thread and with its two blocks on two threads.
void openSsl(benchmark::State &state)
{
    const bool twoThreads = state.range(0) == 2;
    auto block = [](int number, unsigned char *out) {
        // The second block alone is not what OpenSSL derives for 32 bytes,
        // but it costs the same: the peer's time is what is measured.
        QByteArray salt = SALT;
        salt.append(char(number));
        PKCS5_PBKDF2_HMAC(PASSWORD.constData(), int(PASSWORD.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          CryptoLibrary::ITERATIONS, EVP_sha256(), 32, out);
    };
    measured(state, [twoThreads, block] {
        unsigned char out[64];
        if (twoThreads) {
            std::unique_ptr<QThread> second(QThread::create([&block, &out] { block(2, out + 32); }));
            second->start();
            block(1, out);
            second->wait();
        } else {
            PKCS5_PBKDF2_HMAC(PASSWORD.constData(), int(PASSWORD.size()),
                              reinterpret_cast<const unsigned char *>(SALT.constData()), int(SALT.size()),
                              CryptoLibrary::ITERATIONS, EVP_sha256(), 64, out);
        }
        benchmark::DoNotOptimize(out);
    });
}
#endif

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

BENCHMARK(pbkdf2)->Name("pbkdf2Sha256/310000/64")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(pbkdf2Engine)
    ->Name("pbkdf2Sha256/engine")
    ->Arg(int(Sha256Core::Engine::Portable))
    ->Arg(int(Sha256Core::Engine::X86Sha))
    ->Arg(int(Sha256Core::Engine::Armv8Sha))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
#ifdef HAVE_OPENSSL
BENCHMARK(openSsl)->Name("openssl/threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2);
#endif
BENCHMARK(hmacFloorBench)->Name("hmacFloor/310000/64")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(aesCtr)->Name("aes256Ctr/64MiB")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(decrypt1MiB)->Name("decrypt/1MiB/iter1000")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
