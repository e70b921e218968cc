// make-export: writes .vindoro files for tests, benchmarks and the demo.

#include "tools/exportwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

namespace {

// Returns 2 so that callers can return its result directly; a file that cannot be read or written
// ends with 1 instead.
int usage()
{
    QTextStream(stderr) << "usage: make-export CONTENT.json PASSWORD OUT.vindoro [--iterations N] [--no-compression]\n"
                           "       make-export --synthetic DAYS MOODS_PER_DAY [--seed S] PASSWORD OUT.vindoro\n"
                           "                   [--iterations N] [--no-compression]\n";
    return 2;
}

// Refuses zero, negative numbers, text that is not a number and values too large for an int. The
// target is overwritten even on failure, so callers must not go on to use it.
bool toPositive(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    ExportOptions options;
    bool synthetic = false;
    int days = 0, moodsPerDay = 0, seed = 1;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--iterations") && i + 1 < args.size()) {
            if (!toPositive(args.at(++i), &options.iterations))
                return usage();
        } else if (arg == QLatin1String("--no-compression")) {
            options.compress = false;
        } else if (arg == QLatin1String("--seed") && i + 1 < args.size()) {
            if (!toPositive(args.at(++i), &seed))
                return usage();
        } else if (arg == QLatin1String("--synthetic") && i + 2 < args.size()) {
            synthetic = true;
            // Evaluated from left to right, so the days are read before the moods per day.
            if (!toPositive(args.at(++i), &days) || !toPositive(args.at(++i), &moodsPerDay))
                return usage();
        } else {
            // Options may stand anywhere among the other arguments. Whatever matches no branch
            // above, including an option without its value, is kept as positional.
            positional << arg;
        }
    }

    QByteArray content;
    if (synthetic) {
        if (positional.size() != 2)
            return usage();
        content = QJsonDocument(syntheticContent(days, moodsPerDay, quint32(seed))).toJson(QJsonDocument::Compact);
    } else {
        if (positional.size() != 3)
            return usage();
        // Taking the content path off the list leaves the password first and the output path
        // second, as in synthetic mode.
        QFile in(positional.takeFirst());
        if (!in.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << in.fileName() << "\n";
            return 1;
        }
        content = in.readAll();
    }

    QFile out(positional.at(1));
    // An existing file is emptied on opening. The export is built only once that has succeeded,
    // which saves the costly key derivation when the path is unusable.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(writeExport(content, positional.at(0), options)) < 0) {
        QTextStream(stderr) << "cannot write " << out.fileName() << "\n";
        return 1;
    }
    return 0;
}
