#pragma once

// The files of tests/data, read whole; a missing one ends the test run with
// its name (a fixture that cannot be read is a broken checkout, not a result).

#include <QByteArray>
#include <QFile>
#include <QString>

// A path under tests/data, or any other path as it is.
inline QByteArray readFixture(const QString &path)
{
    const QString full = path.startsWith(QLatin1Char('/')) ? path : QStringLiteral(TEST_DATA_DIR "/") + path;
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(full));
    return file.readAll();
}
