#pragma once

// Long passes over a table's rows run in slices against a deadline; looking
// at the clock for every row would cost more than the rows themselves.
inline constexpr int ROWS_PER_DEADLINE_LOOK = 64;
