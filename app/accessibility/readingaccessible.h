#pragma once

class ReadingView;

// What assistive technology learns of a report or a text being read: the
// view's name, its text speakable line by line, and its links.
void installReadingAccessibility();
// The focus of assistive technology on the view's link of that index.
void focusReadingLink(ReadingView *view, int index);
