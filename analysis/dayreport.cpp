/*
 * Builds the report of a single day from a loaded export. dayHtml takes the day's averages and
 * energy sums from its DaySummary, and filters the entry lists of the export by date for the
 * tables. Each section collects its rows first and writes its heading only if there are rows;
 * wroteEntries remembers whether that happened, so that a day with nothing at all gets one line
 * saying so. Notes of moods and triggers draw on one common allowance of characters.
 */
#include "analysis/analysis.h"
#include "analysis/reporttext.h"
#include "data/exportdata.h"
#include "data/textlayout.h"

#include <QLocale>

#include <algorithm>

namespace Analysis {

namespace {

QString clockTime(const QDateTime &stamp)
{
    return QLocale().toString(stamp.time(), QLocale::ShortFormat);
}

QString yesNo(bool yes)
{
    return yes ? QCoreApplication::translate("Analysis", "yes") : QCoreApplication::translate("Analysis", "no");
}

} // namespace

QString dayHtml(const ExportData &data, const QDate &day)
{
    // value() gives a default-constructed summary for a day that the export has none for, so the
    // rest needs no separate case.
    const DaySummary summary = data.days.value(day);
    QString html = heading(escapeHtml(QLocale().toString(day, QLocale::LongFormat)));
    bool wroteEntries = false;

    if (summary.moodCount > 0) {
        html += paragraph(escapeHtml(
            QCoreApplication::translate("Analysis", "Day average: well-being %1, energy %2, stress %3")
                .arg(percentText(summary.wellBeing), percentText(summary.energy), percentText(summary.stress))));
        wroteEntries = true;
    }

    // Limits the notes of the whole report, not of each entry, so the mood notes use it up before
    // the trigger notes get their turn.
    qsizetype notesLeft = MAX_REPORT_NOTES;
    auto note = [&notesLeft](const QString &text) {
        const QString escaped = escapeHtml(text, notesLeft);
        // With 300 characters left, a note of 500 shows its first 300 and the allowance drops to
        // 0, not below. Later notes then show only the remark that they were cut and the link to
        // their whole text.
        notesLeft = std::max<qsizetype>(0, notesLeft - text.size());
        return escaped;
    };

    QString moods;
    for (const MoodEntry &mood : data.moods) {
        if (mood.stamp.date() != day)
            continue;
        // tableRow() inserts its cells as they are, so text from the export has to pass through
        // escapeHtml() before it becomes a cell. Rows keep the order of the export's list; nothing
        // is sorted here.
        moods += tableRow(
            {clockTime(mood.stamp), emotionName(mood.emotion), percentText(mood.energy), percentText(mood.stress)},
            false);
        if (!mood.scales.isEmpty()) {
            QStringList items;
            for (const ScaleValue &scale : mood.scales) {
                // One substitution pass each, so a "%1" in a scale's name stays as typed.
                const QString name = isolated(scale.name);
                items << (scale.isYesNo() ? QStringLiteral("%1: %2").arg(name, yesNo(scale.value != 0))
                                          : QStringLiteral("%1: %2/10").arg(name, QString::number(scale.value)));
            }
            // The empty cell stands under the time and the second spans the other three of the
            // four columns, which keeps scales and notes aligned with their mood. The items are
            // joined first and escaped once as a whole.
            moods += QStringLiteral("<tr><td></td><td colspan=\"3\" class=\"muted\">%1</td></tr>")
                         .arg(escapeHtml(items.join(QStringLiteral(" \u00b7 "))));
        }
        if (!mood.notes.isEmpty())
            moods += QStringLiteral("<tr><td></td><td colspan=\"3\">%1</td></tr>").arg(note(mood.notes));
    }
    if (!moods.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><table>").arg(QCoreApplication::translate("Analysis", "Moods"));
        html += tableRow(
            {QCoreApplication::translate("Analysis", "Time"), QCoreApplication::translate("Analysis", "Mood"),
             QCoreApplication::translate("Analysis", "Energy"), QCoreApplication::translate("Analysis", "Stress")},
            true);
        html += moods + QStringLiteral("</table>");
        wroteEntries = true;
    }

    QString triggers;
    for (const TriggerEntry &trigger : data.triggers) {
        if (trigger.stamp.date() != day)
            continue;
        QStringList items;
        for (const TriggerItem &item : trigger.items)
            items << QStringLiteral("%1 %2/10").arg(isolated(item.name), QString::number(item.intensity));
        const QString text =
            items.isEmpty() ? QCoreApplication::translate("Analysis", "(none)") : items.join(QStringLiteral(", "));
        triggers += tableRow({clockTime(trigger.stamp), escapeHtml(text)}, false);
        if (!trigger.notes.isEmpty())
            triggers += QStringLiteral("<tr><td></td><td>%1</td></tr>").arg(note(trigger.notes));
    }
    if (!triggers.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><table>").arg(QCoreApplication::translate("Analysis", "Triggers")) + triggers
                + QStringLiteral("</table>");
        wroteEntries = true;
    }

    QString activities;
    for (const Activity &activity : data.activities) {
        if (activity.day != day)
            continue;
        // The time is text from the export, escaped below. The duration is added only to a time
        // that is there, as in "08:00 (30 min)"; without a time the cell stays empty.
        QString time = activity.time;
        if (!time.isEmpty() && activity.duration > 0)
            time += QLatin1Char(' ') + QCoreApplication::translate("Analysis", "(%1 min)").arg(activity.duration);
        activities += tableRow(
            {escapeHtml(time), escapeHtml(activity.name), QString::number(activity.cost), yesNo(activity.done)}, false);
    }
    if (!activities.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3>").arg(QCoreApplication::translate("Analysis", "Energy plan"));
        // These sums come from the day's summary and are not added up from the rows collected
        // above.
        html +=
            muted(escapeHtml(QCoreApplication::translate("Analysis", "Planned: %1 units, recharging: %2, budget: %3")
                                 .arg(QString::number(summary.planned), QString::number(summary.recharging),
                                      QString::number(data.energyBudget))));
        html += QStringLiteral("<table>");
        html += tableRow(
            {QCoreApplication::translate("Analysis", "Time"), QCoreApplication::translate("Analysis", "Activity"),
             QCoreApplication::translate("Analysis", "Energy"), QCoreApplication::translate("Analysis", "Done")},
            true);
        html += activities + QStringLiteral("</table>");
        wroteEntries = true;
    }

    QStringList routineLines;
    for (const Routine &routine : data.routines) {
        // The map holds the number of steps done per day. A routine without an entry for this day
        // is left out, while an entry of 0 is listed.
        const auto it = routine.done.constFind(day);
        if (it == routine.done.constEnd())
            continue;
        routineLines << QCoreApplication::translate("Analysis", "%1: %2 of %3 steps")
                            .arg(isolated(routine.name), QString::number(it.value()),
                                 QString::number(routine.steps.size()));
    }
    if (!routineLines.isEmpty()) {
        // escapeHtml() turns the line feeds between the routines into line breaks.
        html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(QCoreApplication::translate("Analysis", "Routines and checklists"),
                         escapeHtml(routineLines.join(QLatin1Char('\n'))));
    } else if (!wroteEntries) {
        // Reached only when the routines and all sections before them are empty, so a new section
        // placed above must set wroteEntries as well.
        html += muted(QCoreApplication::translate("Analysis", "No entries on this day."));
    }
    return html;
}

} // namespace Analysis
