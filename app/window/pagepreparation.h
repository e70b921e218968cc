#pragma once

#include "app/entries/slices.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QDeadlineTimer;
class QWidget;

// Fills what the first view of a file does not need once that view is on the
// screen: the steps run in slices of a few milliseconds on a zero-time timer,
// between which the window answers, starting right after the given widget's
// next paint (a zero-time timer alone may run before the paint). The slices
// are those every sliced job shares.
class PagePreparation : public QObject
{
    Q_OBJECT

public:
    // Goes on until the deadline has passed; true once the step is done.
    using Step = std::function<bool(const QDeadlineTimer &deadline)>;

    explicit PagePreparation(QObject *parent = nullptr);

    // Runs the steps, in order, once the widget has been painted next (at
    // once for a widget not shown, which paints nothing); a preparation
    // under way ends first.
    void start(QWidget *painted, std::vector<Step> toRun);
    // Ends the preparation under way; its remaining steps do not run.
    void stop();

signals:
    // The last step is done.
    void finished();

private:
    bool runSome(const QDeadlineTimer &deadline);

    SlicedJob slices;
    QPointer<QObject> paintWatch;
    std::vector<Step> steps;
    size_t next = 0;
};
