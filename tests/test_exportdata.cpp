// The export model: its empty state, loading a file into it with every result
// and conversion, and the day summaries and derived lists.

#include "crypto/cryptolibrary.h"
#include "data/contentreader.h"
#include "data/exportdata.h"
#include "data/inflate.h"
#include "data/stamps.h"
#include "support/fixtures.h"
#include "support/records.h"
#include "tools/exportwriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <QtEndian>
#include <limits>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// Exports that this file writes itself are encrypted with this text. The ready-made fixture in
// independentWriter() carries its own password.
const QString PASSWORD = QStringLiteral("moss-fern-41");

QByteArray fixture(const QString &name)
{
    return readFixture(name);
}

// Key derivation runs at the library's lower bound because tests here write and open many files,
// mangledInputIsAResult() alone up to 150 rounds of them. Passing false leaves the content as
// plain JSON inside the envelope, which takes load() down its uncompressed path.
ExportOptions quick(bool compress = true)
{
    ExportOptions options;
    options.iterations = CryptoLibrary::MIN_ITERATIONS;
    options.compress = compress;
    return options;
}

// A container around an arbitrary decrypted plaintext.
QByteArray containerFor(const QByteArray &plaintext, const QString &compression)
{
    // The plaintext goes into the envelope as it is, so it may be empty, not JSON, or a stream
    // whose declared size is untrue. The encryption itself is genuine, so a load with PASSWORD
    // gets past decryption and fails, if at all, on the content.
    QJsonObject outer{{u"application"_s, u"Vindoro"_s},
                      {u"type"_s, u"data-export"_s},
                      {u"format"_s, 1},
                      {u"encryption"_s, CryptoLibrary::encryptWithIterations(plaintext, PASSWORD, 1000)}};
    // An empty argument leaves the key out altogether instead of writing an empty text, which
    // marks the content as uncompressed.
    if (!compression.isEmpty())
        outer.insert(u"compression"_s, compression);
    return QJsonDocument(outer).toJson();
}

// The four bytes that qCompress() puts before its zlib stream, declaring the expanded size.
// Building them apart from the stream lets a test declare a size that differs from what the stream
// holds.
QByteArray bigEndianSize(quint32 size)
{
    QByteArray prefix(4, '\0');
    qToBigEndian(size, prefix.data());
    return prefix;
}

// A zlib stream of `size` zero bytes, made in chunks so the test never holds them.
QByteArray deflateZeros(qint64 size)
{
    // Zero initialisation leaves the allocator pointers null, which tells zlib to use its own
    // defaults. deflateInit() reads them, so they must be set before the call.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    qint64 left = size;
    int flush = Z_NO_FLUSH;
    do {
        // The last piece of input is handed over together with Z_FINISH. For 1 MiB + 1 bytes the
        // first pass takes 1048576 bytes without a flush, and the second takes 1 byte and
        // finishes. A size of 0 still makes one pass, so the stream gets a proper end.
        const qint64 take = std::min<qint64>(left, zeros.size());
        left -= take;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // deflate() moves next_in forward as it consumes, so each pass points it back to the start
        // of the same block of zeros.
        stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
        stream.avail_in = uInt(take);
        // A completely filled output chunk can mean that more output is waiting inside zlib, so
        // deflate() is called again until it leaves room. Stopping earlier would lose bytes, and
        // after Z_FINISH it would cut off the end of the stream.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, flush);
            // avail_out counts the bytes left unused, so the difference is what this call
            // produced.
            out.append(chunk.constData(), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

} // namespace

// Test tables store their cells as meta types, so the enum must be declared as one before
// addColumn<LoadResult>() and QFETCH can carry it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LoadResult)

class TestExportData : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. Names with equal counts are sorted by locale, so a fixed
    // default keeps the order expected in triggerNameOrder() independent of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void emptyState();
    void clearResetsEverything();

    // A slot ending in _data fills a table, and QTest then runs the slot of the same name once for
    // each row. Both declarations have to stay private slots, since QTest finds them by name
    // through the meta object.
    void results_data();
    void results();
    void conversions();
    void stampsAsWritten();
    void headerWithoutValidPeriodStays();
    void notesShared_data();
    void notesShared();
    void emptyListsAreShared();
    void loadStartsEmpty();
    void independentWriter();
    void syntheticRoundTrip();
    void directReader_data();
    void directReader();
    void plainStamps_data();
    void plainStamps();
    void zonedStamps_data();
    void zonedStamps();
    void sameRecordsWhicheverReader_data();
    void sameRecordsWhicheverReader();
    void makeExportTool_data();
    void makeExportTool();

    void mangledInputIsAResult();
    void inflateBounds_data();
    void inflateBounds();
    void expansionBomb_data();
    void expansionBomb();

    void summaryOfEmptyDay();
    void summaryMoods();
    void summaryOutsidePeriod();
    void summaryTriggers();
    void summaryActivities();
    void summaryRoutines();
    void summaryExtremes_data();
    void summaryExtremes();
    void triggerNameOrder();
    void scaleNameOrder();
    void entryDays();
};

// The checks return from this helper and not from the test that called it: a failure is recorded,
// but the caller runs on to its next statement.
static void verifyEmpty(const ExportData &data)
{
    QVERIFY(data.name.isEmpty());
    QVERIFY(data.appVersion.isEmpty());
    QVERIFY(!data.created.isValid());
    QVERIFY(data.from.isNull());
    QVERIFY(data.to.isNull());
    QVERIFY(data.language.isEmpty());
    QVERIFY(!data.moodsShared && !data.triggersShared && !data.activitiesShared && !data.routinesShared);
    QVERIFY(!data.notesShared);
    QVERIFY(data.moods.isEmpty() && data.triggers.isEmpty() && data.activities.isEmpty());
    QVERIFY(data.routines.isEmpty() && data.aboutMe.isEmpty() && data.days.isEmpty());
    // The budget is the one field here whose empty value is neither empty, false nor invalid. A
    // cleared model has to come back to 12, not to 0.
    QCOMPARE(data.energyBudget, 12);
    QVERIFY(!data.loaded);
}

// Clearing a model that was never loaded must leave the same state as constructing it.
void TestExportData::emptyState()
{
    ExportData data;
    verifyEmpty(data);
    data.clear();
    verifyEmpty(data);
}

void TestExportData::clearResetsEverything()
{
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(u"load/conversions.json"_s), PASSWORD, quick()), PASSWORD), LoadResult::Ok);
    // Without this check the test would pass on a load that had filled nothing, and clear() would
    // have had nothing to remove.
    QVERIFY(data.loaded && !data.days.isEmpty() && !data.moods.isEmpty());
    data.clear();
    verifyEmpty(data);
}

