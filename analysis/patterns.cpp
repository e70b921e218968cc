/*
 * Compares groups of days or entries to show what occurred together: by weekday, by time of day,
 * with and without a strong trigger, by planned energy and by routine use. Values are sorted into
 * lists first and averaged or correlated afterwards, and comparisons of two groups need a minimum
 * size on both sides. Next-day figures look up the following calendar date in the day summaries.
 * The page builder at the end makes sure there are moods before it calls any section, since each
 * of them measures against moods.
 */
#include "analysis/analysis.h"
#include "analysis/reporttext.h"
#include "data/exportdata.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Analysis {

namespace {

// Fewer days than this in a group give no comparison.
constexpr int MIN_GROUP_SIZE = 3;
// A trigger counts as strong on a day from this intensity on.
constexpr int STRONG_TRIGGER = 5;

// Gives the two averages as one cell, "with" first. Both groups must reach the minimum: 20 days
// against 2 give no value, since the average of two days says little.
QString withWithout(const QList<double> &with, const QList<double> &without)
{
    if (with.size() < MIN_GROUP_SIZE || without.size() < MIN_GROUP_SIZE)
        return NO_VALUE;
    return percentText(mean(with)) + QStringLiteral(" / ") + percentText(mean(without));
}

} // namespace

// Pearson's correlation of the pairs: the sum of the products of the deviations, divided by the
// root of the product of the squared deviations. For (1, 2), (2, 4), (3, 6) the means are 2 and 4,
// the sums are 4, 2 and 8, and 4 / sqrt(16) gives 1. The result is not a number when there are too
// few pairs or one side does not vary, so callers have to test for that.
double pearson(const QList<Pair> &pairs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (pairs.size() < MIN_GROUP_SIZE)
        return nan;
    double mx = 0.0, my = 0.0;
    // The means need a pass of their own, because the deviations below are measured from the
    // finished means.
    for (const Pair &p : pairs) {
        mx += p.x;
        my += p.y;
    }
    mx /= double(pairs.size());
    my /= double(pairs.size());
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (const Pair &p : pairs) {
        sxy += (p.x - mx) * (p.y - my);
        sxx += (p.x - mx) * (p.x - mx);
        syy += (p.y - my) * (p.y - my);
    }
    // If all x or all y are equal, there is no variation to compare and the division below would
    // be by zero.
    if (sxx <= 0.0 || syy <= 0.0)
        return nan;
    return sxy / std::sqrt(sxx * syy);
}

// Puts the strength of a correlation into words by its absolute value and the direction by its
// sign. The limits belong to the stronger class: exactly 0.3 is moderate and exactly 0.5 is clear.
// A value of -0.42 reads "moderate, opposite direction". Below 0.1 no direction is named.
QString correlationCell(double r)
{
    // Has to come first: comparisons with a value that is not a number are false, so it would
    // otherwise run through to the last branch and read as a clear connection.
    if (std::isnan(r))
        return NO_VALUE;
    const double a = std::fabs(r);
    const bool same = r > 0;
    QString wording;
    if (a < 0.1)
        wording = QCoreApplication::translate("Analysis", "hardly any connection");
    else if (a < 0.3)
        wording = same ? QCoreApplication::translate("Analysis", "weak, same direction")
                       : QCoreApplication::translate("Analysis", "weak, opposite direction");
    else if (a < 0.5)
        wording = same ? QCoreApplication::translate("Analysis", "moderate, same direction")
                       : QCoreApplication::translate("Analysis", "moderate, opposite direction");
    else
        wording = same ? QCoreApplication::translate("Analysis", "clear, same direction")
                       : QCoreApplication::translate("Analysis", "clear, opposite direction");
    // A tiny negative value is written as zero, not as "-0.00".
    const QString number = decimalText(a < 0.005 ? 0.0 : r, 2);
    return QStringLiteral("r = %1 (%2)").arg(number, wording);
}

