// open-export: loads a .vindoro file as the viewer does and prints what it
// holds, for checking exports and measuring a load on its own
// (for example under /usr/bin/time -v).

#include "data/exportdata.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: open-export FILE.vindoro PASSWORD\n";
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << file.fileName() << "\n";
        return 1;
    }
    ExportData data;
    const LoadResult result = data.load(file.readAll(), args.at(2));
    out << "result " << int(result) << "\n";
    if (result != LoadResult::Ok)
        return 1;
    out << "period " << data.from.toString(Qt::ISODate) << " to " << data.to.toString(Qt::ISODate) << "\n"
        << "moods " << data.moods.size() << ", triggers " << data.triggers.size() << ", activities "
        << data.activities.size() << ", routines " << data.routines.size() << ", about me " << data.aboutMe.size()
        << ", days " << data.days.size() << "\n";
    return 0;
}
