#pragma once

class QString;
class ReadingView;

// A report as the pages show it: on paper colours in the reports' style,
// framed while it has the keyboard, nothing in it copied; named for
// assistive technology for what it shows.
[[nodiscard]] ReadingView *createReportView(const QString &objectName, const QString &accessibleName);
