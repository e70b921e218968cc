#pragma once

#include <QDeadlineTimer>

#include <functional>

// Long passes over a table's rows run in slices against a deadline; looking
// at the clock for every row would cost more than the rows themselves.
inline constexpr int ROWS_PER_DEADLINE_LOOK = 64;

// A long piece of work done a slice at a time while the event loop goes on.
// Every job under way shares one slice of each pass of the loop, taking
// turns: jobs started together (each table measured ahead, the filter's
// reading, the pages prepared) never keep a pass busier than one slice, and
// what the pass paints still fits in a frame.
class SlicedJob
{
public:
    // Works until the deadline has passed; true once the work is done. The
    // work may stop its job, and stop or destroy another, but not destroy
    // its own.
    using Work = std::function<bool(const QDeadlineTimer &deadline)>;

    // The slice each pass of the event loop gives the jobs under way.
    static constexpr int PASS_SLICE_MS = 6;

    explicit SlicedJob(Work toDo);
    ~SlicedJob();
    SlicedJob(const SlicedJob &) = delete;
    SlicedJob &operator=(const SlicedJob &) = delete;

    // Queued for the coming passes, after the jobs queued before; a job
    // under way keeps its turn.
    void start();
    void stop();
    [[nodiscard]] bool isActive() const { return queued; }

    // Whether any job is queued or at work: what a test waits for.
    [[nodiscard]] static bool anyUnderWay();

private:
    friend class SliceRunner;
    Work work;
    bool queued = false;
};
