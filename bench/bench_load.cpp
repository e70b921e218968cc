// Loading a long export: the key derivation apart from the rest (decryption,
// expansion, parsing, conversion, summaries), and beside it the records read
// straight from the content JSON, through the toolkit's document, and a bare
// parse of the same JSON, measured in one run.

#include "crypto/cryptolibrary.h"
#include "data/contentreader.h"
#include "data/exportdata.h"
#include "tools/exportwriter.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

const QString PASSWORD = QStringLiteral("tide-lamp-9");

struct TenYears {
    QByteArray content;
    QByteArray file;
    TenYears()
    {
        content = QJsonDocument(syntheticContent(3650, 10, 7)).toJson(QJsonDocument::Compact);
        ExportOptions options;
        options.iterations = CryptoLibrary::MIN_ITERATIONS;
        file = writeExport(content, PASSWORD, options);
    }
};

const TenYears &tenYears()
{
    static const TenYears data;
    return data;
}

void keyDerivation(benchmark::State &state)
{
    const QByteArray salt(16, 's');
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoLibrary::pbkdf2Sha256(PASSWORD.toUtf8(), salt, int(state.range(0)), 64));
}

void load(benchmark::State &state)
{
    const TenYears &data = tenYears();
    state.counters["content_bytes"] = double(data.content.size());
    for (auto _ : state) {
        ExportData exportData;
        if (exportData.load(data.file, PASSWORD) != LoadResult::Ok)
            state.SkipWithError("the export did not load");
        benchmark::DoNotOptimize(exportData.days);
    }
}

void bareParse(benchmark::State &state)
{
    const TenYears &data = tenYears();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(data.content));
}

// The records read straight from the text, as an open does.
void directRead(benchmark::State &state)
{
    const TenYears &data = tenYears();
    for (auto _ : state) {
        ExportData exportData;
        if (readContentDirectly(data.content, exportData) != LoadResult::Ok)
            state.SkipWithError("the direct reader did not read the export");
        benchmark::DoNotOptimize(exportData.moods);
    }
}

// The records through the toolkit's document, as a content the direct
// reader leaves alone is read.
void documentRead(benchmark::State &state)
{
    const TenYears &data = tenYears();
    for (auto _ : state) {
        ExportData exportData;
        QByteArray text = data.content;
        if (exportData.readDocument(text) != LoadResult::Ok)
            state.SkipWithError("the document did not read the export");
        benchmark::DoNotOptimize(exportData.moods);
    }
}

} // namespace

BENCHMARK(keyDerivation)
    ->Name("keyDerivation")
    ->Arg(CryptoLibrary::MIN_ITERATIONS)
    ->Arg(CryptoLibrary::ITERATIONS)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Name("load/10years/iter1000")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(directRead)->Name("readContentDirectly/10years")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(documentRead)->Name("readDocument/10years")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(bareParse)->Name("QJsonDocument::fromJson/10years")->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    tenYears(); // built before any timing starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