namespace {

// Values of the days or entries that fall into one group. The first three lists are filled
// together and have equal lengths. The last one is filled on its own condition and can be shorter
// or longer; only the trigger comparison uses it.
struct Group {
    QList<double> wellBeing, energy, stress, nextDayWellBeing;
};

// Each day with moods counts once under its weekday, with its day average, so a day with many
// entries weighs no more than the others.
QString weekdays(const ExportData &data)
{
    const QLocale locale;
    QString html = QStringLiteral("<h2>%1</h2><table>").arg(QCoreApplication::translate("Analysis", "Weekdays"));
    html += tableRow(
        {QCoreApplication::translate("Analysis", "Weekday"), QCoreApplication::translate("Analysis", "Days (n)"),
         QCoreApplication::translate("Analysis", "Well-being"), QCoreApplication::translate("Analysis", "Energy"),
         QCoreApplication::translate("Analysis", "Stress")},
        true);
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so the array has eight places and the
    // first stays unused. That spares an offset here and in the loop below.
    Group byWeekday[8];
    for (auto it = data.days.constBegin(); it != data.days.constEnd(); ++it) {
        if (it->moodCount == 0)
            continue;
        Group &group = byWeekday[it.key().dayOfWeek()];
        group.wellBeing.append(it->wellBeing);
        group.energy.append(it->energy);
        group.stress.append(it->stress);
    }
    // All seven weekdays get a row, in order from Monday. One without days shows a count of 0 and
    // placeholders, so averages are taken only of lists that hold something.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const Group &group = byWeekday[weekday];
        const bool any = !group.wellBeing.isEmpty();
        html += tableRow({locale.dayName(weekday, QLocale::LongFormat), QString::number(group.wellBeing.size()),
                          any ? percentText(mean(group.wellBeing)) : NO_VALUE,
                          any ? percentText(mean(group.energy)) : NO_VALUE,
                          any ? percentText(mean(group.stress)) : NO_VALUE},
                         false);
    }
    return html + QStringLiteral("</table>");
}

// Works on single entries, as a day average no longer tells the hour. A day with entries in the
// morning and in the evening therefore appears in both rows.
QString timesOfDay(const ExportData &data)
{
    // Hours from "from" up to but not including "to", so an entry at 11:30 belongs to midday and
    // not to the morning. The ranges join without gaps from 5 to 29, which puts each hour of the
    // day into exactly one row.
    struct Period {
        const char *label;
        int from;
        int to;
    };
    static const Period periods[] = {
        {QT_TRANSLATE_NOOP("Analysis", "Morning (5–11)"), 5, 11},
        {QT_TRANSLATE_NOOP("Analysis", "Midday (11–14)"), 11, 14},
        {QT_TRANSLATE_NOOP("Analysis", "Afternoon (14–18)"), 14, 18},
        {QT_TRANSLATE_NOOP("Analysis", "Evening (18–23)"), 18, 23},
        {QT_TRANSLATE_NOOP("Analysis", "Night (23–5)"), 23, 29},
    };
    QString html = QStringLiteral("<h2>%1</h2><table>").arg(QCoreApplication::translate("Analysis", "Time of day"));
    html += tableRow(
        {QCoreApplication::translate("Analysis", "Time"), QCoreApplication::translate("Analysis", "Entries (n)"),
         QCoreApplication::translate("Analysis", "Well-being"), QCoreApplication::translate("Analysis", "Energy"),
         QCoreApplication::translate("Analysis", "Stress")},
        true);
    for (const Period &period : periods) {
        Group group;
        for (const MoodEntry &mood : data.moods) {
            // Hours before 5 are moved up by 24 to fit the last range: 2 becomes 26 and lies
            // between 23 and 29, while 23 stays as it is. Without the shift the early hours would
            // match no range.
            int hour = mood.stamp.time().hour();
            if (hour < 5)
                hour += 24; // the night runs past midnight
            if (hour < period.from || hour >= period.to)
                continue;
            // Turns the emotion value into a percentage, best first: 0 gives 100, 1 gives 75 and 4
            // gives 0. The scale is the one explained in the overview report, so the figures of
            // both pages can be compared.
            group.wellBeing.append((4 - mood.emotion) * 25.0);
            group.energy.append(mood.energy);
            group.stress.append(mood.stress);
        }
        const bool any = !group.wellBeing.isEmpty();
        html += tableRow({QCoreApplication::translate("Analysis", period.label),
                          QString::number(group.wellBeing.size()), any ? percentText(mean(group.wellBeing)) : NO_VALUE,
                          any ? percentText(mean(group.energy)) : NO_VALUE,
                          any ? percentText(mean(group.stress)) : NO_VALUE},
                         false);
    }
    return html + QStringLiteral("</table>");
}

