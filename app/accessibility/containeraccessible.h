#pragma once

// What assistive technology learns of the containers that hold the pages:
// a tab bar is its tabs alone ("2 of 5", not of 7 with its scroll buttons),
// a stack of pages is a plain filler that screen readers do not name at
// each focus move, and a tab widget is not a second focus beside its tabs.
void installContainerAccessibility();