// The rows also pin the order in which load() decides: application and type first, then the outer
// format, then the password, and the content last. A foreign application with format 2 is
// NotAnExport, while a proper export with format 2 is NewerFormat even when the password is wrong.
void TestExportData::results_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("password");
    QTest::addColumn<LoadResult>("expected");

    // Writes a real export and then edits the outer JSON object. Encryption has already happened
    // by then, so a patch to the outer keys leaves the envelope decryptable, and the result
    // depends on the patched key alone.
    auto make = [](const QString &content, const QJsonObject &patch = {}, bool compress = true) {
        QJsonObject outer =
            QJsonDocument::fromJson(writeExport(fixture(QStringLiteral("load/") + content), PASSWORD, quick(compress)))
                .object();
        for (auto it = patch.begin(); it != patch.end(); ++it) {
            // A null in the patch means that the key is taken out. A patch therefore cannot write
            // a null into the file.
            if (it->isNull())
                outer.remove(it.key());
            else
                outer.insert(it.key(), it.value());
        }
        return QJsonDocument(outer).toJson();
    };
    const QString right = PASSWORD;

    // The unpatched file is the baseline: the patched rows differ from it in named keys, so their
    // results can be put down to those keys.
    QTest::newRow("valid") << make(u"minimal.json"_s) << right << LoadResult::Ok;
    QTest::newRow("valid, password with inner space counts")
        << make(u"minimal.json"_s) << u"moss fern-41"_s << LoadResult::WrongPassword;
    QTest::newRow("not JSON") << QByteArray("Vindoro data-export") << right << LoadResult::NotAnExport;
    QTest::newRow("empty file") << QByteArray() << right << LoadResult::NotAnExport;
    QTest::newRow("top-level array") << QByteArray("[{\"application\": \"Vindoro\"}]") << right
                                     << LoadResult::NotAnExport;
    QTest::newRow("application in other case")
        << make(u"minimal.json"_s, {{u"application"_s, u"vindoro"_s}}) << right << LoadResult::NotAnExport;
    QTest::newRow("application missing") << make(u"minimal.json"_s, {{u"application"_s, QJsonValue::Null}}) << right
                                         << LoadResult::NotAnExport;
    QTest::newRow("foreign application with format 2")
        << make(u"minimal.json"_s, {{u"application"_s, u"Other"_s}, {u"format"_s, 2}}) << right
        << LoadResult::NotAnExport;
    QTest::newRow("type differs") << make(u"minimal.json"_s, {{u"type"_s, u"backup"_s}}) << right
                                  << LoadResult::NotAnExport;
    QTest::newRow("wrong type with format 2")
        << make(u"minimal.json"_s, {{u"type"_s, u"backup"_s}, {u"format"_s, 2}}) << right << LoadResult::NotAnExport;
    // The outer format is readable without the password, so a newer file is reported as such
    // before any attempt to decrypt it.
    QTest::newRow("outer format 2, even with a wrong password")
        << make(u"minimal.json"_s, {{u"format"_s, 2}}) << u"wrong"_s << LoadResult::NewerFormat;
    // A missing outer format does not stop the load, unlike a missing application.
    QTest::newRow("outer format missing")
        << make(u"minimal.json"_s, {{u"format"_s, QJsonValue::Null}}) << right << LoadResult::Ok;
    QTest::newRow("wrong password") << make(u"minimal.json"_s) << u"wrong"_s << LoadResult::WrongPassword;
    // A file without an envelope cannot be told from one with the wrong password: both give
    // WrongPassword.
    QTest::newRow("no encryption object")
        << make(u"minimal.json"_s, {{u"encryption"_s, QJsonValue::Null}}) << right << LoadResult::WrongPassword;
    {
        QJsonObject outer = QJsonDocument::fromJson(make(u"minimal.json"_s)).object();
        QJsonObject envelope = outer.value(u"encryption"_s).toObject();
        QByteArray data = QByteArray::fromBase64(envelope.value(u"data"_s).toString().toLatin1());
        // Inverts the lowest bit of the first encrypted byte and keeps every other envelope field.
        // The password is right, yet the altered data must be refused during decryption and not
        // reach the content reader, which would report Damaged.
        data[0] = char(data[0] ^ 1);
        envelope.insert(u"data"_s, QString::fromLatin1(data.toBase64()));
        outer.insert(u"encryption"_s, envelope);
        QTest::newRow("tampered data") << QJsonDocument(outer).toJson() << right << LoadResult::WrongPassword;
    }
    // This number sits inside the encrypted content, so it is seen after decryption. With a wrong
    // password the next row therefore gives WrongPassword, where a newer outer format would have
    // won.
    QTest::newRow("content format 2") << make(u"content_format_2.json"_s) << right << LoadResult::NewerFormat;
    QTest::newRow("content format 2, wrong password")
        << make(u"content_format_2.json"_s) << u"wrong"_s << LoadResult::WrongPassword;
    QTest::newRow("compression key missing, plain content")
        << make(u"minimal.json"_s, {}, false) << right << LoadResult::Ok;
    // The content here is plain JSON although the key names a compression. It loads because "gzip"
    // is not taken as a request to expand it.
    QTest::newRow("other compression means plain content")
        << make(u"minimal.json"_s, {{u"compression"_s, u"gzip"_s}}, false) << right << LoadResult::Ok;
    // Decryption succeeds and expansion then fails on JSON text. The password has proved right by
    // that point, so the result is Damaged.
    QTest::newRow("zlib claimed for plain content")
        << make(u"minimal.json"_s, {{u"compression"_s, u"zlib"_s}}, false) << right << LoadResult::Damaged;
    QTest::newRow("content not JSON") << make(u"not_json.txt"_s) << right << LoadResult::Damaged;
    QTest::newRow("content empty object") << make(u"empty_object.json"_s) << right << LoadResult::Damaged;
    QTest::newRow("content array") << make(u"content_array.json"_s) << right << LoadResult::Damaged;
    // Built with containerFor() so that the plaintext is exactly zero bytes. It decrypts correctly
    // and then fails as content.
    QTest::newRow("content empty") << containerFor(QByteArray(), QString()) << right << LoadResult::Damaged;
    QTest::newRow("from missing") << make(u"missing_from.json"_s) << right << LoadResult::Damaged;
    QTest::newRow("from in month 13") << make(u"from_month_13.json"_s) << right << LoadResult::Damaged;
    QTest::newRow("to before from") << make(u"to_before_from.json"_s) << right << LoadResult::Damaged;
    // The period includes both ends, so "to" may equal "from". Together with the row before it,
    // this marks the boundary: one day earlier is Damaged.
    QTest::newRow("one-day period") << make(u"one_day.json"_s) << right << LoadResult::Ok;
}

void TestExportData::results()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, password);
    QFETCH(LoadResult, expected);
    ExportData data;
    QCOMPARE(data.load(file, password), expected);
    // The flag is true for Ok and for no other result, so callers can rely on it instead of
    // keeping the result.
    QCOMPARE(data.loaded, expected == LoadResult::Ok);
    // A failed load leaves no day summaries. Header fields may still be filled, as
    // headerWithoutValidPeriodStays() shows, so emptiness is checked on the days and not on the
    // whole model.
    if (expected != LoadResult::Ok)
        QVERIFY(data.days.isEmpty());
}

