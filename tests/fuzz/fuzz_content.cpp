// libFuzzer target: any content past decryption. Each input is sealed into a
// valid export at the minimum iteration count and loaded as the viewer does;
// what loads goes through every report builder and the chart's tooltip.

#include "analysis/analysis.h"
#include "crypto/cryptolibrary.h"
#include "data/exportdata.h"
#include "timeline/timelinewidget.h"
#include "tools/exportwriter.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {

const QString PASSWORD = QStringLiteral("fuzz");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    const QByteArray file =
        writeExport(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), PASSWORD, options);
    ExportData exportData;
    if (exportData.load(file, PASSWORD) != LoadResult::Ok)
        return 0;
    static_cast<void>(Analysis::overviewHtml(exportData));
    static_cast<void>(Analysis::patternsHtml(exportData));
    static_cast<void>(Analysis::aboutMeHtml(exportData));
    TimelineWidget chart;
    chart.setData(&exportData);
    int shown = 0;
    for (auto it = exportData.days.constBegin(); it != exportData.days.constEnd() && shown < 40; ++it, ++shown) {
        static_cast<void>(Analysis::dayHtml(exportData, it.key()));
        static_cast<void>(chart.tooltip(it.key()));
    }
    chart.setData(nullptr);
    return 0;
}
