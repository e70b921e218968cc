#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct ScaleValue {
    // The kind of scale as the file gives it: a yes/no scale, or any other
    // number for a numeric one (kept as written).
    static constexpr int YES_NO_TYPE = 1;

    QString name;
    int type = 0;
    int value = 0;

    [[nodiscard]] bool isYesNo() const { return type == YES_NO_TYPE; }
};

struct MoodEntry {
    QDateTime stamp;
    int emotion = 2; // 0 "Very good" .. 4 "Very bad"
    int energy = 0;  // 0..100
    int stress = 0;  // 0..100
    QString notes;
    QList<ScaleValue> scales;
};

struct TriggerItem {
    QString name;
    int intensity = 0; // 0..10
};

struct TriggerEntry {
    QDateTime stamp;
    QString notes;
    QList<TriggerItem> items;
};

struct Activity {
    QDate day;
    QString time;
    int duration = 0; // minutes
    QString name;
    int cost = 0; // energy units; negative means recharging
    bool done = false;
};

struct Routine {
    QString name;
    QString kind;
    QStringList steps;
    QMap<QDate, int> done; // steps ticked off per day
};

struct AboutMeSection {
    QString heading;
    QString text;
};

// One calendar day condensed from the entry lists. The means are -1.0 on a day
// without moods; readers test moodCount before using them.
struct DaySummary {
    int moodCount = 0;
    double wellBeing = -1.0;
    double energy = -1.0;
    double stress = -1.0;
    int triggerCount = 0;
    int maxIntensity = 0;
    QMap<QString, int> triggerIntensity;
    int activityCount = 0;
    // Sums of stored values, each of which may lie anywhere in the integer
    // range, so they are kept wider than one value.
    qint64 planned = 0;
    qint64 recharging = 0;
    qint64 routineSteps = 0;
};

enum class LoadResult {
    Ok = 0,
    NotAnExport = 1,
    NewerFormat = 2,
    WrongPassword = 3,
    Damaged = 4,
};

class ExportData
{
public:
    QString name;
    QString appVersion;
    QDateTime created;
    QDate from;
    QDate to;
    QString language;
    bool moodsShared = false;
    bool triggersShared = false;
    bool activitiesShared = false;
    bool routinesShared = false;
    bool notesShared = false;
    QList<MoodEntry> moods;
    QList<TriggerEntry> triggers;
    QList<Activity> activities;
    int energyBudget = 12;
    QList<Routine> routines;
    QList<AboutMeSection> aboutMe;
    QMap<QDate, DaySummary> days;
    bool loaded = false;

    void clear();
    [[nodiscard]] LoadResult load(const QByteArray &fileContent, const QString &password);
    void summarize();

    [[nodiscard]] QStringList triggerNames() const;
    [[nodiscard]] QStringList scaleNames() const;
    [[nodiscard]] QDate firstEntry() const;
    [[nodiscard]] QDate lastEntry() const;
    // The content through the toolkit's JSON document, as every content
    // the direct reader leaves alone is read; wipes the text once parsed.
    [[nodiscard]] LoadResult readDocument(QByteArray &plaintext);
};
