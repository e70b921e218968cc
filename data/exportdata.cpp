/*
 * Turns the bytes of an export file and a password into records and per-day summaries. load() runs
 * the whole path: it checks the outer object, decrypts and expands the content, has it read
 * directly or through readDocument(), and then calls summarize(). The first step that fails ends
 * the load with its own result. The small read helpers give defaults for missing or odd values, so
 * a flawed field does not reject a file. The queries at the end work on the filled lists, and
 * firstEntry() and lastEntry() need the days that summarize() builds.
 */
#include "data/exportdata.h"

#include "crypto/cryptolibrary.h"
#include "data/contentreader.h"
#include "data/dataexportformat.h"
#include "data/inflate.h"
#include "data/stamps.h"
#include "data/textpool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cstring>

namespace {

// A present key is converted (a value that is not a whole number within int
// reads as 0); a missing key keeps the record's default.
int readInt(const QJsonObject &object, const QString &key, int missing = 0)
{
    const auto it = object.constFind(key);
    return it == object.constEnd() ? missing : it->toInt(0);
}

// The default is clamped like a stored value. With a maximum of 100, a stored 250 becomes 100 and
// a stored -5 becomes 0.
int readClamped(const QJsonObject &object, const QString &key, int missing, int maximum)
{
    return std::clamp(readInt(object, key, missing), 0, maximum);
}

// A missing key or a value that is not text gives the empty text, so callers need no test of their
// own.
QString readText(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

QDateTime readDateTime(const QJsonObject &object, const QString &key)
{
    return stampFromText(readText(object, key));
}

QDate readDate(const QJsonObject &object, const QString &key)
{
    return dateFromText(readText(object, key));
}

// A missing key or a value that is not an array gives an empty array, so the loops over it simply
// do not run.
QJsonArray readArray(const QJsonObject &object, const QString &key)
{
    return object.value(key).toArray();
}

// Reads one mood with its numbers forced into range. The stamp may come out invalid;
// readDocument() tests it afterwards and drops the entry then.
MoodEntry readMood(const QJsonObject &object, TextPool &intern)
{
    MoodEntry mood;
    mood.stamp = readDateTime(object, QStringLiteral("stamp"));
    // The record's own default stands in for a missing key: no emotion reads as 2, while a stored
    // 9 is held at 4. summarize() relies on 0..4 to keep well-being within 0..100.
    mood.emotion = readClamped(object, QStringLiteral("emotion"), mood.emotion, 4);
    mood.energy = readClamped(object, QStringLiteral("energy"), mood.energy, 100);
    mood.stress = readClamped(object, QStringLiteral("stress"), mood.stress, 100);
    mood.notes = intern(readText(object, QStringLiteral("notes")));
    for (const QJsonValue &element : readArray(object, QStringLiteral("scales"))) {
        // An element that is not an object reads as an empty one and still adds a scale, with no
        // name and with 0 for type and value.
        const QJsonObject scale = element.toObject();
        mood.scales.append({intern(readText(scale, QStringLiteral("name"))), readInt(scale, QStringLiteral("type")),
                            readInt(scale, QStringLiteral("value"))});
    }
    return mood;
}

TriggerEntry readTrigger(const QJsonObject &object, TextPool &intern)
{
    TriggerEntry trigger;
    trigger.stamp = readDateTime(object, QStringLiteral("stamp"));
    trigger.notes = intern(readText(object, QStringLiteral("notes")));
    for (const QJsonValue &element : readArray(object, QStringLiteral("items"))) {
        const QJsonObject item = element.toObject();
        trigger.items.append(
            {intern(readText(item, QStringLiteral("name"))), readClamped(item, QStringLiteral("intensity"), 0, 10)});
    }
    return trigger;
}

// Duration and cost are kept as stored, without a clamp, because a negative cost has a meaning of
// its own in summarize().
Activity readActivity(const QJsonObject &object, TextPool &intern)
{
    Activity activity;
    activity.day = readDate(object, QStringLiteral("day"));
    activity.time = intern(readText(object, QStringLiteral("time")));
    activity.duration = readInt(object, QStringLiteral("duration"));
    activity.name = intern(readText(object, QStringLiteral("name")));
    activity.cost = readInt(object, QStringLiteral("cost"));
    activity.done = object.value(QStringLiteral("done")).toBool(false);
    return activity;
}

Routine readRoutine(const QJsonObject &object)
{
    Routine routine;
    routine.name = readText(object, QStringLiteral("name"));
    routine.kind = readText(object, QStringLiteral("kind"));
    // A step that is not text is kept as an empty one, so the number and order of the steps match
    // the file.
    for (const QJsonValue &step : readArray(object, QStringLiteral("steps")))
        routine.steps.append(step.toString());
    // The keys of this object are days and the values are step counts. A key that gives no valid
    // day is passed over, and insert() would let a later key replace an earlier one that gave the
    // same day.
    const QJsonObject done = object.value(QStringLiteral("done")).toObject();
    for (auto it = done.constBegin(); it != done.constEnd(); ++it) {
        const QDate day = dateFromText(it.key());
        if (day.isValid())
            routine.done.insert(day, it.value().toInt(0));
    }
    return routine;
}

// Tells whether anything was recorded on a day. A routine stored with 0 steps done does not count
// as an entry.
bool hasEntries(const DaySummary &day)
{
    return day.moodCount != 0 || day.triggerCount != 0 || day.activityCount != 0 || day.routineSteps != 0;
}

} // namespace

// Assigning a fresh object brings back each default from the class, such as an energy budget of 12
// and loaded being false.
void ExportData::clear()
{
    *this = ExportData();
}

// Replaces whatever was held before, even if the new file is then refused. As clear() resets
// loaded and it is set again at the very end, it stays false after any result but Ok.
LoadResult ExportData::load(const QByteArray &fileContent, const QString &password)
{
    clear();

    QJsonParseError error;
    QByteArray plaintext;
    {
        // The outer object, with the ciphertext as text, is let go as soon as
        // it is opened: a long export's content needs the memory.
        const QJsonObject outer = QJsonDocument::fromJson(fileContent, &error).object();
        // Bytes that are not JSON at all, such as a picture, end here before any key is looked at.
        if (error.error != QJsonParseError::NoError)
            return LoadResult::NotAnExport;
        // Application and type come before the version, so a foreign file is
        // never reported as a newer one.
        if (readText(outer, QStringLiteral("application")) != DataExportFormat::APPLICATION)
            return LoadResult::NotAnExport;
        if (readText(outer, QStringLiteral("type")) != DataExportFormat::TYPE)
            return LoadResult::NotAnExport;
        // A missing version reads as 0 and passes, as does a 1; a 2 is refused before any attempt
        // to decrypt.
        if (readInt(outer, QStringLiteral("format")) > DataExportFormat::FORMAT_VERSION)
            return LoadResult::NewerFormat;

        bool opened = false;
        // The opened flag decides, not the returned bytes. Whatever the reason for not opening,
        // the result is WrongPassword.
        plaintext = CryptoLibrary::decrypt(outer.value(QStringLiteral("encryption")).toObject(), password, &opened);
        if (!opened)
            return LoadResult::WrongPassword;
        // With any other compression text the decrypted bytes are taken as the content itself. If
        // the expansion is refused, the plaintext is empty, which readDocument() reports as
        // Damaged.
        if (readText(outer, QStringLiteral("compression")) == DataExportFormat::COMPRESSION)
            plaintext = inflateBounded(plaintext, MAX_CONTENT_SIZE);
    }

    // The content straight from its text where it has the plain shape the
    // app writes, else through the toolkit's document.
    std::optional<LoadResult> result = readContentDirectly(plaintext, *this);
    // An empty optional means that the direct reader gave no verdict. A verdict of Damaged or
    // NewerFormat is final and is not tried again here.
    if (!result)
        result = readDocument(plaintext);
    // The decrypted text is not left lying in freed memory. The buffer is
    // ours alone here, so data() does not detach into a copy.
    if (!plaintext.isEmpty())
        std::memset(plaintext.data(), 0, size_t(plaintext.size()));
    plaintext.clear();
    if (*result != LoadResult::Ok)
        return *result;

    // Needs the complete lists and the date range, so it runs after either reader and before the
    // data is marked as loaded.
    summarize();
    loaded = true;
    return LoadResult::Ok;
}

// Fills the records but neither builds the days nor sets loaded; load() does both. The caller's
// buffer is empty afterwards, on failure too.
LoadResult ExportData::readDocument(QByteArray &plaintext)
{
    // The lists below are appended to, so records left from an earlier read would otherwise appear
    // twice.
    clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plaintext, &error);
    const QJsonObject content = document.object();
    // The text is wiped before the records are read from the document: a
    // long export's memory is needed for them.
    if (!plaintext.isEmpty())
        std::memset(plaintext.data(), 0, size_t(plaintext.size()));
    plaintext.clear();
    // The parsed document holds its own copy, so testing it after the wipe is fine. A top-level
    // array gives an empty object here and counts as Damaged, just like {}.
    if (error.error != QJsonParseError::NoError || content.isEmpty())
        return LoadResult::Damaged;
    if (readInt(content, QStringLiteral("format")) > DataExportFormat::FORMAT_VERSION)
        return LoadResult::NewerFormat;

