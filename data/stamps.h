#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The values of the content's stamps and days, read as both readers of the
// content read them. A stamp without a zone is kept as written, as a
// wall-clock time that no zone shifts; an invalid stamp or date is null.
[[nodiscard]] QDateTime stampFromText(const QString &text);
[[nodiscard]] QDate dateFromText(const QString &text);