// Values of the wrong kind or range do not make a load fail. Each is turned into a default, kept
// as it is, or its entry is dropped, and the result is still Ok.
void TestExportData::conversions()
{
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(u"load/conversions.json"_s), PASSWORD, quick()), PASSWORD), LoadResult::Ok);

    QCOMPARE(data.name, QStringLiteral("Sam <b>"));
    QCOMPARE(data.appVersion, QString()); // a number where a text belongs
    QCOMPARE(data.created, utcStamp(QDate(2026, 3, 4), QTime(18, 30, 5)));
    QCOMPARE(data.from, QDate(2026, 3, 1));
    QCOMPARE(data.to, QDate(2026, 3, 3));
    QCOMPARE(data.language, QStringLiteral("de"));
    // The budget is taken as stored, even below zero, and is not raised to a minimum or replaced
    // by the default of 12.
    QCOMPARE(data.energyBudget, -5);
    QVERIFY(data.moodsShared && data.triggersShared && data.activitiesShared && data.routinesShared);
    QVERIFY(!data.notesShared);

    // Moods: clamped, defaulted; the unparsable stamps, the missing stamp and
    // the non-object are dropped. A date without a time is a valid stamp.
    QCOMPARE(data.moods.size(), 5);
    const MoodEntry &first = data.moods.at(0);
    QCOMPARE(first.stamp, utcStamp(QDate(2026, 3, 1), QTime(8, 15)));
    QCOMPARE(first.emotion, 4);
    QCOMPARE(first.energy, 100);
    QCOMPARE(first.stress, 0);
    QCOMPARE(first.scales.size(), 3);
    QCOMPARE(first.scales.at(0).name, QStringLiteral("Pain"));
    QCOMPARE(first.scales.at(0).type, 2);
    QCOMPARE(first.scales.at(0).value, 42);
    QCOMPARE(first.scales.at(1).value, -1); // scale values are not clamped
    QCOMPARE(first.scales.at(2).name, QString());
    const MoodEntry &second = data.moods.at(1);
    QCOMPARE(second.emotion, 0);
    QCOMPARE(second.energy, 0); // beyond the int range reads as 0, not as 100
    QCOMPARE(second.stress, 0); // not a whole number
    const MoodEntry &third = data.moods.at(2);
    QCOMPARE(third.emotion, 0); // 2.5 is not a whole number
    QCOMPARE(third.energy, 0);  // a text is not a number
    const MoodEntry &bare = data.moods.at(3);
    QCOMPARE(bare.emotion, 2);
    QCOMPARE(bare.energy, 0);
    QCOMPARE(bare.stress, 0);
    QVERIFY(bare.notes.isEmpty() && bare.scales.isEmpty());
    QCOMPARE(data.moods.at(4).stamp.date(), QDate(2026, 3, 2));
    QCOMPARE(data.moods.at(4).emotion, 1);

    QCOMPARE(data.triggers.size(), 2);
    const QList<TriggerItem> &items = data.triggers.at(0).items;
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).name, QStringLiteral("Noise"));
    QCOMPARE(items.at(0).intensity, 10);
    QCOMPARE(items.at(1).name, QString()); // kept without a name
    QCOMPARE(items.at(1).intensity, 0);
    QCOMPARE(items.at(2).intensity, 0);
    QVERIFY(data.triggers.at(1).items.isEmpty());

    QCOMPARE(data.activities.size(), 2);
    const Activity &walk = data.activities.at(0);
    QCOMPARE(walk.day, QDate(2026, 3, 2));
    QCOMPARE(walk.time, QStringLiteral("09:30"));
    QCOMPARE(walk.duration, 45);
    QCOMPARE(walk.name, QStringLiteral("Walk"));
    // The sign of a cost is kept, because the day summary adds positive costs to planned and
    // negative ones to recharging.
    QCOMPARE(walk.cost, -2);
    QVERIFY(walk.done);
    const Activity &work = data.activities.at(1);
    QVERIFY(work.time.isEmpty());
    QCOMPARE(work.duration, 0);
    QVERIFY(!work.done); // "yes" is not a boolean

    QCOMPARE(data.routines.size(), 2);
    const Routine &morning = data.routines.at(0);
    QCOMPARE(morning.name, QStringLiteral("Morning"));
    QCOMPARE(morning.kind, QStringLiteral("morning"));
    // The empty step keeps its place in the list, so the step after it stays third.
    QCOMPARE(morning.steps, (QStringList{u"Water"_s, u""_s, u"Stretch"_s}));
    // A day with a count of 0 stays in the map, and so does a day before the period. The whole map
    // is compared, so an extra or missing day fails as well.
    const QMap<QDate, int> done{{QDate(2026, 2, 27), 1}, {QDate(2026, 3, 1), 2}, {QDate(2026, 3, 2), 0}};
    QCOMPARE(morning.done, done);
    QVERIFY(data.routines.at(1).name.isEmpty() && data.routines.at(1).done.isEmpty());

    QCOMPARE(data.aboutMe.size(), 2);
    QCOMPARE(data.aboutMe.at(0).heading, QStringLiteral("Work & life"));
    QCOMPARE(data.aboutMe.at(0).text, QStringLiteral("Line one\nLine two"));
    QVERIFY(data.aboutMe.at(1).heading.isEmpty() && data.aboutMe.at(1).text.isEmpty());

    // The routine day before the period brings its own summary.
    QCOMPARE(data.days.firstKey(), QDate(2026, 2, 27));
    // Three days of the period, 1 to 3 March, plus 27 February. The 28th lies between them but
    // gets no summary, since days outside the period appear only when they have data.
    QCOMPARE(data.days.size(), 4);
}

// Run with TZ=Europe/Berlin: neither the spring gap nor the autumn overlap
// moves or drops an entry, and a stamp with an offset keeps its written day.
void TestExportData::stampsAsWritten()
{
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(u"load/stamps_as_written.json"_s), PASSWORD, quick()), PASSWORD),
             LoadResult::Ok);
    QStringList written;
    // Date and time are taken straight from each stamp without a conversion to local time, which
    // is the reading the day summaries depend on.
    for (const MoodEntry &mood : std::as_const(data.moods))
        written << mood.stamp.date().toString(Qt::ISODate) + QLatin1Char(' ') + mood.stamp.time().toString();
    // In Berlin 02:30 does not exist on 29 March 2026 and occurs twice on 25 October 2026. Treated
    // as local times, these two could shift by an hour.
    QCOMPARE(written, (QStringList{u"2026-03-29 02:30:00"_s, u"2026-10-25 02:30:00"_s, u"2026-03-01 23:30:00"_s,
                                   u"2026-03-02 00:10:00"_s, u"2026-03-03 07:45:00"_s}));
    // The entry at 23:30 on 1 March counts for that day, and the one at 00:10 on 2 March does not
    // join it. Converting the stamps before grouping could move either across midnight.
    QCOMPARE(data.days.value(QDate(2026, 3, 1)).moodCount, 1);
    QCOMPARE(data.days.value(QDate(2026, 3, 29)).moodCount, 1);
}

// Both dates are stored before they are compared, so a reversed period is still readable after the
// failure. A filled period is therefore no sign of a successful load; the loaded flag is.
void TestExportData::headerWithoutValidPeriodStays()
{
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(u"load/to_before_from.json"_s), PASSWORD, quick()), PASSWORD),
             LoadResult::Damaged);
    QCOMPARE(data.from, QDate(2026, 3, 3));
    QCOMPARE(data.to, QDate(2026, 3, 2));
    QVERIFY(!data.loaded);
}

void TestExportData::notesShared_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<int>("moods");
    // The flag follows the notes found in the content, not the entries that survive: no mood is
    // kept here, yet notes count as shared.
    QTest::newRow("dropped mood with notes") << "load/dropped_entries_with_notes.json" << true << 0;
    QTest::newRow("trigger notes only") << "load/trigger_notes_only.json" << true << 0;
    QTest::newRow("no notes anywhere") << "load/conversions.json" << false << 5;
}

void TestExportData::notesShared()
{
    QFETCH(QString, content);
    QFETCH(bool, shared);
    QFETCH(int, moods);
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(content), PASSWORD, quick()), PASSWORD), LoadResult::Ok);
    QCOMPARE(data.notesShared, shared);
    QCOMPARE(data.moods.size(), moods);
}

// A list that is present but empty counts as shared, so "shared, with nothing in it" stays
// distinct from "not shared". The lists themselves look the same in both cases, which is why the
// flags are needed.
void TestExportData::emptyListsAreShared()
{
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(u"load/empty_lists.json"_s), PASSWORD, quick()), PASSWORD), LoadResult::Ok);
    QVERIFY(data.moodsShared && data.triggersShared);
    QVERIFY(!data.activitiesShared && !data.routinesShared);
    QVERIFY(data.moods.isEmpty() && data.triggers.isEmpty());
    QCOMPARE(data.energyBudget, 12);
    // Days of the period get a summary even when no entry falls on them.
    QCOMPARE(data.days.size(), 3);
}

// The second load fails at the password, before any content is read. The data of the first load
// must be gone all the same, or a caller would show one file's entries after failing to open
// another.
void TestExportData::loadStartsEmpty()
{
    ExportData data;
    QCOMPARE(data.load(writeExport(fixture(u"load/conversions.json"_s), PASSWORD, quick()), PASSWORD), LoadResult::Ok);
    QCOMPARE(data.load(writeExport(fixture(u"load/minimal.json"_s), PASSWORD, quick()), u"wrong"_s),
             LoadResult::WrongPassword);
    verifyEmpty(data);
}

