#pragma once

#include <Qt>

// The columns of the four Entries tables and the roles of their cells, by
// name. The Moods table has a column for each additional scale between the
// fixed ones and the notes.

namespace MoodTable {
enum Column { DayColumn, TimeColumn, MoodColumn, EnergyColumn, StressColumn, FirstScaleColumn };
[[nodiscard]] constexpr int scaleColumn(int scale)
{
    return FirstScaleColumn + scale;
}
[[nodiscard]] constexpr int notesColumn(int scaleCount)
{
    return FirstScaleColumn + scaleCount;
}
} // namespace MoodTable

namespace TriggerTable {
enum Column { DayColumn, TimeColumn, TriggersColumn, StrongestColumn, NotesColumn, ColumnCount };
} // namespace TriggerTable

namespace ActivityTable {
enum Column { DayColumn, TimeColumn, ActivityColumn, EnergyColumn, DoneColumn, ColumnCount };
} // namespace ActivityTable

namespace RoutineTable {
enum Column { DayColumn, RoutineColumn, StepsColumn, ColumnCount };
} // namespace RoutineTable

// What an Entries cell holds beyond what it shows: the key it sorts by, the
// whole text of a cell that shows only the beginning of a long one, and the
// number of the row's record, which stays with the row through sorts.
enum CellRole { SortKeyRole = Qt::UserRole, WholeTextRole, RecordRole };
