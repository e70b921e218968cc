// What assistive technology learns of the chart: its name, the series it
// shows, and as its value the selected day's values in the tooltip's words.

#include "data/exportdata.h"
#include "timeline/timelinewidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextDocumentFragment>

namespace {

class TimelineAccessible : public QAccessibleWidget
{
public:
    explicit TimelineAccessible(TimelineWidget *chart)
        : QAccessibleWidget(chart, QAccessible::Chart)
    {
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
};

QAccessibleInterface *timelineAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TimelineWidget") && object && object->isWidgetType())
        return new TimelineAccessible(static_cast<TimelineWidget *>(object));
    return nullptr;
}

} // namespace

void TimelineWidget::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(timelineAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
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

// Tells assistive technology that the selected day, the chart's value, changed.
void TimelineWidget::announceSelection()
{
    QAccessibleValueChangeEvent event(this, selectedDay.isValid() ? spokenText(selectedDay) : QString());
    QAccessible::updateAccessibility(&event);
}
