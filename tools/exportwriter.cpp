#include "tools/exportwriter.h"

#include "crypto/cryptolibrary.h"
#include "data/dataexportformat.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <cmath>

QByteArray writeExport(const QByteArray &contentJson, const QString &password, const ExportOptions &options)
{
    const QByteArray plaintext = options.compress ? qCompress(contentJson, 9) : contentJson;
    QJsonObject container{
        {QStringLiteral("application"), DataExportFormat::APPLICATION},
        {QStringLiteral("type"), DataExportFormat::TYPE},
        {QStringLiteral("format"), DataExportFormat::FORMAT_VERSION},
        {QStringLiteral("encryption"), CryptoLibrary::encryptWithIterations(plaintext, password, options.iterations)},
    };
    if (options.compress)
        container.insert(QStringLiteral("compression"), DataExportFormat::COMPRESSION);
    return QJsonDocument(container).toJson(QJsonDocument::Indented);
}

namespace {

struct Generator {
    QRandomGenerator random;

    int between(int low, int high) { return int(random.bounded(low, high + 1)); }
    bool chance(double p) { return random.generateDouble() < p; }
    template <typename T, std::size_t N>
    const T &pick(const T (&items)[N])
    {
        return items[random.bounded(int(N))];
    }
};

const char *const TRIGGER_NAMES[] = {"Poor sleep", "Work stress", "Conflict", "Noise",   "Crowds",
                                     "Loneliness", "Pain",        "Deadline", "Bad news"};
const char *const NOTES[] = {
    "Slept badly, woke up twice.",
    "Good talk with my sister.\nFelt lighter afterwards.",
    "Too many meetings today.",
    "Walked by the river in the evening.",
    "Headache since noon.\nTook a break and lay down.\nBetter by dinner.",
    "Cooked something new & it worked out.",
};
struct PlannedActivity {
    const char *name;
    int cost;
    int duration;
};
const PlannedActivity ACTIVITIES[] = {
    {"Work", 4, 240},
    {"Shopping", 2, 45},
    {"Cleaning", 2, 60},
    {"Appointment", 3, 60},
    {"Phone call", 1, 20},
    {"Cooking", 2, 40},
    {"Walk", -2, 30},
    {"Nap", -3, 30},
    {"Reading", -1, 45},
    {"Meditation", -2, 15},
    {"Meeting friends", 3, 120},
};

// The day's underlying state drifts slowly, so the figures look like a real
// person's rather than noise.
double wave(int day, double period, double phase)
{
    return std::sin(2 * M_PI * (day / period + phase));
}

} // namespace

QJsonObject syntheticContent(int days, int moodsPerDay, quint32 seed)
{
    Generator g{QRandomGenerator(seed)};
    const QDate to(2026, 12, 15);
    const QDate from = to.addDays(-(std::max(days, 1) - 1));

    QJsonArray moods, triggers, activities;
    QJsonObject morningDone, eveningDone;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const int index = int(from.daysTo(day));
        if (g.chance(0.09))
            continue; // a day without any entry
        const double mood = 0.5 + 0.25 * wave(index, 23, 0.1) + 0.1 * wave(index, 7, 0.3);
        const double stressLevel = 0.45 - 0.2 * wave(index, 17, 0.6);

        for (int m = 0; m < moodsPerDay; ++m) {
            const QTime time(7 + (m * 15) / std::max(moodsPerDay, 1), g.between(0, 59), g.between(0, 59));
            const double noisy = mood + (g.random.generateDouble() - 0.5) * 0.4;
            const int emotion = std::clamp(int(std::lround((1.0 - noisy) * 4)), 0, 4);
            QJsonObject entry{
                {"stamp", QDateTime(day, time).toString(Qt::ISODate)},
                {"emotion", emotion},
                {"energy", std::clamp(int(noisy * 100) + g.between(-10, 10), 0, 100)},
                {"stress", std::clamp(int(stressLevel * 100) + g.between(-15, 15), 0, 100)},
                {"scales",
                 QJsonArray{QJsonObject{{"name", "Slept well"}, {"type", 1}, {"value", g.chance(0.6) ? 1 : 0}},
                            QJsonObject{{"name", "Pain"}, {"type", 2}, {"value", g.between(0, 10)}}}},
            };
            if (g.chance(0.15))
                entry.insert("notes", QString::fromUtf8(g.pick(NOTES)));
            moods.append(entry);
        }

        const int triggerCount = g.chance(0.3) ? 0 : g.between(1, 7);
        for (int t = 0; t < triggerCount; ++t) {
            QJsonArray items;
            const int itemCount = g.between(1, 3);
            for (int i = 0; i < itemCount; ++i) {
                items.append(QJsonObject{{"name", QString::fromUtf8(g.pick(TRIGGER_NAMES))},
                                         {"intensity", std::clamp(int(stressLevel * 10) + g.between(-3, 5), 1, 10)}});
            }
            QJsonObject entry{
                {"stamp", QDateTime(day, QTime(g.between(8, 21), g.between(0, 59))).toString(Qt::ISODate)},
                {"items", items}};
            if (g.chance(0.1))
                entry.insert("notes", QString::fromUtf8(g.pick(NOTES)));
            triggers.append(entry);
        }

        const int activityCount = g.between(3, 8);
        for (int a = 0; a < activityCount; ++a) {
            const PlannedActivity &planned = g.pick(ACTIVITIES);
            const bool timed = g.chance(0.8);
            activities.append(QJsonObject{
                {"day", day.toString(Qt::ISODate)},
                {"time",
                 timed ? QTime(8 + 2 * a % 13, 15 * g.between(0, 3)).toString(QStringLiteral("HH:mm")) : QString()},
                {"duration", timed ? planned.duration : 0},
                {"name", QString::fromUtf8(planned.name)},
                {"cost", planned.cost},
                {"done", g.chance(0.7)},
            });
        }

        if (g.chance(0.72))
            morningDone.insert(day.toString(Qt::ISODate), g.between(1, 4));
        if (g.chance(0.72))
            eveningDone.insert(day.toString(Qt::ISODate), g.between(1, 3));
    }

    const QJsonArray routines{
        QJsonObject{{"name", "Morning routine"},
                    {"kind", "morning"},
                    {"steps", QJsonArray{"Glass of water", "Stretching", "Breakfast", "Plan the day"}},
                    {"done", morningDone}},
        QJsonObject{{"name", "Evening routine"},
                    {"kind", "evening"},
                    {"steps", QJsonArray{"Screens off", "Tea", "Journal"}},
                    {"done", eveningDone}},
    };
    const QJsonArray aboutMe{
        QJsonObject{{"heading", "What helps me"},
                    {"text", "Walks outside, quiet mornings and a clear plan.\nTalking to my sister."}},
        QJsonObject{{"heading", "What I find hard"}, {"text", "Crowded places & loud rooms. Saying no at work."}},
        QJsonObject{{"heading", "What I want you to know"},
                    {"text", "I track most days, but not every day. Gaps don't mean bad days."}},
    };

    return QJsonObject{
        {"format", 1},
        {"name", "Alex Example"},
        {"appVersion", "2.4.1"},
        {"created", QDateTime(to.addDays(1), QTime(9, 30)).toString(Qt::ISODate)},
        {"from", from.toString(Qt::ISODate)},
        {"to", to.toString(Qt::ISODate)},
        {"language", "en"},
        {"moods", moods},
        {"triggers", triggers},
        {"activities", activities},
        {"energyBudget", 12},
        {"routines", routines},
        {"aboutMe", aboutMe},
    };
}
