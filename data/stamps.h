#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

// A wall-clock time in UTC, written as each version of the toolkit wants it:
// its zone object is as light as Qt::UTC only from 6.5 on, and Qt::UTC is
// deprecated in the newest.
[[nodiscard]] inline QDateTime utcStamp(const QDate &date, const QTime &time)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime(date, time, QTimeZone(QTimeZone::UTC));
#else
    return QDateTime(date, time, Qt::UTC);
#endif
}

// The values of the content's stamps and days, read as both readers of the
// content read them. A stamp without a zone is kept as written, as a
// wall-clock time that no zone shifts; an invalid stamp or date is null.
[[nodiscard]] QDateTime stampFromText(const QString &text);
[[nodiscard]] QDate dateFromText(const QString &text);
