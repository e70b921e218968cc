#pragma once

// What assistive technology learns of an entries table: its shown rows only,
// their cells and the column headers.
void installEntriesTableAccessibility();
