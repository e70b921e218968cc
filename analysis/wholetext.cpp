// Following a report's "Read the whole text" link back to the export's text.

#include "analysis/analysis.h"
#include "data/exportdata.h"

#include <QUrl>

namespace Analysis {

// Collects pointers to the export's texts, then returns the first one whose length and digest
// reproduce the link. Equal texts share one link, so it makes no difference which record the match
// comes from. The result is empty for a malformed link, for another scheme and when no text
// matches.
QString wholeTextOf(const ExportData &data, const QUrl &link)
{
    const QString wanted = link.toString();
    const qsizetype length = wholeTextLength(wanted);
    if (length < 0)
        return {};
    // The length, named in the address, spares digesting every other text.
    const auto matches = [&](const QString &text) { return text.size() == length && wholeTextLink(text) == wanted; };
    // These point into `data`, so the loops below must bind their elements by reference: a pointer
    // into a loop's own copy would dangle.
    QList<const QString *> texts{&data.name, &data.appVersion, &data.language};
    for (const MoodEntry &mood : data.moods) {
        texts << &mood.notes;
        for (const ScaleValue &scale : mood.scales)
            texts << &scale.name;
    }
    for (const TriggerEntry &trigger : data.triggers) {
        texts << &trigger.notes;
        for (const TriggerItem &item : trigger.items)
            texts << &item.name;
    }
    for (const Activity &activity : data.activities)
        texts << &activity.name << &activity.time;
    for (const Routine &routine : data.routines) {
        texts << &routine.name << &routine.kind;
        for (const QString &step : routine.steps)
            texts << &step;
    }
    for (const AboutMeSection &section : data.aboutMe)
        texts << &section.heading << &section.text;
    for (const QString *text : std::as_const(texts)) {
        if (matches(*text))
            return *text;
    }
    return {};
}

} // namespace Analysis
