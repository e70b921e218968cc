#include "data/stamps.h"

#include <QTime>

namespace {

// Two digits at a place of the text, or -1.
int twoDigits(const QString &text, int at)
{
    const QChar a = text.at(at);
    const QChar b = text.at(at + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

// The shape the app writes every stamp in, "2026-03-01T08:30:00", read
// directly: the general parser takes most of the time of a long export's
// stamps. Null for any other text.
QDateTime plainStamp(const QString &text)
{
    if (text.size() != 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')
        || text.at(10) != QLatin1Char('T') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return QDateTime();
    const int century = twoDigits(text, 0);
    const int year = twoDigits(text, 2);
    const int month = twoDigits(text, 5);
    const int day = twoDigits(text, 8);
    const int hour = twoDigits(text, 11);
    const int minute = twoDigits(text, 14);
    const int second = twoDigits(text, 17);
    // 24:00 and leap seconds are the general parser's to read.
    if (century < 0 || year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return QDateTime();
    const QDate date(century * 100 + year, month, day);
    if (!date.isValid())
        return QDateTime();
    return utcStamp(date, QTime(hour, minute, second));
}

bool hasZone(const QString &text)
{
    return text.endsWith(QLatin1Char('Z')) || text.endsWith(QLatin1Char('z')) || text.indexOf(QLatin1Char('+'), 11) > 0
           || text.indexOf(QLatin1Char('-'), 11) > 0;
}

// Reading a stamp without a zone as local time instead would move or drop
// entries that fall into a daylight-saving gap, and asks the operating
// system's zone rules for every single stamp.
QDateTime asWritten(const QDateTime &stamp)
{
    return stamp.timeSpec() == Qt::LocalTime ? utcStamp(stamp.date(), stamp.time()) : stamp;
}

} // namespace

QDateTime stampFromText(const QString &text)
{
    QDateTime stamp = plainStamp(text);
    if (stamp.isValid())
        return stamp;
    if (text.size() > 10 && text.at(10) == QLatin1Char('T') && !hasZone(text))
        stamp = QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODate);
    else
        stamp = asWritten(QDateTime::fromString(text, Qt::ISODate));
    if (!stamp.isValid())
        stamp = asWritten(QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return stamp;
}

QDate dateFromText(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}
