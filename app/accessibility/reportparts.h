#pragma once

#include <QAccessible>
#include <QList>

class ReadingView;

// The parts of a report a screen reader moves by, as a browser gives them:
// its headings, and its tables with their cells and the header cells of
// each (the row of header cells above it, the header cell that begins its
// row). Made for one content of the view; a new content makes new parts.
class ReportParts
{
public:
    ReportParts(QAccessibleInterface *document, ReadingView *view);
    ~ReportParts();
    ReportParts(const ReportParts &) = delete;
    ReportParts &operator=(const ReportParts &) = delete;

    // In the order of the document.
    [[nodiscard]] int count() const { return int(parts.size()); }
    [[nodiscard]] QAccessibleInterface *at(int index) const;
    // Where the part starts in the document.
    [[nodiscard]] int position(int index) const { return parts.value(index).position; }

private:
    struct Part {
        int position = 0;
        QAccessible::Id id = 0;
    };

    QList<Part> parts;
};
