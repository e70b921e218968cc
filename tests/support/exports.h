#pragma once

// Small export files for the window tests, written at the minimum iteration
// count so that each opening takes milliseconds.

#include "crypto/cryptolibrary.h"
#include "tools/exportwriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

inline QString writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

inline QString writeExportFile(const QDir &dir, const QString &name, const QJsonObject &content,
                               const QString &password)
{
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    return writeFile(dir, name, writeExport(QJsonDocument(content).toJson(), password, options));
}
