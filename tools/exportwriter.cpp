/*
 * Packs content JSON into an encrypted export file, and generates made-up content to put in one.
 * The content passes through optional compression and then encryption, and ends up inside a small
 * JSON container whose other fields stay readable. The generator walks the period day by day,
 * combining slow sine waves with random noise, and collects moods, triggers, activities and
 * routine steps as it goes. All its random values come from one seeded stream, so adding, removing
 * or moving a draw changes everything generated after it, even for the same seed.
 */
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

using namespace Qt::StringLiterals;

QByteArray writeExport(const QByteArray &contentJson, const QString &password, const ExportOptions &options)
{
    // Compression has to come before encryption, since encrypted bytes hardly shrink. qCompress
    // puts the uncompressed length in four bytes ahead of the zlib data, so a plain zlib reader
    // must skip them.
    const QByteArray plaintext = options.compress ? qCompress(contentJson, 9) : contentJson;
    QJsonObject container{
        {QStringLiteral("application"), DataExportFormat::APPLICATION},
        {QStringLiteral("type"), DataExportFormat::TYPE},
        {QStringLiteral("format"), DataExportFormat::FORMAT_VERSION},
        {QStringLiteral("encryption"), CryptoLibrary::encryptWithIterations(plaintext, password, options.iterations)},
    };
    // The key is left out altogether for uncompressed content. It stands outside the encrypted
    // part, so it can be read before decrypting.
    if (options.compress)
        container.insert(QStringLiteral("compression"), DataExportFormat::COMPRESSION);
    return QJsonDocument(container).toJson(QJsonDocument::Indented);
}

namespace {

struct Generator {
    QRandomGenerator random;

    // bounded excludes its upper end, so the added 1 makes both ends possible: between(0, 59) can
    // return 59.
    int between(int low, int high) { return int(random.bounded(low, high + 1)); }
    // generateDouble stays below 1, so a chance of 1 always succeeds and a chance of 0 never does.
    // Either way one draw is used up.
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
// A negative cost marks an activity that gives energy back, such as the nap at -3.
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
    // Swings between -1 and 1 and repeats every period days. The phase is a fraction of a full
    // turn, so 0.25 starts at the peak. As period is a double, the division keeps its fraction.
    return std::sin(2 * M_PI * (day / period + phase));
}

} // namespace

