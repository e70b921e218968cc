// What assistive technology learns of the chart: its name, the series it
// shows, and as its value the selected day's values in the tooltip's words.

#include "data/exportdata.h"
#include "timeline/accessibleparts.h"
#include "timeline/timelinewidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QTextDocumentFragment>

#include <utility>

namespace {

// One day of the chart as assistive technology sees it: the selected day is
// the chart's one child and, while the chart has the keyboard, its focus.
// Every day has an object of its own, so that a move to another day is a
// move of the focus, which screen readers speak.
class DayAccessible : public LeafAccessible
{
public:
    DayAccessible(QAccessibleInterface *chartInterface, const QDate &shown)
        : LeafAccessible(chartInterface)
        , day(shown)
    {
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QString();
        // What was just said of the chart (a new zoom) comes first.
        const QString said = widget()->selection() == day ? widget()->announcement() : QString();
        return said.isEmpty() ? widget()->spokenText(day) : said + QLatin1Char('\n') + widget()->spokenText(day);
    }

    QRect rect() const override
    {
        const TimelineWidget *shown = widget();
        const int left = shown->xForDay(day) - shown->zoom() / 2;
        return QRect(shown->mapToGlobal(QPoint(left, shown->chartRect().top())),
                     QSize(shown->zoom(), shown->chartRect().height()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.selected = widget()->selection() == day;
        state.focused = state.selected && widget()->hasFocus();
        return state;
    }

private:
    const TimelineWidget *widget() const { return static_cast<const TimelineWidget *>(owner->object()); }

    QDate day;
};

class TimelineAccessible : public QAccessibleWidget
{
public:
    // A list of days to assistive technology: screen readers have no words
    // for a chart's role, and say neither its name nor its keys; its days
    // are the list's items.
    explicit TimelineAccessible(TimelineWidget *chart)
        : QAccessibleWidget(chart, QAccessible::List)
    {
    }

    ~TimelineAccessible() override
    {
        for (QAccessible::Id id : std::as_const(days))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto *chart = static_cast<const TimelineWidget *>(widget());
        switch (kind) {
        case QAccessible::Name:
            return chart->accessibleName().isEmpty() ? TimelineWidget::tr("Timeline chart") : chart->accessibleName();
        case QAccessible::Description:
            return chart->seriesDescription();
        case QAccessible::Value:
            return chart->selection().isValid() ? chart->spokenText(chart->selection()) : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return selectedDay() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? selectedDay() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == selectedDay() ? 0 : -1;
    }
    QAccessibleInterface *focusChild() const override { return widget()->hasFocus() ? selectedDay() : nullptr; }

    // The day's object, made the first time it is asked for and kept as
    // long as the chart is.
    QAccessibleInterface *dayInterface(const QDate &day) const
    {
        auto found = days.constFind(day);
        if (found != days.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *made = new DayAccessible(const_cast<TimelineAccessible *>(this), day);
        days.insert(day, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // The next dayInterface for the day is a new object, which a screen
    // reader takes as a move of the focus and speaks whole.
    void renewDay(const QDate &day)
    {
        const auto found = days.constFind(day);
        if (found == days.constEnd())
            return;
        QAccessible::deleteAccessibleInterface(*found);
        days.erase(found);
    }

private:
    QAccessibleInterface *selectedDay() const
    {
        const QDate day = static_cast<const TimelineWidget *>(widget())->selection();
        return day.isValid() ? dayInterface(day) : nullptr;
    }

    mutable QHash<QDate, QAccessible::Id> days;
};

} // namespace

void TimelineWidget::installAccessibility()
{
    installAccessibleFactory<TimelineWidget, TimelineAccessible>();
}

QString TimelineWidget::spokenText(const QDate &day) const
{
    return QTextDocumentFragment::fromHtml(tooltip(day)).toPlainText();
}

QString TimelineWidget::seriesDescription() const
{
    QStringList shown;
    if (isShown(WellBeing))
        shown << tr("Well-being");
    if (isShown(Energy))
        shown << tr("Energy");
    if (isShown(Stress))
        shown << tr("Stress");
    if (isShown(Triggers))
        shown << tr("Strongest trigger");
    if (isShown(EnergyPlan))
        shown << tr("Planned energy");
    return shown.isEmpty() ? tr("No series shown.")
                           : tr("Per day: %1. Left and Right select a day.").arg(shown.join(QStringLiteral(", ")));
}

namespace {

// While the chart has the keyboard and assistive technology listens, the
// focus goes to the selected day's object; renewed, the day comes back as a
// new object, which a screen reader takes as a move and speaks whole.
void focusSelectedDay(TimelineWidget *widget, bool renewed)
{
    const QDate day = widget->selection();
    if (!QAccessible::isActive() || !widget->hasFocus() || !day.isValid())
        return;
    auto *chart = static_cast<TimelineAccessible *>(QAccessible::queryAccessibleInterface(widget));
    if (renewed)
        chart->renewDay(day);
    QAccessibleEvent focus(chart->dayInterface(day), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace

void TimelineWidget::announce(const QString &message)
{
    lastAnnouncement = message;
    // Screen readers speak a change of the focus, not of a focused object's name.
    focusSelectedDay(this, true);
}

// Tells assistive technology that the selected day, the chart's value,
// changed; while the chart has the keyboard, the focus moves to the new day,
// which a screen reader speaks with its values.
void TimelineWidget::announceSelection()
{
    QAccessibleValueChangeEvent event(this, selectedDay.isValid() ? spokenText(selectedDay) : QString());
    QAccessible::updateAccessibility(&event);
    // A new day is not described by what was said of the one before.
    lastAnnouncement.clear();
    focusSelectedDay(this, false);
}
