/*
 * Fills an ExportData straight from the bytes of a JSON export, as the tokenizer meets its keys.
 * readContentDirectly() runs a ContentReader, whose read() handles the top-level object and gives
 * each list a method that reads one record and appends it to the shared ExportData. Those methods
 * return false when a record cannot be read, and a failed read ends in an empty optional: no
 * verdict, as opposed to a damaged or newer file. Because records are stored while reading goes
 * on, readContentDirectly() tidies the data according to the result.
 */
#include "data/contentreader.h"

#include "data/dataexportformat.h"
#include "data/jsontokenizer.h"
#include "data/stamps.h"
#include "data/textpool.h"

#include <algorithm>

namespace {

// The known keys of one object, each allowed once: the toolkit's reader
// keeps one of two equal keys, which this one does not guess at.
class Keys
{
public:
    // One bit per key, so a key's number must stay below 64: Created is 3 and sets the bit of
    // value 8. A second arrival finds its bit set and ends in unsure(). The numbers restart at 0
    // in each enum, so every object needs a Keys of its own.
    bool once(JsonTokenizer &reader, int key)
    {
        const quint64 bit = quint64(1) << key;
        if (seen & bit)
            return reader.unsure();
        seen |= bit;
        return true;
    }
    [[nodiscard]] bool has(int key) const { return seen & (quint64(1) << key); }

private:
    quint64 seen = 0;
};

class ContentReader
{
public:
    ContentReader(QByteArrayView json, ExportData &filled)
        : reader(json)
        , data(filled)
    {
    }

    std::optional<LoadResult> read()
    {
        enum {
            Format,
            Name,
            AppVersion,
            Created,
            From,
            To,
            Language,
            Moods,
            Triggers,
            Activities,
            Budget,
            Routines,
            AboutMe
        };
        Keys keys;
        int format = 0;
        // Counts unknown keys too: only an object with no keys at all is turned away by it.
        int count = 0;
        const bool read = reader.members(0, [&](QByteArrayView key) {
            ++count;
            QString text;
            if (key == "format")
                return keys.once(reader, Format) && reader.integer(&format);
            if (key == "name")
                return keys.once(reader, Name) && reader.text(&data.name);
            if (key == "appVersion")
                return keys.once(reader, AppVersion) && reader.text(&data.appVersion);
            if (key == "language")
                return keys.once(reader, Language) && reader.text(&data.language);
            if (key == "created") {
                if (!keys.once(reader, Created) || !reader.text(&text))
                    return false;
                // A text that gives no valid stamp is not a failure here: unlike from and to,
                // created is not tested afterwards.
                data.created = stampFromText(text);
                return true;
            }
            if (key == "from" || key == "to") {
                if (!keys.once(reader, key == "from" ? From : To) || !reader.text(&text))
                    return false;
                (key == "from" ? data.from : data.to) = dateFromText(text);
                return true;
            }
            if (key == "energyBudget")
                return keys.once(reader, Budget) && reader.integer(&data.energyBudget);
            if (key == "moods")
                return keys.once(reader, Moods) && list([this] { return mood(); });
            if (key == "triggers")
                return keys.once(reader, Triggers) && list([this] { return trigger(); });
            if (key == "activities")
                return keys.once(reader, Activities) && list([this] { return activity(); });
            if (key == "routines")
                return keys.once(reader, Routines) && list([this] { return routine(); });
            if (key == "aboutMe")
                return keys.once(reader, AboutMe) && list([this] { return aboutMeSection(); });
            // Unknown keys are passed over with their values, so a key added to the format does
            // not stop the read.
            return reader.skip(0);
        });
        if (!read || !reader.atEnd() || count == 0)
            return std::nullopt;
        // Set by the key's presence, not by the content: an empty moods list still counts as
        // shared.
        data.moodsShared = keys.has(Moods);
        data.triggersShared = keys.has(Triggers);
        data.activitiesShared = keys.has(Activities);
        data.routinesShared = keys.has(Routines);
        if (!keys.has(Budget))
            data.energyBudget = 12;
        // Tested before the period, so a newer file whose dates are invalid is reported as newer
        // and not as damaged.
        if (format > DataExportFormat::FORMAT_VERSION)
            return LoadResult::NewerFormat;
        // Equal dates pass: a period may be a single day.
        if (!data.from.isValid() || !data.to.isValid() || data.to < data.from)
            return LoadResult::Damaged;
        return LoadResult::Ok;
    }

private:
    // A list of records; a value that is not a list is an empty one.
    template <typename Element>
    bool list(Element element)
    {
        // A value that is not a list still has to be consumed, or it would stand in the way of the
        // next key.
        if (!reader.next('['))
            return reader.skip(0);
        return reader.elements(1, element);
    }