    name = readText(content, QStringLiteral("name"));
    appVersion = readText(content, QStringLiteral("appVersion"));
    created = readDateTime(content, QStringLiteral("created"));
    from = readDate(content, QStringLiteral("from"));
    to = readDate(content, QStringLiteral("to"));
    language = readText(content, QStringLiteral("language"));
    // A range of a single day, with both ends equal, is valid. The check also gives the day loop
    // in summarize() two real ends.
    if (!from.isValid() || !to.isValid() || to < from)
        return LoadResult::Damaged;

    // Presence of the key decides, not its content: an empty list still means that this kind of
    // entry was shared.
    moodsShared = content.contains(QStringLiteral("moods"));
    triggersShared = content.contains(QStringLiteral("triggers"));
    activitiesShared = content.contains(QStringLiteral("activities"));
    routinesShared = content.contains(QStringLiteral("routines"));

    // One pool serves moods, triggers and activities, so it must outlive all three loops. Routines
    // and the sections about the person are read without it.
    TextPool intern;
    // Notes count before the stamp test: a dropped entry's note was still shared.
    for (const QJsonValue &element : readArray(content, QStringLiteral("moods"))) {
        MoodEntry mood = readMood(element.toObject(), intern);
        notesShared = notesShared || !mood.notes.isEmpty();
        if (mood.stamp.isValid())
            moods.append(std::move(mood));
    }
    for (const QJsonValue &element : readArray(content, QStringLiteral("triggers"))) {
        TriggerEntry trigger = readTrigger(element.toObject(), intern);
        notesShared = notesShared || !trigger.notes.isEmpty();
        if (trigger.stamp.isValid())
            triggers.append(std::move(trigger));
    }
    for (const QJsonValue &element : readArray(content, QStringLiteral("activities"))) {
        Activity activity = readActivity(element.toObject(), intern);
        if (activity.day.isValid())
            activities.append(std::move(activity));
    }
    // A missing budget gives 12, but a present value that is not a whole number gives 0.
    energyBudget = readInt(content, QStringLiteral("energyBudget"), 12);
    // Routines carry no stamp to test, so each element adds one, even an element that is not an
    // object.
    for (const QJsonValue &element : readArray(content, QStringLiteral("routines")))
        routines.append(readRoutine(element.toObject()));
    for (const QJsonValue &element : readArray(content, QStringLiteral("aboutMe"))) {
        const QJsonObject section = element.toObject();
        aboutMe.append({readText(section, QStringLiteral("heading")), readText(section, QStringLiteral("text"))});
    }

