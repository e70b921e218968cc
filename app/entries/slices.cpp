#include "app/entries/slices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>

// Runs the queued jobs, one slice a pass, each in its turn: a zero-time
// timer fires once a pass, however many jobs wait.
class SliceRunner : public QObject
{
public:
    explicit SliceRunner(QObject *parent)
        : QObject(parent)
    {
        timer.setSingleShot(true);
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, &SliceRunner::runPass);
    }

    static SliceRunner *instance()
    {
        static QPointer<SliceRunner> runner;
        if (!runner && QCoreApplication::instance())
            runner = new SliceRunner(QCoreApplication::instance());
        return runner;
    }

    void queue(SlicedJob *job)
    {
        jobs.push_back(job);
        timer.start();
    }

    void remove(SlicedJob *job)
    {
        jobs.erase(std::remove(jobs.begin(), jobs.end(), job), jobs.end());
        if (running == job)
            running = nullptr;
    }

    [[nodiscard]] bool busy() const { return !jobs.empty() || running; }

private:
    void runPass()
    {
        const QDeadlineTimer deadline(SlicedJob::PASS_SLICE_MS);
        // The jobs queued now, each once at most: one queued by a job waits
        // for the next pass.
        for (size_t turns = jobs.size(); turns > 0 && !jobs.empty(); --turns) {
            SlicedJob *job = jobs.front();
            jobs.pop_front();
            running = job;
            const bool done = job->work(deadline);
            // Its work may have stopped it.
            if (running == job) {
                if (done)
                    job->queued = false;
                else
                    jobs.push_back(job);
            }
            running = nullptr;
            if (deadline.hasExpired())
                break;
        }
        if (!jobs.empty())
            timer.start();
    }

    QTimer timer;
    std::deque<SlicedJob *> jobs;
    SlicedJob *running = nullptr;
};

SlicedJob::SlicedJob(Work toDo)
    : work(std::move(toDo))
{
}

SlicedJob::~SlicedJob()
{
    stop();
}

void SlicedJob::start()
{
    if (queued)
        return;
    if (SliceRunner *runner = SliceRunner::instance()) {
        queued = true;
        runner->queue(this);
    }
}

void SlicedJob::stop()
{
    if (!queued)
        return;
    queued = false;
    if (SliceRunner *runner = SliceRunner::instance())
        runner->remove(this);
}

bool SlicedJob::anyUnderWay()
{
    SliceRunner *runner = SliceRunner::instance();
    return runner && runner->busy();
}