// Written by tests/data/independent_export.py (Python's hashlib and hmac,
// openssl's AES-256-CTR, Python's zlib).
void TestExportData::independentWriter()
{
    // A mistake shared by this project's writer and reader would cancel itself out in a round
    // trip. A file produced by other crypto and compression code exposes it.
    ExportData data;
    QCOMPARE(data.load(fixture(u"independent_export.vindoro"_s), u"open sesame"_s), LoadResult::Ok);
    QCOMPARE(data.name, QStringLiteral("Jo Independent"));
    QCOMPARE(data.from, QDate(2026, 4, 1));
    QCOMPARE(data.to, QDate(2026, 4, 30));
    QCOMPARE(data.moods.size(), 2);
    QCOMPARE(data.moods.at(0).notes, QStringLiteral("Written by Python"));
    QVERIFY(data.notesShared);
    // Names and texts with letters outside ASCII show that the decrypted bytes are read as UTF-8.
    QCOMPARE(data.triggers.at(0).items.at(0).name, QStringLiteral("Grüße"));
    QCOMPARE(data.activities.at(0).cost, -3);
    QCOMPARE(data.aboutMe.at(0).text, QStringLiteral("Ünïcödé text"));
    // April has 30 days and the period covers all of them. Both moods and the other entries fall
    // inside it, or the count would be higher.
    QCOMPARE(data.days.size(), 30);
    QCOMPARE(data.lastEntry(), QDate(2026, 4, 30));
}

void TestExportData::syntheticRoundTrip()
{
    // Equal arguments must give equal content, and the third argument alone must change it. The
    // synthetic rows of directReader_data() depend on that to be repeatable.
    const QJsonObject content = syntheticContent(120, 3, 42);
    QCOMPARE(syntheticContent(120, 3, 42), content);
    QVERIFY(syntheticContent(120, 3, 43) != content);

    ExportData data;
    QCOMPARE(data.load(writeExport(QJsonDocument(content).toJson(), PASSWORD, quick()), PASSWORD), LoadResult::Ok);
    // Counting both ends, 18 August to 15 December is 14 + 30 + 31 + 30 + 15 = 120 days, the first
    // argument.
    QCOMPARE(data.from, QDate(2026, 8, 18));
    QCOMPARE(data.to, QDate(2026, 12, 15));
    // The expected sizes come from the JSON itself, so an entry dropped by the loader shows as a
    // difference.
    QCOMPARE(data.moods.size(), content.value(u"moods"_s).toArray().size());
    QCOMPARE(data.triggers.size(), content.value(u"triggers"_s).toArray().size());
    QCOMPARE(data.activities.size(), content.value(u"activities"_s).toArray().size());
    QCOMPARE(data.routines.size(), 2);
    QCOMPARE(data.aboutMe.size(), 3);
    QVERIFY(data.notesShared);
    QCOMPARE(data.scaleNames(), (QStringList{u"Slept well"_s, u"Pain"_s}));
    // Exactly the length of the period: no generated entry lies outside it, as that would add a
    // day.
    QCOMPARE(data.days.size(), 120);

    int moodCount = 0, recharging = 0;
    for (const DaySummary &day : data.days) {
        moodCount += day.moodCount;
        recharging += day.recharging;
    }
    // Each mood is counted in one day and none is lost or counted twice.
    QCOMPARE(moodCount, data.moods.size());
    QVERIFY(recharging > 0);
    // Some days carry no entry at all.
    QVERIFY(std::any_of(data.days.begin(), data.days.end(),
                        [](const DaySummary &d) { return d.moodCount == 0 && d.activityCount == 0; }));
}

// Damage of any kind, before or after the envelope, ends in a result and never
// in a crash: truncated and bit-flipped files and contents, deterministic.
void TestExportData::mangledInputIsAResult()
{
    // A fixed seed makes the same damage in each run, so a failing round can be repeated. Adding
    // or removing a draw changes all the damage after it.
    QRandomGenerator random(20261222);
    const QByteArray content = fixture(u"load/conversions.json"_s);
    const QByteArray file = writeExport(content, PASSWORD, quick());
    // Works on its own copy of the bytes but shares the generator by reference, so each call
    // continues the sequence. The input must not be empty, because positions are drawn from 0 up
    // to its size.
    auto mangle = [&random](QByteArray bytes) {
        if (random.bounded(2) == 0) {
            // The new length lies between 0 and size - 1, so at least one byte goes and the result
            // can be empty.
            bytes.truncate(random.bounded(int(bytes.size())));
        } else {
            // The upper bound is exclusive, which gives one to five flips. Two flips may hit the
            // same bit and cancel out, so the bytes can come back unchanged.
            for (int flips = random.bounded(1, 6); flips > 0; --flips) {
                const int at = random.bounded(int(bytes.size()));
                bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
            }
        }
        return bytes;
    };
    int opened = 0;
    for (int round = 0; round < 150; ++round) {
        // One model serves both loads of a round, so the second also has to cope with whatever the
        // first left in it.
        ExportData data;
        const LoadResult outer = data.load(mangle(file), PASSWORD);
        QCOMPARE(data.loaded, outer == LoadResult::Ok);
        // The same damage inside the envelope reaches the content reader.
        const LoadResult inner = data.load(writeExport(mangle(content), PASSWORD, quick(round % 2 == 0)), PASSWORD);
        // The damage is done before encryption, so the envelope is intact and the password
        // matches. Any failure here has to come from the content.
        QVERIFY(inner != LoadResult::WrongPassword);
        if (inner == LoadResult::Ok) {
            ++opened;
            // Content that loads despite the damage must still keep the rules of a good model: a
            // valid, ordered period with a summary at both of its ends.
            QVERIFY(data.from.isValid() && data.from <= data.to);
            QVERIFY(data.days.contains(data.from) && data.days.contains(data.to));
        }
    }
    QVERIFY(opened > 0); // some damage leaves valid JSON behind
}