    return LoadResult::Ok;
}

// Rebuilds the days from the lists alone, so calling it again gives the same result instead of
// doubling the counts.
void ExportData::summarize()
{
    days.clear();
    // Every day of the range gets a summary, both ends included, so days without entries exist
    // too. An entry dated outside the range adds its own day further down, as operator[] inserts a
    // missing key.
    if (from.isValid() && to.isValid()) {
        for (QDate day = from; day <= to; day = day.addDays(1))
            days.insert(day, DaySummary());
    }

    QMap<QDate, double> wellBeingSum;
    QMap<QDate, double> energySum;
    QMap<QDate, double> stressSum;
    for (const MoodEntry &mood : std::as_const(moods)) {
        const QDate day = mood.stamp.date();
        ++days[day].moodCount;
        // Turns the emotion scale round and stretches it to 0..100: 0 gives 100, 1 gives 75 and 4
        // gives 0. Two moods of 0 and 3 sum to 125, a mean of 62.5.
        wellBeingSum[day] += (4 - mood.emotion) * 25.0;
        energySum[day] += mood.energy;
        stressSum[day] += mood.stress;
    }
    for (auto it = days.begin(); it != days.end(); ++it) {
        // Avoids a division by zero and leaves the -1.0 marks on days without moods.
        if (it->moodCount > 0) {
            it->wellBeing = wellBeingSum.value(it.key()) / it->moodCount;
            it->energy = energySum.value(it.key()) / it->moodCount;
            it->stress = stressSum.value(it.key()) / it->moodCount;
        }
    }

    for (const TriggerEntry &trigger : std::as_const(triggers)) {
        DaySummary &summary = days[trigger.stamp.date()];
        ++summary.triggerCount;
        for (const TriggerItem &item : trigger.items) {
            summary.maxIntensity = std::max(summary.maxIntensity, item.intensity);
            // The lookup inserts the name with 0 first, so a trigger of intensity 0 is still
            // listed for its day. Intensities of 3, 7 and 5 for one name leave 7.
            int &strongest = summary.triggerIntensity[item.name];
            strongest = std::max(strongest, item.intensity);
        }
    }

    for (const Activity &activity : std::as_const(activities)) {
        DaySummary &summary = days[activity.day];
        ++summary.activityCount;
        // Both sums grow upwards: costs of 4, -3 and 2 give planned 6 and recharging 3. The cost
        // is widened before its sign is turned, as the lowest int has no positive counterpart in
        // int.
        if (activity.cost < 0)
            summary.recharging -= qint64(activity.cost);
        else
            summary.planned += activity.cost;
    }

    for (const Routine &routine : std::as_const(routines)) {
        for (auto it = routine.done.constBegin(); it != routine.done.constEnd(); ++it)
            days[it.key()].routineSteps += it.value();
    }
}