// For each name, splits the days into those with the trigger at full strength and those without
// it, then compares the mood averages of the two. Names with too few days on either side get no
// row.
QString strongTriggers(const ExportData &data, const QStringList &names)
{
    QString html = heading(QCoreApplication::translate("Analysis", "Strong triggers and moods"));
    html +=
        paragraph(escapeHtml(QCoreApplication::translate(
                                 "Analysis", "Days with the trigger at intensity %1 or more compared with days without "
                                             "it. \"Next day\" looks at the day after, because exhaustion often shows "
                                             "later.")
                                 .arg(STRONG_TRIGGER)));
    html += QStringLiteral("<table>");
    html += tableRow({QCoreApplication::translate("Analysis", "Trigger"),
                      QCoreApplication::translate("Analysis", "Days with / without (n)"),
                      QCoreApplication::translate("Analysis", "Well-being with / without"),
                      QCoreApplication::translate("Analysis", "Energy with / without"),
                      QCoreApplication::translate("Analysis", "Stress with / without"),
                      QCoreApplication::translate("Analysis", "Well-being next day with / without")},
                     true);
    bool anyRow = false;
    for (const QString &name : names) {
        Group with, without;
        // Only dates that have a day summary are looked at, so a date without any summary does not
        // count as a day without the trigger.
        for (auto it = data.days.constBegin(); it != data.days.constEnd(); ++it) {
            // Three outcomes: a day without the trigger goes to one group, a day with an intensity
            // of 5 or more to the other, and a weaker one, such as 3, to neither. Leaving out the
            // weak days keeps the two groups clearly apart.
            const auto found = it->triggerIntensity.constFind(name);
            Group *group = nullptr;
            if (found == it->triggerIntensity.constEnd())
                group = &without;
            else if (found.value() >= STRONG_TRIGGER)
                group = &with;
            else
                continue;
            if (it->moodCount > 0) {
                group->wellBeing.append(it->wellBeing);
                group->energy.append(it->energy);
                group->stress.append(it->stress);
            }
            // Looks for the next calendar date, not the next stored day, so a gap in the entries
            // is not bridged. The value is added even if the day itself has no moods, which is why
            // this list can differ in length from the other three.
            const auto next = data.days.constFind(it.key().addDays(1));
            if (next != data.days.constEnd() && next->moodCount > 0)
                group->nextDayWellBeing.append(next->wellBeing);
        }
        // Checks the same-day lists, whose sizes are also the n of the row. The next-day cell
        // checks its own two lists and can show the placeholder although the row is there.
        if (with.wellBeing.size() < MIN_GROUP_SIZE || without.wellBeing.size() < MIN_GROUP_SIZE)
            continue;
        html += tableRow({escapeHtml(name),
                          QStringLiteral("%1 / %2").arg(QString::number(with.wellBeing.size()),
                                                        QString::number(without.wellBeing.size())),
                          withWithout(with.wellBeing, without.wellBeing), withWithout(with.energy, without.energy),
                          withWithout(with.stress, without.stress),
                          withWithout(with.nextDayWellBeing, without.nextDayWellBeing)},
                         false);
        anyRow = true;
    }
    html += QStringLiteral("</table>");
    // With no row at all, the table holds just its header, and this line says why.
    if (!anyRow)
        html += muted(QCoreApplication::translate("Analysis", "Not enough days for a comparison yet."));
    return html;
}