// The direct reader answers for the plain shape the app writes, and then as
// the toolkit's document does, record for record; for anything else it
// leaves the decision to the document.
void TestExportData::directReader_data()
{
    // The second column says whether the direct reader gives a result of any kind, good or bad. A
    // false means that it declines and the document has to decide.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("answers");
    const QDir data(QStringLiteral(TEST_DATA_DIR));
    // Fixtures that hold what the direct reader leaves to the toolkit.
    const QStringList unsure{
        u"load/content_array.json"_s,      u"load/conversions.json"_s,     u"load/boms_and_punctuated_days.json"_s,
        u"load/empty_object.json"_s,       u"load/not_json.txt"_s,         u"hostile/duplicate_keys.json"_s,
        u"hostile/extreme_numbers.json"_s, u"hostile/invalid_utf8.json"_s, u"hostile/not_numbers.json"_s};
    // Rows are made from whatever lies in the two folders. A fixture added later is expected to be
    // answered directly unless its path is also put in the list above.
    for (const QString &folder : {u"load"_s, u"hostile"_s}) {
        const QStringList names =
            QDir(data.filePath(folder)).entryList({u"*.json"_s, u"*.txt"_s}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            QTest::newRow(qPrintable(path)) << fixture(path) << !unsure.contains(path);
        }
    }
    QTest::newRow("synthetic year") << QJsonDocument(syntheticContent(365, 10, 7)).toJson(QJsonDocument::Compact)
                                    << true;
    QTest::newRow("synthetic year, indented") << QJsonDocument(syntheticContent(30, 3, 9)).toJson() << true;

    const QByteArray period = R"("from": "2026-03-01", "to": "2026-03-09")";
    // The members are pasted in as raw text after a valid period. That allows duplicate keys, bad
    // escapes and stray commas, which a QJsonObject could not hold.
    auto content = [&period](const char *members) { return "{" + period + ", " + QByteArray(members) + "}"; };
    QTest::newRow("escapes") << content(R"("name": "a\"b\\c\/d\b\f\n\r\t\u00e9\u20AC\ud83d\ude00 end")") << true;
    QTest::newRow("utf-8 texts") << content("\"name\": \"Zo\xc3\xab \xf0\x9f\x98\x80 \xd7\xa2\xd7\x91\", "
                                            "\"aboutMe\": [{\"heading\": \"\xe2\x80\x8f\", \"text\": \"x\"}]")
                                 << true;
    // Numbers just inside and just outside the int range, such as 2147483647 and 2147483648. Being
    // too large for a field is no reason to decline; the reader must handle it as the document
    // does.
    QTest::newRow("whole numbers") << content(R"("moods": [
        {"stamp": "2026-03-02T08:00:00", "emotion": -0, "energy": 150, "stress": -5},
        {"stamp": "2026-03-02T09:00:00", "emotion": 9, "energy": 2147483647, "stress": 2147483648},
        {"stamp": "2026-03-02T10:00:00", "energy": -2147483648, "stress": 999999999999999999,
         "scales": [{"name": "Pain", "type": 0, "value": -2147483649}, {"name": "Slept", "type": 1, "value": 1}]}],
        "energyBudget": -3)") << true;
    // A wrong kind of value in a known field still gets a direct answer. It differs from a list
    // element that is not an object, which a later row leaves to the document.
    QTest::newRow("values of another kind") << content(R"("moods": [
        {"stamp": 20260302, "emotion": "1", "energy": true, "stress": null, "notes": 5, "scales": "none"},
        {"stamp": "2026-03-02T10:00:00", "emotion": [1], "energy": {"a": 1}, "notes": ["x"],
         "scales": [{"name": 3, "type": "1", "value": false}]}],
        "triggers": {"stamp": "2026-03-02T10:00:00"},
        "activities": [{"day": "2026-03-03", "time": 7, "duration": "5", "name": null, "cost": [], "done": 1},
                       {"day": "2026-03-03", "done": "true"}, {"day": "2026-03-04", "done": true}],
        "routines": [{"name": 1, "kind": "x", "steps": ["a", 2, null, "d"], "done": {"2026-03-01": "3",
                      "2026-03-02": 4, "not a day": 5, "2026-02-30": 6}}, {"steps": {}, "done": []}],
        "aboutMe": [{"heading": 1}], "energyBudget": "12", "name": null)")
                                            << true;
    QTest::newRow("every list empty or null")
        << content(R"("moods": null, "triggers": [], "activities": [], "routines": [], "aboutMe": [])") << true;
    // Repeated unknown keys do no harm because their values are skipped. A repeated known key
    // makes the reader decline, as the rows below show.
    QTest::newRow("unknown keys, twice") << content(R"("extra": 1, "extra": {"a": [1, {"b": null}]}, "moods": [
        {"stamp": "2026-03-02T08:00:00", "other": "x", "other": [true, false]}])")
                                         << true;
    // An answer need not be Ok: this content has no period at all, and the reader still settles
    // the result by itself.
    QTest::newRow("space around, a newer format") << QByteArray("\r\n\t {\"format\": 2} \n ") << true;
    // The period is reversed, and that too is decided directly instead of being passed on.
    QTest::newRow("period wanting") << QByteArray(
        R"({"name": "Kim", "from": "2026-03-05", "to": "2026-03-01", "moods": []})")
                                    << true;
    // Mixes stamps that can be read with ones that cannot, such as 29 February in a year without
    // one. An entry kept by one reader and dropped by the other would show in the comparison.
    QTest::newRow("stamps of every form") << content(R"("moods": [
        {"stamp": "2026-03-02T24:00:00"}, {"stamp": "2026-02-29T10:00:00"}, {"stamp": "2026-03-02 10:00:00"},
        {"stamp": "2026-03-02T10:00:00+02:00"}, {"stamp": "2026-03-02T10:00:00Z"}, {"stamp": "2026-03-02T10:00"},
        {"stamp": "2026-03-02T10:00:00.250"}, {"stamp": "2026-03-02T10:00:60"}, {"stamp": "2026-3-2T10:00:00"}],
        "created": "2026-03-09T18:00:00")")
                                          << true;

    // From here on most rows are declined. Fractions and exponents are valid JSON, yet the direct
    // reader handles plain whole numbers alone.
    QTest::newRow("a fraction") << content(R"("energyBudget": 2.5)") << false;
    QTest::newRow("an exponent") << content(R"("energyBudget": 1e1)") << false;
    // This value would fit in 64 bits, but nineteen digits are already declined. The eighteen
    // nines among the whole numbers above are still answered.
    QTest::newRow("nineteen digits") << content(R"("energyBudget": 1000000000000000000)") << false;
    QTest::newRow("digits beyond 64 bits") << content(R"("energyBudget": 99999999999999999999999999)") << false;
    QTest::newRow("a leading zero") << content(R"("energyBudget": 012)") << false;
    QTest::newRow("a known key twice") << content(R"("name": "a", "name": "b")") << false;
    QTest::newRow("a mood's key twice") << content(R"("moods": [{"stamp": "2026-03-02T08:00:00", "energy": 1,
        "energy": 2}])") << false;
    // The two keys differ as text but name the same day once parsed, so duplicates have to be
    // looked for among the dates and not among the spellings.
    QTest::newRow("one day twice") << content(R"("routines": [{"done": {"2026-03-01": 1, "2026/03/01": 2}}])") << false;
    QTest::newRow("a day with more") << content(R"("routines": [{"done": {"2026-03-01x": 1}}])") << false;
    QTest::newRow("an element not an object") << content(R"("moods": [1])") << false;
    QTest::newRow("a lone surrogate") << content(R"("name": "\ud800")") << false;
    QTest::newRow("an escaped zero") << content(R"("name": "a\u0000b")") << false;
    QTest::newRow("an unknown escape") << content(R"("name": "\x41")") << false;
    QTest::newRow("a control character") << content("\"name\": \"a\tb\"") << false;
    QTest::newRow("an overlong UTF-8") << content("\"name\": \"\xc0\xaf\"") << false;
    QTest::newRow("a non-character") << content("\"name\": \"\xef\xbf\xbf\"") << false;
    // The escape spells the key "name". The reader declines instead of treating it as unknown,
    // which would silently lose the value.
    QTest::newRow("an escaped key") << content(R"("na\u006de": "x")") << false;
    QTest::newRow("something after") << content(R"("name": "x")") + " x" << false;
    // Removes the closing quote and the closing brace, so the input ends inside a text.
    QTest::newRow("cut short") << content(R"("name": "x")").chopped(2) << false;
    QTest::newRow("a comma too many") << content(R"("moods": [],)") << false;
    QTest::newRow("a byte order mark") << "\xef\xbb\xbf" + content(R"("name": "x")") << false;
    // The literal is split after \xbf because the letter b is a hex digit and would otherwise be
    // read as part of the escape. The day rows below are split before their digits for the same
    // reason.
    QTest::newRow("byte order marks after escapes") << content("\"name\": \"a\\n\xef\xbb\xbf"
                                                               "b\", \"aboutMe\": [{\"heading\": \"\\t\xef\xbb\xbf\", "
                                                               "\"text\": \"\xef\xbb\xbfx\\\"\xef\xbb\xbf\"}]")
                                                    << true;
    QTest::newRow("a day with an en dash") << content("\"routines\": [{\"done\": {\"2026\xe2\x80\x93"
                                                      "03\xe2\x80\x93"
                                                      "01\": 1}}]")
                                           << false;
    QTest::newRow("a day with a middle dot") << content("\"routines\": [{\"done\": {\"2026\xc2\xb7"
                                                        "03\xc2\xb7"
                                                        "01\": 1}}]")
                                             << false;
    QTest::newRow("stamps with zones in small letters") << content(R"("moods": [
        {"stamp": "2026-03-02T08:30:00z"}, {"stamp": "2026-03-02t09:30:00Z"}, {"stamp": "2026-03-02T10:30:00.5z"}])")
                                                        << true;
    // chopped(1) takes off the closing brace so that the nested arrays can follow the key, and the
    // brace is added again at the end. The JSON is well formed; its depth of 100 is what makes the
    // reader decline.
    QTest::newRow("nested deep") << content(R"("extra": )").chopped(1) + QByteArray(100, '[') + QByteArray(100, ']')
                                        + "}"
                                 << false;
}