QJsonObject syntheticContent(int days, int moodsPerDay, quint32 seed)
{
    Generator g{QRandomGenerator(seed)};
    const QDate to(2026, 12, 15);
    // Both ends count: 10 days start on 2026-12-06, and 0 or fewer are treated as a single day.
    const QDate from = to.addDays(-(std::max(days, 1) - 1));

    QJsonArray moods, triggers, activities;
    QJsonObject morningDone, eveningDone;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const int index = int(from.daysTo(day));
        // Drawn before anything else for the day, so a skipped day uses up just this one draw. The
        // waves go by index and carry on across the gap.
        if (g.chance(0.09))
            continue; // a day without any entry
        // The two waves keep mood between 0.15 and 0.85, and the one below keeps stress between
        // 0.25 and 0.65. Their different periods stop the curves from moving in step.
        const double mood = 0.5 + 0.25 * wave(index, 23, 0.1) + 0.1 * wave(index, 7, 0.3);
        const double stressLevel = 0.45 - 0.2 * wave(index, 17, 0.6);

        for (int m = 0; m < moodsPerDay; ++m) {
            // Spreads the entries from 7 o'clock to before 22: three moods fall in the hours 7, 12
            // and 17. With up to 15 a day each has its own hour, so the stamps stay in order.
            const QTime time(7 + (m * 15) / std::max(moodsPerDay, 1), g.between(0, 59), g.between(0, 59));
            const double noisy = mood + (g.random.generateDouble() - 0.5) * 0.4;
            // A lower number is a better mood: 0.5 gives 2, and 0.85 gives 0.6, rounded to 1.
            // Energy below uses the same noisy value, so the two move together; its extra noise
            // can take it past 0 or 100, hence the clamp.
            const int emotion = std::clamp(int(std::lround((1.0 - noisy) * 4)), 0, 4);
            QJsonObject entry{
                {u"stamp"_s, QDateTime(day, time).toString(Qt::ISODate)},
                {u"emotion"_s, emotion},
                {u"energy"_s, std::clamp(int(noisy * 100) + g.between(-10, 10), 0, 100)},
                {u"stress"_s, std::clamp(int(stressLevel * 100) + g.between(-15, 15), 0, 100)},
                {u"scales"_s,
                 QJsonArray{
                     QJsonObject{{u"name"_s, u"Slept well"_s}, {u"type"_s, 1}, {u"value"_s, g.chance(0.6) ? 1 : 0}},
                     QJsonObject{{u"name"_s, u"Pain"_s}, {u"type"_s, 2}, {u"value"_s, g.between(0, 10)}}}},
            };
            if (g.chance(0.15))
                entry.insert(u"notes"_s, QString::fromUtf8(g.pick(NOTES)));
            moods.append(entry);
        }

        // About three days in ten have no triggers. The others get one to seven entries, whose
        // random times follow no order within the day.
        const int triggerCount = g.chance(0.3) ? 0 : g.between(1, 7);
        for (int t = 0; t < triggerCount; ++t) {
            QJsonArray items;
            const int itemCount = g.between(1, 3);
            for (int i = 0; i < itemCount; ++i) {
                // A stress level of 0.45 gives 4, and the noise spreads that from 1 to 9. At 0.25
                // the lowest result would be -1, which the clamp raises to 1. Names are drawn
                // independently, so one entry can hold the same trigger twice.
                items.append(
                    QJsonObject{{u"name"_s, QString::fromUtf8(g.pick(TRIGGER_NAMES))},
                                {u"intensity"_s, std::clamp(int(stressLevel * 10) + g.between(-3, 5), 1, 10)}});
            }
            QJsonObject entry{
                {u"stamp"_s, QDateTime(day, QTime(g.between(8, 21), g.between(0, 59))).toString(Qt::ISODate)},
                {u"items"_s, items}};
            if (g.chance(0.1))
                entry.insert(u"notes"_s, QString::fromUtf8(g.pick(NOTES)));
            triggers.append(entry);
        }

        const int activityCount = g.between(3, 8);
        for (int a = 0; a < activityCount; ++a) {
            const PlannedActivity &planned = g.pick(ACTIVITIES);
            // About one activity in five has no set time; it gets an empty time and a duration of
            // 0.
            const bool timed = g.chance(0.8);
            // The hour advances by two for each activity, from 8 up to 20 for the seventh. An
            // eighth wraps round, as 14 % 13 = 1 gives 9 o'clock.
            activities.append(QJsonObject{
                {u"day"_s, day.toString(Qt::ISODate)},
                {u"time"_s,
                 timed ? QTime(8 + 2 * a % 13, 15 * g.between(0, 3)).toString(QStringLiteral("HH:mm")) : QString()},
                {u"duration"_s, timed ? planned.duration : 0},
                {u"name"_s, QString::fromUtf8(planned.name)},
                {u"cost"_s, planned.cost},
                {u"done"_s, g.chance(0.7)},
            });
        }

        // The upper limits here, 4 and 3, equal the number of steps in the two routines built
        // below, and have to change with them. A day on which a routine was not done gets no key
        // at all.
        if (g.chance(0.72))
            morningDone.insert(day.toString(Qt::ISODate), g.between(1, 4));
        if (g.chance(0.72))
            eveningDone.insert(day.toString(Qt::ISODate), g.between(1, 3));
    }

    // Built after the loop, because the done objects are copied in and must be complete by then.
    const QJsonArray routines{
        QJsonObject{{u"name"_s, u"Morning routine"_s},
                    {u"kind"_s, u"morning"_s},
                    {u"steps"_s, QJsonArray{u"Glass of water"_s, u"Stretching"_s, u"Breakfast"_s, u"Plan the day"_s}},
                    {u"done"_s, morningDone}},
        QJsonObject{{u"name"_s, u"Evening routine"_s},
                    {u"kind"_s, u"evening"_s},
                    {u"steps"_s, QJsonArray{u"Screens off"_s, u"Tea"_s, u"Journal"_s}},
                    {u"done"_s, eveningDone}},
    };
    const QJsonArray aboutMe{
        QJsonObject{{u"heading"_s, u"What helps me"_s},
                    {u"text"_s, u"Walks outside, quiet mornings and a clear plan.\nTalking to my sister."_s}},
        QJsonObject{{u"heading"_s, u"What I find hard"_s},
                    {u"text"_s, u"Crowded places & loud rooms. Saying no at work."_s}},
        QJsonObject{{u"heading"_s, u"What I want you to know"_s},
                    {u"text"_s, u"I track most days, but not every day. Gaps don't mean bad days."_s}},
    };

    // The period's ends are written as computed, even if the first or last day was left without
    // entries. The creation time is the morning after the last day.
    return QJsonObject{
        {u"format"_s, 1},
        {u"name"_s, u"Alex Example"_s},
        {u"appVersion"_s, u"2.4.1"_s},
        {u"created"_s, QDateTime(to.addDays(1), QTime(9, 30)).toString(Qt::ISODate)},
        {u"from"_s, from.toString(Qt::ISODate)},
        {u"to"_s, to.toString(Qt::ISODate)},
        {u"language"_s, u"en"_s},
        {u"moods"_s, moods},
        {u"triggers"_s, triggers},
        {u"activities"_s, activities},
        {u"energyBudget"_s, 12},
        {u"routines"_s, routines},
        {u"aboutMe"_s, aboutMe},
    };
}