// Pairs the net planned energy of a day with a mood value of the same or the next day and shows
// how closely they go together. Days without activities are skipped instead of counting as 0, as
// nothing planned may just mean nothing was entered.
QString plannedEnergy(const ExportData &data)
{
    QList<Pair> sameDayEnergy, nextDayEnergy, sameDayWellBeing;
    for (auto it = data.days.constBegin(); it != data.days.constEnd(); ++it) {
        if (it->activityCount == 0)
            continue;
        // Net of recharging, as in the budget comparison of the overview: 12 planned and 4
        // recharging give 8. It is negative when the recharging outweighs the costs.
        const double x = double(it->planned - it->recharging);
        // The mood of the same day and that of the next are tested separately, so a day can add to
        // one comparison without the other. The n of the rows can differ for that reason.
        if (it->moodCount > 0) {
            sameDayEnergy.append({x, it->energy});
            sameDayWellBeing.append({x, it->wellBeing});
        }
        const auto next = data.days.constFind(it.key().addDays(1));
        if (next != data.days.constEnd() && next->moodCount > 0)
            nextDayEnergy.append({x, next->energy});
    }
    QString html = heading(QCoreApplication::translate("Analysis", "Planned energy and moods"));
    html += paragraph(escapeHtml(QCoreApplication::translate(
        "Analysis", "How the planned energy of a day (costs minus recharging activities) goes "
                    "along with the moods. \"Same direction\": more planned energy goes along "
                    "with higher values, \"opposite direction\" with lower values.")));
    html += QStringLiteral("<table>");
    html += tableRow({QCoreApplication::translate("Analysis", "Comparison"),
                      QCoreApplication::translate("Analysis", "Days (n)"),
                      QCoreApplication::translate("Analysis", "Correlation")},
                     true);
    // A row is written even with too few pairs, with its count and a placeholder. Pairs that are
    // enough in number but do not vary end up with the placeholder too, by way of
    // correlationCell().
    auto row = [&html](const QString &label, const QList<Pair> &pairs) {
        html += tableRow({label, QString::number(pairs.size()),
                          pairs.size() < MIN_GROUP_SIZE ? NO_VALUE : correlationCell(pearson(pairs))},
                         false);
    };
    row(QCoreApplication::translate("Analysis", "Planned energy and energy on the same day"), sameDayEnergy);
    row(QCoreApplication::translate("Analysis", "Planned energy and energy on the next day"), nextDayEnergy);
    row(QCoreApplication::translate("Analysis", "Planned energy and well-being on the same day"), sameDayWellBeing);
    return html + QStringLiteral("</table>");
}

// Returns an empty string when either group is too small, so the caller can append the result
// without a check and no heading is left without text.
QString routinesAndWellBeing(const ExportData &data)
{
    QList<double> withSteps, withoutSteps;
    for (const DaySummary &day : data.days) {
        // Days without moods are skipped before the choice, since they have no well-being to
        // average. One routine step is enough for the first group, whatever the routine's length.
        if (day.moodCount > 0)
            (day.routineSteps > 0 ? withSteps : withoutSteps).append(day.wellBeing);
    }
    if (withSteps.size() < MIN_GROUP_SIZE || withoutSteps.size() < MIN_GROUP_SIZE)
        return QString();
    return heading(QCoreApplication::translate("Analysis", "Routines and well-being"))
           + paragraph(escapeHtml(
               QCoreApplication::translate("Analysis",
                                           "Well-being on days with at least one routine step: %1 (%2 days), on days "
                                           "without: %3 (%4 days).")
                   .arg(percentText(mean(withSteps)), QString::number(withSteps.size()),
                        percentText(mean(withoutSteps)), QString::number(withoutSteps.size()))));
}

} // namespace

// The introduction and the notice are written before the check for moods, so they appear on the
// page even when no comparison is possible.
QString patternsHtml(const ExportData &data)
{
    QString html =
        QStringLiteral("<h1>%1</h1>").arg(QCoreApplication::translate("Analysis", "Patterns in the entries"));
    html +=
        paragraph(escapeHtml(QCoreApplication::translate(
                                 "Analysis", "These comparisons show what often occurred together in this period. They "
                                             "do not show what caused what. With few entries, differences can be "
                                             "coincidence, so every comparison shows the number of days (n). "
                                             "Comparisons with fewer than %1 days per group are left out.")
                                 .arg(MIN_GROUP_SIZE)));
    html += QStringLiteral("<p class=\"notice\">%1</p>").arg(escapeHtml(disclaimer()));
    // Ends the page early, as the sections below all compare against moods and would show only
    // empty tables.
    if (!data.moodsShared || data.moods.isEmpty()) {
        return html
               + paragraph(QCoreApplication::translate(
                   "Analysis", "Patterns need moods, which were not shared or are missing in this period."));
    }
    html += weekdays(data);
    html += timesOfDay(data);
    if (data.triggersShared) {
        // The names are fetched here and passed on, so that without any the whole section is left
        // out, heading included.
        const QStringList names = data.triggerNames();
        if (!names.isEmpty())
            html += strongTriggers(data, names);
    }
    // Sharing alone is not enough here: without activities the table would consist of three rows
    // with a count of 0.
    if (data.activitiesShared && !data.activities.isEmpty())
        html += plannedEnergy(data);
    if (data.routinesShared && !data.routines.isEmpty())
        html += routinesAndWellBeing(data);
    return html;
}

} // namespace Analysis