void TestExportData::directReader()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, answers);
    ExportData direct;
    const std::optional<LoadResult> result = readContentDirectly(json, direct);
    QCOMPARE(result.has_value(), answers);
    // A reader that declines must leave the model untouched, since the document then fills the
    // same one. Anything left behind would mix with its records.
    if (!result) {
        QCOMPARE(describe(direct), describe(ExportData()));
        return;
    }
    ExportData document;
    QByteArray text = json;
    // Both the result and the records have to agree, so an answer with the right data but another
    // result fails too.
    QCOMPARE(int(*result), int(document.readDocument(text)));
    QCOMPARE(describe(direct), describe(document));
}

// The stamps of the shape the app writes are read without the general
// parser, to the same value.
void TestExportData::plainStamps_data()
{
    QTest::addColumn<QString>("text");
    // Each text has the same 19 characters' length, so length alone cannot sort out the bad ones.
    // Digits, signs and ranges have to be checked as well.
    for (const char *text :
         {"2026-03-01T08:30:00", "1999-12-31T23:59:59", "2024-02-29T00:00:00", "2026-02-29T10:00:00",
          "2026-13-01T10:00:00", "2026-03-00T10:00:00", "2026-03-01T24:00:00", "2026-03-01T23:60:00",
          "2026-03-01T23:59:60", "0000-01-01T00:00:00", "2026-03-01T0a:00:00", "+026-03-01T08:30:00"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestExportData::plainStamps()
{
    QFETCH(QString, text);
    // The Z makes the toolkit read the text as UTC. Without it the expected value would be a local
    // time and change with the time zone of the machine.
    QCOMPARE(stampFromText(text), QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODate));
}

// A stamp with a zone, in any form ISO 8601 gives it, is the toolkit's
// reading of it.
void TestExportData::zonedStamps_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"2026-03-01T08:30:00Z", "2026-03-01T08:30:00z", "2026-03-01t08:30:00z",
                             "2026-03-01T08:30:00.250z", "2026-03-01T08:30:00,5Z", "2026-03-01T08:30z",
                             "2026-03-01T08:30:00+01:00", "2026-03-01T08:30:00-0230", "2026-03-01T08:30:00+01"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestExportData::zonedStamps()
{
    QFETCH(QString, text);
    const QDateTime toolkit = QDateTime::fromString(text, Qt::ISODate);
    // Makes sure the toolkit accepts the form. Otherwise the comparison below could be between two
    // invalid stamps and prove nothing.
    QVERIFY(toolkit.isValid());
    QCOMPARE(stampFromText(text), toolkit);
}

// Which reader reads a content depends on fields that have nothing to do
// with the records ("energyBudget": 12 is read directly, 12.0 by the
// document): the records are the same either way, and nothing is dropped.
void TestExportData::sameRecordsWhicheverReader_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("moods");
    QTest::addColumn<int>("doneDays");
    QTest::newRow("a byte order mark after an escape") << QByteArray("\"name\": \"a\\n\xef\xbb\xbf"
                                                                     "b\"")
                                                       << u"a\n\ufeffb"_s << 0 << 0;
    QTest::newRow("a byte order mark opening a text with an escape") << QByteArray("\"name\": \"\xef\xbb\xbf"
                                                                                   "b\\n\"")
                                                                     << u"\ufeffb\n"_s << 0 << 0;
    // The empty text is the expected name of the model; "Walk" belongs to the routine. Both days
    // must be counted although their separators are not hyphens.
    QTest::newRow("days with an en dash and a middle dot")
        << QByteArray("\"routines\": [{\"name\": \"Walk\", \"done\": {\"2026\xe2\x80\x93"
                      "03\xe2\x80\x93"
                      "02\": 1, \"2026\xc2\xb7"
                      "03\xc2\xb7"
                      "03\": 2}}]")
        << QString() << 0 << 2;
    // The count of 1 is the point of this row: two readers that both dropped the mood would agree
    // with each other, and comparing them would not show it.
    QTest::newRow("a stamp in a lowercase z")
        << QByteArray(R"("moods": [{"stamp": "2026-03-02T08:30:00z"}])") << QString() << 1 << 0;
    QTest::newRow("a stamp with a lowercase t")
        << QByteArray(R"("moods": [{"stamp": "2026-03-02t08:30:00"}])") << QString() << 1 << 0;
}

void TestExportData::sameRecordsWhicheverReader()
{
    QFETCH(QByteArray, members);
    QFETCH(QString, name);
    QFETCH(int, moods);
    QFETCH(int, doneDays);
    // As the loader reads: directly where that reader answers, else the document.
    auto read = [](QByteArray json, ExportData &data) {
        // The array is this lambda's own copy, so it can be passed on to readDocument(). Falling
        // back into the same model works because a declined direct read leaves it empty.
        std::optional<LoadResult> result = readContentDirectly(json, data);
        if (!result)
            result = data.readDocument(json);
        return *result;
    };
    const QByteArray head = R"({"from": "2026-03-01", "to": "2026-03-09", )";
    ExportData whole;
    ExportData fraction;
    // The two contents differ in the budget's spelling alone. 12.0 counts as a fraction and goes
    // to the document. The row with dashes in its days is declined for both spellings, so there
    // the expected counts below carry the check.
    QCOMPARE(read(head + R"("energyBudget": 12, )" + members + "}", whole), LoadResult::Ok);
    QCOMPARE(read(head + R"("energyBudget": 12.0, )" + members + "}", fraction), LoadResult::Ok);
    QCOMPARE(describe(whole), describe(fraction));
    QCOMPARE(whole.name, name);
    QCOMPARE(int(whole.moods.size()), moods);
    int days = 0;
    for (const Routine &routine : std::as_const(whole.routines))
        days += int(routine.done.size());
    // The days are summed over all routines and compared with the expected number, so a day
    // dropped by both readers is still noticed.
    QCOMPARE(days, doneDays);
}

void TestExportData::makeExportTool_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("compressed");
    QTest::newRow("synthetic") << QStringList{u"--synthetic"_s, u"30"_s,           u"4"_s,   u"--seed"_s,
                                              u"9"_s,           u"--iterations"_s, u"1000"_s}
                               << "Alex Example" << true;
    QTest::newRow("content file, uncompressed") << QStringList{QStringLiteral(TEST_DATA_DIR "/load/conversions.json"),
                                                               u"--iterations"_s, u"1000"_s, u"--no-compression"_s}
                                                << u"Sam <b>"_s << false;
}

// The command-line tool writes files that load.
void TestExportData::makeExportTool()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expectedName);
    QFETCH(bool, compressed);
    QTemporaryDir dir;
    const QString out = dir.filePath(u"out.vindoro"_s);
    QStringList args = arguments;
    // The password and the output file follow the content (or the synthetic sizes).
    const int insertAt = args.first() == QLatin1String("--synthetic") ? 5 : 1;
    // For the synthetic row the five leading arguments stay in front, giving --synthetic 30 4
    // --seed 9, password, output, --iterations 1000. For a content file the two go directly after
    // its path. The second insert is one further on because the first has moved the rest.
    args.insert(insertAt, PASSWORD);
    args.insert(insertAt + 1, out);
    QProcess tool;
    tool.start(QStringLiteral(MAKE_EXPORT), args);
    // Also false when the tool could not be started, so the exit code is looked at only after a
    // real run.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);

    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The compression key lies in the outer object and can be checked without decrypting. Its
    // absence is how uncompressed content is marked.
    QCOMPARE(QJsonDocument::fromJson(bytes).object().contains(u"compression"_s), compressed);
    ExportData data;
    QCOMPARE(data.load(bytes, PASSWORD), LoadResult::Ok);
    QCOMPARE(data.name, expectedName);
}

