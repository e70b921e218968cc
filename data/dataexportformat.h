#pragma once

#include <QString>

// Fixed texts of the export container. Only read; the viewer writes no exports
// of its own except through the test tool.
namespace DataExportFormat {
inline const QString APPLICATION = QStringLiteral("Vindoro");
inline const QString TYPE = QStringLiteral("data-export");
inline const QString COMPRESSION = QStringLiteral("zlib");
inline const QString EXTENSION = QStringLiteral("vindoro");

// Highest version of the container and of the content that this viewer reads.
inline constexpr int FORMAT_VERSION = 1;
} // namespace DataExportFormat
