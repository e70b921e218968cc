/*
 * Builds the report over the whole period of an export. overviewHtml writes the title, the period,
 * the list of what was shared and the notice, then appends one section for each kind of shared
 * data that has its own. Moods, triggers and energy use are averaged over the day summaries, so a
 * day with many entries weighs no more than a day with one, while the counts of entries, the
 * scales and the activity costs come from the entry lists. The sections share no state and only
 * read the export.
 */
#include "analysis/analysis.h"
#include "analysis/reporttext.h"
#include "data/exportdata.h"
#include "data/textlayout.h"

#include <QLocale>
#include <QMap>

#include <algorithm>

namespace Analysis {

namespace {

// Divides without a check, so the caller must make sure that the whole is not zero. A part of 3 in
// a whole of 12 gives "25 %".
QString share(double part, double whole)
{
    return percentText(part * 100.0 / whole);
}

// The list must not be empty, because the results of min_element and max_element are dereferenced
// directly. The label is inserted unescaped.
QString minMaxRow(const QString &label, const QList<double> &values)
{
    return tableRow({label, percentText(mean(values)), percentText(*std::min_element(values.begin(), values.end())),
                     percentText(*std::max_element(values.begin(), values.end()))},
                    false);
}

QString moodsSection(const ExportData &data)
{
    QString html = heading(QCoreApplication::translate("Analysis", "Moods"));
    // This return also protects the shares further down, which divide by the number of moods.
    if (data.moods.isEmpty())
        return html + paragraph(QCoreApplication::translate("Analysis", "No moods in this period."));

    QList<double> wellBeing, energy, stress;
    for (const DaySummary &day : data.days) {
        // A day may have a summary without any mood, for instance because of an activity. Its mood
        // values would pull the averages and the lowest day down.
        if (day.moodCount == 0)
            continue;
        wellBeing.append(day.wellBeing);
        energy.append(day.energy);
        stress.append(day.stress);
    }
    const qsizetype moodDays = wellBeing.size();
    // Both ends belong to the period: from 1 to 31 March daysTo() gives 30, and the period has 31
    // days.
    const qint64 periodLength = data.from.daysTo(data.to) + 1;

    html +=
        paragraph(escapeHtml(QCoreApplication::translate("Analysis", "%1 entries on %2 of %3 days (%4).")
                                 .arg(QString::number(data.moods.size()), QString::number(moodDays),
                                      QString::number(periodLength), share(double(moodDays), double(periodLength)))));
    html += QStringLiteral("<table>");
    html += tableRow({QString(), QCoreApplication::translate("Analysis", "Average"),
                      QCoreApplication::translate("Analysis", "Lowest day"),
                      QCoreApplication::translate("Analysis", "Highest day")},
                     true);
    html += minMaxRow(QCoreApplication::translate("Analysis", "Well-being"), wellBeing);
    html += minMaxRow(QCoreApplication::translate("Analysis", "Energy"), energy);
    html += minMaxRow(QCoreApplication::translate("Analysis", "Stress"), stress);
    html += QStringLiteral("</table>");
    html += muted(escapeHtml(QCoreApplication::translate(
        "Analysis", "Day values are the average of all entries of a day. Well-being: very good = "
                    "100 %, good = 75 %, neutral = 50 %, bad = 25 %, very bad = 0 %.")));

    // Indexed by the emotion value 0 to 4, the same range that emotionName() translates. Entries
    // outside it are not counted in a row but remain in the total that the shares are taken of.
    int perEmotion[5] = {0, 0, 0, 0, 0};
    for (const MoodEntry &mood : data.moods) {
        if (mood.emotion >= 0 && mood.emotion <= 4)
            ++perEmotion[mood.emotion];
    }
    html += QStringLiteral("<h3>%1</h3><table>")
                .arg(QCoreApplication::translate("Analysis", "How the entries are distributed"));
    html +=
        tableRow({QCoreApplication::translate("Analysis", "Mood"), QCoreApplication::translate("Analysis", "Entries"),
                  QCoreApplication::translate("Analysis", "Share")},
                 true);
    for (int emotion = 0; emotion <= 4; ++emotion) {
        html += tableRow({emotionName(emotion), QString::number(perEmotion[emotion]),
                          share(perEmotion[emotion], double(data.moods.size()))},
                         false);
    }
    html += QStringLiteral("</table>");

    // Six is the least that can give both halves the three days asked for below.
    if (moodDays >= 6) {
        // The split day belongs to the second half. A period of 31 days from 1 March splits at 31
        // / 2 = 15 days, on 16 March, giving halves of 15 and 16 days.
        const QDate split = data.from.addDays(periodLength / 2);
        QList<double> firstHalf, secondHalf;
        for (auto it = data.days.constBegin(); it != data.days.constEnd(); ++it) {
            if (it->moodCount == 0)
                continue;
            (it.key() < split ? firstHalf : secondHalf).append(it->wellBeing);
        }
        // Six mood days may still lie mostly in one half. An average of fewer than three days is
        // not compared, and the sentence is left out.
        if (firstHalf.size() >= 3 && secondHalf.size() >= 3) {
            html += paragraph(escapeHtml(
                QCoreApplication::translate(
                    "Analysis",
                    "Well-being in the first half of the period: %1 (%2 days), in the second half: %3 (%4 days).")
                    .arg(percentText(mean(firstHalf)), QString::number(firstHalf.size()), percentText(mean(secondHalf)),
                         QString::number(secondHalf.size()))));
        }
    }

    const QStringList scales = data.scaleNames();
    if (!scales.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><table>").arg(QCoreApplication::translate("Analysis", "Additional scales"));
        html += tableRow({QCoreApplication::translate("Analysis", "Scale"),
                          QCoreApplication::translate("Analysis", "Entries"),
                          QCoreApplication::translate("Analysis", "Value")},
                         true);
        for (const QString &name : scales) {
            // Collected over all entries and not per day, so here, unlike in the table of
            // averages, a day with several entries counts several times.
            QList<double> values;
            bool yesNo = false; // the last matching value decides how the scale is read
            for (const MoodEntry &mood : data.moods) {
                for (const ScaleValue &scale : mood.scales) {
                    if (scale.name == name) {
                        values.append(scale.value);
                        yesNo = scale.isYesNo();
                    }
                }
            }
            // The mean of a yes/no scale is its share of yes: the values 1, 0, 1, 1 have the mean
            // 0.75 and give "yes: 75 %". Other scales show the mean itself with one decimal.
            const QString value =
                yesNo ? QCoreApplication::translate("Analysis", "yes: %1").arg(percentText(mean(values) * 100.0))
                      : QCoreApplication::translate("Analysis", "average %1 of 10").arg(decimalText(mean(values), 1));
            html += tableRow({escapeHtml(name), QString::number(values.size()), value}, false);
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

QString triggersSection(const ExportData &data)
{
    QString html = heading(QCoreApplication::translate("Analysis", "Triggers"));
    const QStringList names = data.triggerNames();
    if (names.isEmpty())
        return html + paragraph(QCoreApplication::translate("Analysis", "No triggers in this period."));

    html += paragraph(
        escapeHtml(QCoreApplication::translate("Analysis", "%1 entries. Intensity from 1 (weak) to 10 (very strong).")
                       .arg(QString::number(data.triggers.size()))));
    html += QStringLiteral("<table>");
    html +=
        tableRow({QCoreApplication::translate("Analysis", "Trigger"), QCoreApplication::translate("Analysis", "Days"),
                  QCoreApplication::translate("Analysis", "Average intensity"),
                  QCoreApplication::translate("Analysis", "Strongest")},
                 true);
    for (const QString &name : names) {
        // Holds one value per day on which the trigger occurs, so its size is the number of days
        // and not of entries. The average is therefore one of daily intensities.
        QList<double> strongest;
        for (const DaySummary &day : data.days) {
            const auto it = day.triggerIntensity.constFind(name);
            if (it != day.triggerIntensity.constEnd())
                strongest.append(it.value());
        }
        // max_element on an empty list would return the end, which must not be dereferenced;
        // mean() covers that case itself with 0.
        const double highest = strongest.isEmpty() ? 0.0 : *std::max_element(strongest.begin(), strongest.end());
        html += tableRow({escapeHtml(name), QString::number(strongest.size()), decimalText(mean(strongest), 1),
                          decimalText(highest, 0)},
                         false);
    }
    html += QStringLiteral("</table>");
    return html;
}

QString energySection(const ExportData &data)
{
    QString html = heading(QCoreApplication::translate("Analysis", "Energy plan"));
    if (data.activities.isEmpty())
        return html + paragraph(QCoreApplication::translate("Analysis", "No planned activities in this period."));

    QList<double> planned;
    int aboveBudget = 0;
    for (const DaySummary &day : data.days) {
        // Only days with activities count, so both the average and the share of days above the
        // budget refer to planned days and not to the whole period.
        if (day.activityCount == 0)
            continue;
        planned.append(double(day.planned));
        // Recharging is taken off first, and reaching the budget exactly is not above it. With a
        // budget of 20, a day with 26 planned and 6 recharging is not counted; with 27 planned it
        // is. The average in the table uses the planned units without this deduction.
        if (day.planned - day.recharging > data.energyBudget)
            ++aboveBudget;
    }
    const auto done = std::count_if(data.activities.begin(), data.activities.end(),
                                    [](const Activity &activity) { return activity.done; });

    html += paragraph(
        escapeHtml(QCoreApplication::translate("Analysis", "%1 activities on %2 days. Daily energy budget: %3 units.")
                       .arg(QString::number(data.activities.size()), QString::number(planned.size()),
                            QString::number(data.energyBudget))));
    html += QStringLiteral("<table>");
    html += tableRow(
        {QCoreApplication::translate("Analysis", "Planned energy per day (average)"), decimalText(mean(planned), 1)},
        false);
    html += tableRow(
        {QCoreApplication::translate("Analysis", "Days above the budget (after recharging activities)"),
         QStringLiteral("%1 (%2)").arg(QString::number(aboveBudget), share(aboveBudget, double(planned.size())))},
        false);
    html += tableRow({QCoreApplication::translate("Analysis", "Activities marked as done"),
                      share(double(done), double(data.activities.size()))},
                     false);
    html += QStringLiteral("</table>");

    // Activities are grouped by their exact name, so two spellings give two rows. The map also
    // hands out its keys in sorted order, which the stable sort below relies on.
    QMap<QString, QList<double>> costsByName;
    for (const Activity &activity : data.activities)
        costsByName[activity.name].append(activity.cost);
    QStringList names = costsByName.keys();
    // Stable, so names used equally often stay in name order.
    std::stable_sort(names.begin(), names.end(), [&costsByName](const QString &a, const QString &b) {
        // More uses come first. With "Reading" and "Walking" used 4 times each and "Shopping" 7
        // times, the order is Shopping, Reading, Walking.
        return costsByName.value(a).size() > costsByName.value(b).size();
    });
    html +=
        QStringLiteral("<h3>%1</h3><table>").arg(QCoreApplication::translate("Analysis", "Most frequent activities"));
    html +=
        tableRow({QCoreApplication::translate("Analysis", "Activity"), QCoreApplication::translate("Analysis", "Times"),
                  QCoreApplication::translate("Analysis", "Energy costs")},
                 true);
    // mid() returns fewer names when there are fewer than ten. Each name is a key of the map, so
    // the lookup with [] adds no new entry.
    for (const QString &name : names.mid(0, 10)) {
        const QList<double> &costs = costsByName[name];
        html += tableRow({escapeHtml(name), QString::number(costs.size()), decimalText(mean(costs), 1)}, false);
    }
    html += QStringLiteral("</table>");
    html += muted(escapeHtml(QCoreApplication::translate(
        "Analysis", "Negative energy costs mean that the activity gives energy back (e.g. rest).")));
    return html;
}

QString routinesSection(const ExportData &data)
{
    QString html =
        QStringLiteral("<h2>%1</h2><table>").arg(QCoreApplication::translate("Analysis", "Routines and checklists"));
    html +=
        tableRow({QCoreApplication::translate("Analysis", "Routine"), QCoreApplication::translate("Analysis", "Steps"),
                  QCoreApplication::translate("Analysis", "Days used"),
                  QCoreApplication::translate("Analysis", "Steps done on these days")},
                 true);
    for (const Routine &routine : data.routines) {
        // A routine that was not used on any day has no row.
        if (routine.done.isEmpty())
            continue;
        QList<double> shares;
        // Without steps there is nothing to divide by; the list stays empty and the row shows
        // NO_VALUE in place of a percentage.
        if (!routine.steps.isEmpty()) {
            // Each day's share is capped, so a count above the present number of steps cannot lift
            // the mean over 100 %. With 4 steps, the counts 5 and 2 give 100 and 50, on average 75
            // %.
            for (int count : routine.done)
                shares.append(std::min(100.0, count * 100.0 / double(routine.steps.size())));
        }
        html +=
            tableRow({escapeHtml(routine.name), QString::number(routine.steps.size()),
                      QString::number(routine.done.size()), shares.isEmpty() ? NO_VALUE : percentText(mean(shares))},
                     false);
    }
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

QString overviewHtml(const ExportData &data)
{
    const QLocale locale;
    // The name is text from the export: it is put into the translated title first, and the result
    // is escaped as a whole.
    QString html =
        QStringLiteral("<h1>%1</h1>")
            .arg(escapeHtml(data.name.isEmpty()
                                ? QCoreApplication::translate("Analysis", "Shared data")
                                : QCoreApplication::translate("Analysis", "Data of %1").arg(isolated(data.name))));
    // All four values go into one arg() call, so a "%1" within the version text is not taken for a
    // placeholder.
    html += muted(escapeHtml(QCoreApplication::translate("Analysis", "Period %1 to %2 · created on %3 with Vindoro %4")
                                 .arg(locale.toString(data.from, QLocale::LongFormat),
                                      locale.toString(data.to, QLocale::LongFormat),
                                      locale.toString(data.created, QLocale::ShortFormat), isolated(data.appVersion))));

    // Notes and the about-me text are named in this list but have no section of their own in this
    // report.
    QStringList shared;
    if (data.moodsShared)
        shared << QCoreApplication::translate("Analysis", "moods");
    if (data.triggersShared)
        shared << QCoreApplication::translate("Analysis", "triggers");
    if (data.notesShared)
        shared << QCoreApplication::translate("Analysis", "notes");
    if (data.activitiesShared)
        shared << QCoreApplication::translate("Analysis", "energy plan");
    if (data.routinesShared)
        shared << QCoreApplication::translate("Analysis", "routines");
    // The about-me text has no flag of its own here; that it is there at all shows that it was
    // shared.
    if (!data.aboutMe.isEmpty())
        shared << QCoreApplication::translate("Analysis", "about me");
    html += paragraph(
        escapeHtml(QCoreApplication::translate("Analysis", "Shared: %1").arg(shared.join(QStringLiteral(", ")))));
    html += QStringLiteral("<p class=\"notice\">%1</p>").arg(escapeHtml(disclaimer()));

    // The flag decides, not the data. A kind that was shared but has no entries still gets its
    // heading and a sentence saying so, which tells it apart from one that was not shared.
    if (data.moodsShared)
        html += moodsSection(data);
    if (data.triggersShared)
        html += triggersSection(data);
    if (data.activitiesShared)
        html += energySection(data);
    // routinesSection() has no sentence for an empty list, so the section is left out here
    // instead.
    if (data.routinesShared && !data.routines.isEmpty())
        html += routinesSection(data);
    return html;
}

} // namespace Analysis
