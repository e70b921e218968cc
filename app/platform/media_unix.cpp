// The removable media of the systems that mount them under a folder of their
// own: Linux and the other Unix systems (udisks), and macOS.

#include "app/platform/platform.h"

#include <QDir>
#include <QStorageInfo>

bool isRemovableMediaRoot(const QString &root)
{
    const QStringList parts = QDir::cleanPath(root).split(QLatin1Char('/'), Qt::SkipEmptyParts);
#if defined(Q_OS_MACOS)
    return parts.size() == 2 && parts.at(0) == QLatin1String("Volumes");
#else
    if (parts.size() == 3 && parts.at(0) == QLatin1String("media"))
        return true;
    // A medium mounted for no particular user, as some systems do.
    if (parts.size() == 2 && parts.at(0) == QLatin1String("media"))
        return true;
    return parts.size() == 4 && parts.at(0) == QLatin1String("run") && parts.at(1) == QLatin1String("media");
#endif
}

QList<MediaPlace> removableMedia()
{
    QList<MediaPlace> media;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid() || !volume.isReady() || !isRemovableMediaRoot(root))
            continue;
        // A medium without a label is named by its folder, as the desktop does.
        const QString name = volume.displayName();
        media.append({name.isEmpty() || name == root ? QDir(root).dirName() : name, root});
    }
    std::sort(media.begin(), media.end(),
              [](const MediaPlace &a, const MediaPlace &b) { return a.name.localeAwareCompare(b.name) < 0; });
    return media;
}