void TestExportData::inflateBounds_data()
{
    QTest::addColumn<QByteArray>("compressed");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray thousand(1000, 'a');
    // Cuts off the size that qCompress() wrote, so that the rows can put another in front of the
    // same stream.
    const QByteArray stream = qCompress(thousand).mid(4);
    // The limit is inclusive: 1000 bytes pass at a limit of 1000, and the next row fails at 999.
    QTest::newRow("at the limit") << bigEndianSize(1000) + stream << qint64(1000) << thousand;
    QTest::newRow("one byte over the limit") << bigEndianSize(1000) + stream << qint64(999) << QByteArray();
    // The stream would fit, but the declared size alone exceeds the limit and is enough to refuse
    // it.
    QTest::newRow("declares over the limit") << bigEndianSize(1001) + stream << qint64(1000) << QByteArray();
    // A declared size within the limit is no more than a hint. With 10 declared, all 1000 bytes
    // must come out, neither cut to 10 nor refused.
    QTest::newRow("declares less than it holds") << bigEndianSize(10) + stream << qint64(1000) << thousand;
    QTest::newRow("declares zero") << bigEndianSize(0) + stream << qint64(1000) << thousand;
    QTest::newRow("declares more than it holds") << bigEndianSize(900000) + stream << MAX_CONTENT_SIZE << thousand;
    // The missing three bytes belong to the checksum that ends a zlib stream. All the data is
    // there, but an unfinished stream must not count as a result.
    QTest::newRow("truncated stream") << bigEndianSize(1000) + stream.left(stream.size() - 3) << qint64(1000)
                                      << QByteArray();
    QTest::newRow("not zlib") << bigEndianSize(4) + QByteArray("junk") << qint64(1000) << QByteArray();
    // The length is given explicitly, because a zero byte would otherwise end the text and leave
    // the array empty.
    QTest::newRow("shorter than the prefix") << QByteArray("\0\0\0", 3) << qint64(1000) << QByteArray();
    QTest::newRow("prefix only") << bigEndianSize(0) << qint64(1000) << QByteArray();
    QTest::newRow("same as qUncompress") << qCompress(QByteArray("{\"a\": 1}")) << MAX_CONTENT_SIZE
                                         << QByteArray("{\"a\": 1}");
}

void TestExportData::inflateBounds()
{
    QFETCH(QByteArray, compressed);
    QFETCH(qint64, limit);
    QFETCH(QByteArray, expected);
    // An empty array stands for failure, so the rows that must be refused expect one.
    QCOMPARE(inflateBounded(compressed, limit), expected);
}

// Content that expands past 1 GiB would take the viewer down; it is damaged.
void TestExportData::expansionBomb_data()
{
    QTest::addColumn<QByteArray>("plaintext");
    // Refused on the declared size; the stream behind it is tiny. The sum still fits in the 32
    // bits of the prefix.
    QTest::newRow("declares more than 1 GiB")
        << bigEndianSize(quint32(MAX_CONTENT_SIZE + 1)) + qCompress(QByteArray("{\"from\": \"2026-01-01\"}")).mid(4);
    // The declared size looks harmless, so the limit has to be enforced while the data expands and
    // not just on the prefix.
    QTest::newRow("declares 100 bytes, expands past 1 GiB") << bigEndianSize(100) + deflateZeros(MAX_CONTENT_SIZE + 1);
}

void TestExportData::expansionBomb()
{
    QFETCH(QByteArray, plaintext);
    QVERIFY(plaintext.size() < 16 * 1024 * 1024); // a small file, far below what it expands to
    ExportData data;
    // The plaintext is already a compressed stream, so it goes through containerFor() with the
    // compression key set by hand. The envelope is genuine and the password right, which leaves
    // the content as the cause.
    QCOMPARE(data.load(containerFor(plaintext, u"zlib"_s), PASSWORD), LoadResult::Damaged);
}

// A model with a period and nothing else, made without a file. Its days stay empty until
// summarize() is called, so a test adds its entries first and calls that afterwards.
static ExportData period(QDate from, QDate to)
{
    ExportData data;
    data.from = from;
    data.to = to;
    return data;
}

static const QDate DAY(2026, 3, 10);

void TestExportData::summaryOfEmptyDay()
{
    ExportData data = period(DAY, DAY);
    data.summarize();
    QCOMPARE(data.days.size(), 1);
    // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the scope. A day that is not in the map would give a default summary here, not an error.
    const DaySummary &day = data.days.value(DAY);
    QCOMPARE(day.moodCount, 0);
    // -1 means that no mood was recorded. 0 cannot serve for that, since it is a possible value
    // for energy and stress.
    QCOMPARE(day.wellBeing, -1.0);
    QCOMPARE(day.energy, -1.0);
    QCOMPARE(day.stress, -1.0);
    QCOMPARE(day.triggerCount + day.maxIntensity + day.activityCount + day.planned + day.recharging, 0);
    // Without any entry the first and last entry fall back to the ends of the period.
    QCOMPARE(data.firstEntry(), DAY);
    QCOMPARE(data.lastEntry(), DAY);
    QVERIFY(data.triggerNames().isEmpty());
    QVERIFY(data.scaleNames().isEmpty());
}

void TestExportData::summaryMoods()
{
    ExportData data = period(DAY, DAY.addDays(1));
    data.moods = {moodEntry(QDateTime(DAY, QTime(8, 0)), 0, 40, 10),
                  moodEntry(QDateTime(DAY, QTime(20, 0)), 3, 61, 30)};
    data.summarize();
    const DaySummary &day = data.days.value(DAY);
    QCOMPARE(day.moodCount, 2);
    // Emotion 0 counts as 100 and each step takes off 25, so emotions 0 and 3 give (100 + 25) / 2
    // = 62.5.
    QCOMPARE(day.wellBeing, 62.5);
    // (40 + 61) / 2 = 50.5: the mean keeps its fraction, which whole-number division would drop.
    QCOMPARE(day.energy, 50.5);
    QCOMPARE(day.stress, 20.0);
    QCOMPARE(data.days.value(DAY.addDays(1)).wellBeing, -1.0);
}

void TestExportData::summaryOutsidePeriod()
{
    ExportData data = period(DAY, DAY.addDays(2));
    data.moods = {moodEntry(QDateTime(DAY.addDays(-1), QTime(23, 0)), 1)};
    data.summarize();
    // Three days of the period plus the day before it. An entry outside the period is kept and
    // brings its own day.
    QCOMPARE(data.days.size(), 4);
    QCOMPARE(data.days.firstKey(), DAY.addDays(-1));
    QCOMPARE(data.days.first().wellBeing, 75.0);
    QCOMPARE(data.firstEntry(), DAY.addDays(-1));
    // Once there is an entry, the period no longer matters here: first and last are both the day
    // before it begins.
    QCOMPARE(data.lastEntry(), DAY.addDays(-1));
}

