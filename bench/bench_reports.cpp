// The four reports on a 10-year export, beside the same export's load without
// the key derivation (decryption, expansion, parsing, conversion, summaries).

#include "analysis/analysis.h"
#include "crypto/cryptolibrary.h"
#include "data/exportdata.h"
#include "tools/exportwriter.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

const QString PASSWORD = QStringLiteral("tide-lamp-9");

// One synthetic export shared by the benchmarks: file keeps the encrypted bytes for load, which
// reads them again in each pass, and data is the loaded result that the reports only read.
struct TenYears {
    QByteArray file;
    ExportData data;
    TenYears()
    {
        ExportOptions options;
        // The lowest iteration count keeps the key derivation's share of load small;
        // keyDerivationAtMinimum uses the same count, so the two can be subtracted.
        options.iterations = CryptoLibrary::MIN_ITERATIONS;
        file =
            writeExport(QJsonDocument(syntheticContent(3650, 10, 7)).toJson(QJsonDocument::Compact), PASSWORD, options);
        // Stops the process here, since reports timed on an export that failed to load would give
        // meaningless figures.
        if (data.load(file, PASSWORD) != LoadResult::Ok)
            qFatal("the export did not load");
    }
};

const TenYears &tenYears()
{
    // Built on the first call and kept until the process ends, so later calls cost next to nothing
    // inside a timed loop.
    static const TenYears instance;
    return instance;
}

// Minus keyDerivation/iter1000, this is the load without the key derivation.
void load(benchmark::State &state)
{
    for (auto _ : state) {
        // A new object for each pass, so its construction and destruction are timed too.
        ExportData data;
        benchmark::DoNotOptimize(data.load(tenYears().file, PASSWORD));
    }
}

void keyDerivationAtMinimum(benchmark::State &state)
{
    const QByteArray salt(16, 's');
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CryptoLibrary::pbkdf2Sha256(PASSWORD.toUtf8(), salt, CryptoLibrary::MIN_ITERATIONS, 64));
}

// Both reports in one pass, to be held against the sum of overview and patterns timed apart.
void overviewAndPatterns(benchmark::State &state)
{
    const ExportData &data = tenYears().data;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Analysis::overviewHtml(data));
        benchmark::DoNotOptimize(Analysis::patternsHtml(data));
    }
}

void overview(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Analysis::overviewHtml(tenYears().data));
}

void patterns(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Analysis::patternsHtml(tenYears().data));
}

void everyDay(benchmark::State &state)
{
    const ExportData &data = tenYears().data;
    for (auto _ : state) {
        for (QDate day = data.from; day <= data.to; day = day.addDays(1))
            benchmark::DoNotOptimize(Analysis::dayHtml(data, day));
    }
    // daysTo counts steps between dates, and the loop includes both ends: 1 to 10 January is 9
    // steps but 10 days.
    state.counters["days"] = double(data.from.daysTo(data.to) + 1);
    // The rate is days times iterations over CPU time; kInvert turns it into seconds per day. With
    // 3650 days and 0.73 s a pass that is 0.0002, or 200 microseconds.
    state.counters["per_day_us"] =
        benchmark::Counter(double(data.from.daysTo(data.to) + 1),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void aboutMe(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Analysis::aboutMeHtml(tenYears().data));
}

} // namespace

BENCHMARK(keyDerivationAtMinimum)->Name("keyDerivation/iter1000")->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Name("load/10years/iter1000")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(overviewAndPatterns)->Name("overview+patterns/10years")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(overview)->Name("overview/10years")->Unit(benchmark::kMillisecond);
BENCHMARK(patterns)->Name("patterns/10years")->Unit(benchmark::kMillisecond);
BENCHMARK(everyDay)->Name("day/every day of 10years")->Unit(benchmark::kMillisecond);
BENCHMARK(aboutMe)->Name("aboutMe")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    tenYears(); // built before any timing starts
    // Takes the library's own flags, such as the filter, out of argv, so it has to come before the
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
