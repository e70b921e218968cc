#pragma once

// Writes export files the way the phone app does, for the tests, the
// benchmarks and the demo. The viewer itself never writes one.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct ExportOptions {
    int iterations = 310000;
    bool compress = true;
};

// The whole .vindoro file for the given content JSON.
[[nodiscard]] QByteArray writeExport(const QByteArray &contentJson, const QString &password,
                                     const ExportOptions &options = {});

// Plausible generated content over `days` days ending on 2026-12-15: several
// moods a day with a yes/no and a 0-10 scale and occasional multi-line notes,
// trigger entries, a daily energy plan with recharging activities, two
// routines, about-me texts, and some days without any entry. The same seed
// always gives the same content.
[[nodiscard]] QJsonObject syntheticContent(int days, int moodsPerDay, quint32 seed);