void TestExportData::summaryTriggers()
{
    ExportData data = period(DAY, DAY);
    data.triggers = {
        TriggerEntry{QDateTime(DAY, QTime(9, 0)), QString(), {{u"Noise"_s, 3}, {u"Noise"_s, 7}, {u"noise"_s, 5}}},
        TriggerEntry{QDateTime(DAY.addDays(3), QTime(9, 0)), QString(), {}}};
    data.summarize();
    const DaySummary &day = data.days.value(DAY);
    // Entries are counted, not their items: three items in one entry make 1.
    QCOMPARE(day.triggerCount, 1);
    QCOMPARE(day.maxIntensity, 7);
    // Within a day the highest intensity of a name counts, not the sum, so 3 and 7 give 7. Names
    // are compared with their case, which keeps "Noise" and "noise" apart.
    QCOMPARE(day.triggerIntensity, (QMap<QString, int>{{u"Noise"_s, 7}, {u"noise"_s, 5}}));
    const DaySummary &later = data.days.value(DAY.addDays(3));
    // An entry without items still counts and still creates its day outside the period; it just
    // has no intensity to add.
    QCOMPARE(later.triggerCount, 1);
    QCOMPARE(later.maxIntensity, 0);
    QCOMPARE(later.wellBeing, -1.0);
    QCOMPARE(data.lastEntry(), DAY.addDays(3));
}

void TestExportData::summaryActivities()
{
    ExportData data = period(DAY, DAY.addDays(5));
    for (int cost : {4, -2, 0, 3})
        data.activities.append(Activity{DAY.addDays(2), QString(), 0, QStringLiteral("a"), cost, cost > 0});
    data.summarize();
    const DaySummary &day = data.days.value(DAY.addDays(2));
    QCOMPARE(day.activityCount, 4);
    // Positive costs add up to 4 + 3 = 7, and -2 goes to recharging as a positive 2. The cost of 0
    // raises the activity count and nothing else.
    QCOMPARE(day.planned, 7);
    QCOMPARE(day.recharging, 2);
    // An activity is an entry of its own for the first and last day.
    QCOMPARE(data.firstEntry(), DAY.addDays(2));
    QCOMPARE(data.lastEntry(), DAY.addDays(2));
}

void TestExportData::summaryRoutines()
{
    ExportData data = period(DAY, DAY.addDays(1));
    Routine a, b;
    a.done = {{DAY, 2}, {DAY.addDays(9), 1}};
    b.done = {{DAY, 3}};
    data.routines = {a, b};
    data.summarize();
    // Both routines have steps on this day, and their counts are added: 2 + 3.
    QCOMPARE(data.days.value(DAY).routineSteps, 5);
    // Two days of the period and the one nine days after the start. The days between are not
    // filled in.
    QCOMPARE(data.days.size(), 3);
    const DaySummary &outside = data.days.value(DAY.addDays(9));
    QCOMPARE(outside.routineSteps, 1);
    QCOMPARE(outside.moodCount + outside.triggerCount + outside.activityCount, 0);
    // Completed routine steps count as an entry for the last day, even with no mood, trigger or
    // activity on it.
    QCOMPARE(data.lastEntry(), DAY.addDays(9));
}

// Costs and step counts are taken as stored, anywhere in the integer range;
// their day sums must not wrap.
void TestExportData::summaryExtremes_data()
{
    QTest::addColumn<QList<int>>("costs");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<qint64>("planned");
    QTest::addColumn<qint64>("recharging");
    QTest::addColumn<qint64>("routineSteps");
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    // 2 × 2147483647 = 4294967294, which fits neither a signed 32-bit sum nor any intermediate
    // result kept in int.
    QTest::newRow("two largest") << QList<int>{MAX, MAX} << QList<int>{MAX, MAX} << Q_INT64_C(4294967294)
                                 << Q_INT64_C(0) << Q_INT64_C(4294967294);
    // The smallest int has no positive counterpart in 32 bits, so the cost must be widened before
    // its sign is turned. Widening the sum alone would come too late.
    QTest::newRow("smallest") << QList<int>{MIN} << QList<int>{MIN} << Q_INT64_C(0) << Q_INT64_C(2147483648)
                              << Q_INT64_C(-2147483648);
    QTest::newRow("two smallest") << QList<int>{MIN, MIN} << QList<int>{MIN, MIN} << Q_INT64_C(0)
                                  << Q_INT64_C(4294967296) << Q_INT64_C(-4294967296);
    // Planned is 2147483647 + 5, recharging is 2147483648 + 1, and the steps are 2147483647 + 1.
    // Both cost sums and the step sum pass the int range by a little.
    QTest::newRow("mixed") << QList<int>{MAX, MIN, 5, -1} << QList<int>{MAX, 1} << Q_INT64_C(2147483652)
                           << Q_INT64_C(2147483649) << Q_INT64_C(2147483648);
}

void TestExportData::summaryExtremes()
{
    QFETCH(QList<int>, costs);
    QFETCH(QList<int>, steps);
    QFETCH(qint64, planned);
    QFETCH(qint64, recharging);
    QFETCH(qint64, routineSteps);
    ExportData data = period(DAY, DAY);
    for (int cost : costs)
        data.activities.append(Activity{DAY, QString(), 0, QStringLiteral("a"), cost, false});
    // Each count needs a routine of its own, because the map of a routine holds one count per day.
    for (int count : steps) {
        Routine routine;
        routine.done = {{DAY, count}};
        data.routines.append(routine);
    }
    data.summarize();
    const DaySummary &day = data.days.value(DAY);
    QCOMPARE(day.planned, planned);
    QCOMPARE(day.recharging, recharging);
    QCOMPARE(day.routineSteps, routineSteps);
}

void TestExportData::triggerNameOrder()
{
    ExportData data;
    auto entry = [](std::initializer_list<const char *> names) {
        TriggerEntry e;
        for (const char *n : names)
            e.items.append({QString::fromLatin1(n), 5});
        return e;
    };
    // Sleep 5, Work 3, Noise 3: equal counts in locale order.
    data.triggers = {entry({"Sleep", "Work", "Sleep"}), entry({"Noise", "Sleep", "Work"}),
                     entry({"Sleep", "Noise", "Noise"}), entry({"Work", "Sleep"})};
    // Items are counted, not entries. Noise appears in two entries but three times in all, which
    // ties it with Work; counted by entry, Work would come before it.
    QCOMPARE(data.triggerNames(), (QStringList{u"Sleep"_s, u"Noise"_s, u"Work"_s}));
    // An empty name is a name like any other.
    data.triggers.append(entry({"", "", "", "", "", ""}));
    // Six empty names outnumber the five of Sleep, so the empty name moves to the front.
    QCOMPARE(data.triggerNames(), (QStringList{u""_s, u"Sleep"_s, u"Noise"_s, u"Work"_s}));
}

void TestExportData::scaleNameOrder()
{
    ExportData data;
    MoodEntry a, b;
    a.scales = {{u"Pain"_s, 2, 1}, {u"Sleep"_s, 1, 1}};
    b.scales = {{u"pain"_s, 2, 1}, {u"Sleep"_s, 1, 0}, {u"Mood swings"_s, 2, 3}};
    data.moods = {a, b};
    // Names come in the order in which they first appear, without repeats and without sorting.
    // "Pain" and "pain" differ in case and both stay.
    QCOMPARE(data.scaleNames(), (QStringList{u"Pain"_s, u"Sleep"_s, u"pain"_s, u"Mood swings"_s}));
}

void TestExportData::entryDays()
{
    ExportData data = period(DAY, DAY.addDays(10));
    data.summarize();
    QCOMPARE(data.firstEntry(), DAY);
    QCOMPARE(data.lastEntry(), DAY.addDays(10));
    data.moods = {moodEntry(QDateTime(DAY.addDays(3), QTime(8, 0)), 2),
                  moodEntry(QDateTime(DAY.addDays(7), QTime(8, 0)), 2)};
    // The days and the first and last entry come from the last call to summarize(), so it has to
    // run again after the moods change.
    data.summarize();
    QCOMPARE(data.firstEntry(), DAY.addDays(3));
    QCOMPARE(data.lastEntry(), DAY.addDays(7));
    ExportData empty;
    // With neither entries nor a period there is no day to fall back on, and both dates are null.
    QVERIFY(empty.firstEntry().isNull() && empty.lastEntry().isNull());
}

// Provides main() with a core application and no GUI, so the tests run without a display. The moc
// file is included after it because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestExportData)
#include "test_exportdata.moc"
