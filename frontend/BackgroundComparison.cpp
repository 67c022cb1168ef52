#include "frontend/BackgroundComparison.h"

#include "solver/Extended.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// Shared by the window and its worker, which outlives a dropped job for as
// long as its current step takes.
struct TBackgroundComparison::TJob {
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::optional<std::vector<std::string>> lines;
};

TBackgroundComparison::TBackgroundComparison(std::function<void()> ready) : ready_(std::move(ready)) {}

TBackgroundComparison::~TBackgroundComparison() { Drop(); }

void TBackgroundComparison::Start(TExactComparison comparison)
{
    Drop();
    auto job = std::make_shared<TJob>();
    job_ = job;
    std::thread([job, ready = ready_, comparison = std::move(comparison)] {
        // The texts are written with the extended type, whose control word a
        // new thread (on Windows) does not have.
        SetExtendedControlWord();
        std::optional<std::vector<std::string>> lines;
        try {
            lines = ExactComparisonLines(comparison, [&] { return !job->stop.load(std::memory_order_relaxed); });
        } catch (const std::bad_alloc&) {
            // Too big for this machine's memory: the section does not come,
            // and the run's lines stay as they are.
        }
        const std::lock_guard lock(job->mutex);
        if (!lines || job->stop)
            return;
        job->lines = std::move(lines);
        ready();
    }).detach();
}

void TBackgroundComparison::Drop()
{
    if (!job_)
        return;
    {
        // Under the lock, so that ready is not being called, nor will be.
        const std::lock_guard lock(job_->mutex);
        job_->stop = true;
    }
    job_.reset();
}

std::vector<std::string> TBackgroundComparison::TakeLines()
{
    if (!job_)
        return {};
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(job_->mutex);
        if (!job_->lines)
            return {};
        lines = std::move(*job_->lines);
    }
    job_.reset();
    return lines;
}
