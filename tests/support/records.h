#pragma once

// Records for tests that build an ExportData by hand.

#include "data/exportdata.h"

inline MoodEntry moodEntry(const QDateTime &stamp, int emotion, int energy = 50, int stress = 50)
{
    MoodEntry entry;
    entry.stamp = stamp;
    entry.emotion = emotion;
    entry.energy = energy;
    entry.stress = stress;
    return entry;
}
