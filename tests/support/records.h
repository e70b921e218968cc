/*
 * Builds mood records from a few values and flattens an ExportData into text, so that two of them
 * can be compared as strings and a mismatch printed. The text starts with two lines for the header
 * fields, followed by moods, triggers, activities, routines and about-me sections in stored order.
 * The days map is not written, so a difference there alone does not show.
 */
#pragma once

// Records for tests that build an ExportData by hand.

#include "data/exportdata.h"

// Energy and stress default to the middle of their range here, not to the struct's 0; notes and
// scales stay empty.
inline MoodEntry moodEntry(const QDateTime &stamp, int emotion, int energy = 50, int stress = 50)
{
    MoodEntry entry;
    entry.stamp = stamp;
    entry.emotion = emotion;
    entry.energy = energy;
    entry.stress = stress;
    return entry;
}

#include <QStringList>

// Everything the records hold, a line each, for comparing two whole.
inline QString describe(const ExportData &data)
{
    QStringList lines;
    auto stamp = [](const QDateTime &value) {
        // The time spec follows as a number, so the same clock reading held under another spec
        // gives a different line.
        return value.isValid()
                   ? value.toString(Qt::ISODateWithMs) + QLatin1Char(' ') + QString::number(value.timeSpec())
                   : QStringLiteral("invalid");
    };
    lines << QStringLiteral("header %1|%2|%3|%4|%5|%6|loaded %7")
                 .arg(data.name, data.appVersion, stamp(data.created), data.from.toString(Qt::ISODate),
                      data.to.toString(Qt::ISODate), data.language)
                 .arg(data.loaded);
    // Flags print as 0 or 1: all but activities shared, no notes and a budget of 12 give "shared
    // 1101 notes 0 budget 12".
    lines << QStringLiteral("shared %1%2%3%4 notes %5 budget %6")
                 .arg(data.moodsShared)
                 .arg(data.triggersShared)
                 .arg(data.activitiesShared)
                 .arg(data.routinesShared)
                 .arg(data.notesShared)
                 .arg(data.energyBudget);
    for (const MoodEntry &mood : data.moods) {
        QString line = QStringLiteral("mood %1 %2 %3 %4 [%5]")
                           .arg(stamp(mood.stamp))
                           .arg(mood.emotion)
                           .arg(mood.energy)
                           .arg(mood.stress)
                           .arg(mood.notes);
        for (const ScaleValue &scale : mood.scales)
            line += QStringLiteral(" scale[%1] %2 %3").arg(scale.name).arg(scale.type).arg(scale.value);
        lines << line;
    }
    for (const TriggerEntry &trigger : data.triggers) {
        QString line = QStringLiteral("trigger %1 [%2]").arg(stamp(trigger.stamp), trigger.notes);
        for (const TriggerItem &item : trigger.items)
            line += QStringLiteral(" item[%1] %2").arg(item.name).arg(item.intensity);
        lines << line;
    }
    for (const Activity &activity : data.activities) {
        lines << QStringLiteral("activity %1 [%2] %3 [%4] %5 %6")
                     .arg(activity.day.toString(Qt::ISODate), activity.time)
                     .arg(activity.duration)
                     .arg(activity.name)
                     .arg(activity.cost)
                     .arg(activity.done);
    }
    for (const Routine &routine : data.routines) {
        // Steps "wash" and "eat" come out as "steps [wash][eat]", the join supplying the inner
        // brackets.
        QString line = QStringLiteral("routine [%1] [%2] steps [%3]")
                           .arg(routine.name, routine.kind, routine.steps.join(QStringLiteral("][")));
        // QMap iterates by key, so days appear in date order however they were inserted.
        for (auto it = routine.done.constBegin(); it != routine.done.constEnd(); ++it)
            line += QStringLiteral(" %1=%2").arg(it.key().toString(Qt::ISODate)).arg(it.value());
        lines << line;
    }
    for (const AboutMeSection &section : data.aboutMe)
        lines << QStringLiteral("about [%1] [%2]").arg(section.heading, section.text);
    return lines.join(QLatin1Char('\n'));
}
