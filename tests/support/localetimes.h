#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>

// Expected texts with their times as the toolkit's locale data writes them:
// "8:30 AM" up to CLDR 41 (Qt 6.4), "8:30\u202FAM" with a narrow no-break
// space from CLDR 42 on. Written in the tests the first way.
inline QString localeTimes(const QString &expected)
{
    const QLocale locale;
    const QString written = locale.toString(QTime(8, 0), QLocale::ShortFormat);
    const QString am = locale.amText();
    if (!written.startsWith(QLatin1String("8:00")) || !written.endsWith(am))
        return expected;
    const QString separator = written.mid(4, written.size() - 4 - am.size());
    QString adapted = expected;
    static const QRegularExpression marked(QStringLiteral("(\\d) (AM|PM)\\b"));
    adapted.replace(marked, QStringLiteral("\\1") + separator + QStringLiteral("\\2"));
    return adapted;
}

inline QStringList localeTimes(const QStringList &expected)
{
    QStringList adapted;
    for (const QString &text : expected)
        adapted << localeTimes(text);
    return adapted;
}