    // Reads one mood into a local entry and stores it only when complete, so keys may come in any
    // order and a failure leaves no half-filled entry in the list.
    bool mood()
    {
        enum { Stamp, Emotion, Energy, Stress, Notes, Scales };
        Keys keys;
        MoodEntry mood;
        QString stamp;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "stamp")
                return keys.once(reader, Stamp) && reader.text(&stamp);
            if (key == "emotion")
                return keys.once(reader, Emotion) && clamped(&mood.emotion, 4);
            // An energy of 150 becomes 100, and -5 becomes 0.
            if (key == "energy")
                return keys.once(reader, Energy) && clamped(&mood.energy, 100);
            if (key == "stress")
                return keys.once(reader, Stress) && clamped(&mood.stress, 100);
            if (key == "notes")
                return keys.once(reader, Notes) && pooled(&mood.notes);
            if (key == "scales")
                return keys.once(reader, Scales) && list([&] { return scale(&mood); });
            return reader.skip(0);
        });
        if (!read)
            return false;
        mood.stamp = stampFromText(stamp);
        // Notes count before the stamp test: a dropped entry's note was still shared.
        data.notesShared = data.notesShared || !mood.notes.isEmpty();
        // Only the entry is dropped; true is returned all the same, so the list goes on with the
        // next one.
        if (mood.stamp.isValid())
            data.moods.append(std::move(mood));
        return true;
    }

    bool scale(MoodEntry *mood)
    {
        enum { Name, Type, Value };
        Keys keys;
        ScaleValue scale;
        const bool read = reader.members(4, [&](QByteArrayView key) {
            if (key == "name")
                return keys.once(reader, Name) && pooled(&scale.name);
            if (key == "type")
                return keys.once(reader, Type) && reader.integer(&scale.type);
            if (key == "value")
                return keys.once(reader, Value) && reader.integer(&scale.value);
            return reader.skip(0);
        });
        if (read)
            mood->scales.append(std::move(scale));
        return read;
    }

    bool trigger()
    {
        enum { Stamp, Notes, Items };
        Keys keys;
        TriggerEntry trigger;
        QString stamp;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "stamp")
                return keys.once(reader, Stamp) && reader.text(&stamp);
            if (key == "notes")
                return keys.once(reader, Notes) && pooled(&trigger.notes);
            if (key == "items")
                return keys.once(reader, Items) && list([&] { return triggerItem(&trigger); });
            return reader.skip(0);
        });
        if (!read)
            return false;
        trigger.stamp = stampFromText(stamp);
        // Mood and trigger notes feed one flag, which stays set for the rest of the read once a
        // note has been found.
        data.notesShared = data.notesShared || !trigger.notes.isEmpty();
        if (trigger.stamp.isValid())
            data.triggers.append(std::move(trigger));
        return true;
    }

    bool triggerItem(TriggerEntry *trigger)
    {
        enum { Name, Intensity };
        Keys keys;
        TriggerItem item;
        const bool read = reader.members(4, [&](QByteArrayView key) {
            if (key == "name")
                return keys.once(reader, Name) && pooled(&item.name);
            if (key == "intensity")
                return keys.once(reader, Intensity) && clamped(&item.intensity, 10);
            return reader.skip(0);
        });
        if (read)
            trigger->items.append(std::move(item));
        return read;
    }

    // duration and cost are taken as read, without limits; a valid day alone decides whether a
    // complete activity is kept.
    bool activity()
    {
        enum { Day, Time, Duration, Name, Cost, Done };
        Keys keys;
        Activity activity;
        QString day;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "day")
                return keys.once(reader, Day) && reader.text(&day);
            if (key == "time")
                return keys.once(reader, Time) && pooled(&activity.time);
            if (key == "duration")
                return keys.once(reader, Duration) && reader.integer(&activity.duration);
            if (key == "name")
                return keys.once(reader, Name) && pooled(&activity.name);
            if (key == "cost")
                return keys.once(reader, Cost) && reader.integer(&activity.cost);
            if (key == "done")
                return keys.once(reader, Done) && reader.boolean(&activity.done);
            return reader.skip(0);
        });
        if (!read)
            return false;
        activity.day = dateFromText(day);
        if (activity.day.isValid())
            data.activities.append(std::move(activity));
        return true;
    }

    bool routine()
    {
        enum { Name, Kind, Steps, Done };
        Keys keys;
        Routine routine;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "name")
                return keys.once(reader, Name) && reader.text(&routine.name);
            if (key == "kind")
                return keys.once(reader, Kind) && reader.text(&routine.kind);
            if (key == "steps") {
                // A step that cannot be read as text fails the whole routine; steps are not left
                // out one by one.
                return keys.once(reader, Steps) && list([&] {
                           QString step;
                           if (!reader.text(&step))
                               return false;
                           routine.steps.append(step);
                           return true;
                       });
            }
            if (key == "done")
                return keys.once(reader, Done) && doneDays(&routine);
            return reader.skip(0);
        });
        if (read)
            data.routines.append(std::move(routine));
        return read;
    }

    // Steps ticked off by day; a value that is not an object has none.
    bool doneDays(Routine *routine)
    {
        if (!reader.next('{'))
            return reader.skip(0);
        return reader.members(3, [&](QByteArrayView key) {
            // The value is read before the key is judged, so a day dropped below has its number
            // already consumed.
            int steps = 0;
            if (!reader.integer(&steps))
                return false;
            // A day written with other punctuation ("2026–03–01") is read as
            // the toolkit decodes and parses it, not guessed at here.
            if (std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                return reader.unsure();
            // Latin-1 is exact here, as only ASCII bytes get past the test above.
            const QDate day = dateFromText(QString::fromLatin1(key));
            if (!day.isValid())
                return true;
            // Two keys of one day ("2026-03-01", "2026/03/01", a key twice):
            // which counts is the toolkit's reader's to say.
            if (key.size() != 10 || routine->done.contains(day))
                return reader.unsure();
            // Reached only with a day not yet in the map, so no earlier count is replaced. The
            // count is not compared with the number of steps, which may not have been read yet.
            routine->done.insert(day, steps);
            return true;
        });
    }

    bool aboutMeSection()
    {
        enum { Heading, Text };
        Keys keys;
        AboutMeSection section;
        const bool read = reader.members(2, [&](QByteArrayView key) {
            if (key == "heading")
                return keys.once(reader, Heading) && reader.text(&section.heading);
            if (key == "text")
                return keys.once(reader, Text) && reader.text(&section.text);
            return reader.skip(0);
        });
        if (read)
            data.aboutMe.append(std::move(section));
        return read;
    }

    // The lower bound is 0 for every caller. When a key is absent this is not called, and the
    // entry's own default stands.
    bool clamped(int *out, int maximum)
    {
        if (!reader.integer(out))
            return false;
        *out = std::clamp(*out, 0, maximum);
        return true;
    }

    // Replaces the text just read by what the pool returns for it. Names, times and notes of
    // moods, triggers and activities come this way; header, routine and aboutMe texts do not.
    bool pooled(QString *out)
    {
        if (!reader.text(out))
            return false;
        *out = intern(*out);
        return true;
    }

    JsonTokenizer reader;
    ExportData &data;
    TextPool intern;
};

} // namespace

// json is a view that owns nothing, so its bytes must stay in place during the call. data is
// overwritten on every outcome: filled after Ok, the header alone after Damaged, cleared
// otherwise.
std::optional<LoadResult> readContentDirectly(QByteArrayView json, ExportData &data)
{
    // Records are appended, so leftovers of an earlier load would mix with the new ones.
    data.clear();
    const std::optional<LoadResult> result = ContentReader(json, data).read();
    if (!result || *result == LoadResult::NewerFormat) {
        data.clear();
    } else if (*result == LoadResult::Damaged) {
        // As the document reader leaves it: the header, read before the
        // period was found wanting, and nothing else.
        ExportData header;
        header.name = data.name;
        header.appVersion = data.appVersion;
        header.created = data.created;
        header.from = data.from;
        header.to = data.to;
        header.language = data.language;
        // Replaces everything, including the shared flags and the energy budget that read() had
        // already set.
        data = header;
    }
    return result;
}