// Names by falling number of uses, equal counts in the order of the user's language. Items are
// counted, so a name listed twice in one entry counts twice.
QStringList ExportData::triggerNames() const
{
    QMap<QString, int> counts;
    for (const TriggerEntry &trigger : triggers) {
        for (const TriggerItem &item : trigger.items)
            ++counts[item.name];
    }
    QStringList names = counts.keys();
    std::sort(names.begin(), names.end(), [&counts](const QString &a, const QString &b) {
        const int countA = counts.value(a);
        const int countB = counts.value(b);
        if (countA != countB)
            return countA > countB;
        return QString::localeAwareCompare(a, b) < 0;
    });
    return names;
}

// Each name once, in the order of first appearance in the moods.
QStringList ExportData::scaleNames() const
{
    QStringList names;
    for (const MoodEntry &mood : moods) {
        for (const ScaleValue &scale : mood.scales) {
            if (!names.contains(scale.name))
                names.append(scale.name);
        }
    }
    return names;
}

// The map is sorted by day, so the first hit is the earliest. It can lie before the start of the
// range if an entry does; without any entries the start itself is returned.
QDate ExportData::firstEntry() const
{
    for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
        if (hasEntries(it.value()))
            return it.key();
    }
    return from;
}

QDate ExportData::lastEntry() const
{
    // The end iterator points past the last day, so it is stepped back before it is read. Testing
    // against the beginning first keeps an empty map from being stepped into.
    for (auto it = days.constEnd(); it != days.constBegin();) {
        --it;
        if (hasEntries(it.value()))
            return it.key();
    }
    return to;
}
