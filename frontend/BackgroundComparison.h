#pragma once
// A desktop window's exact comparison, worked out on a thread of its own: a
// system of long or widely spread numbers can take seconds or minutes, and the
// window must keep answering meanwhile. Its lines follow the run's when ready.

#include "dialogue/ExactComparison.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBackgroundComparison {
public:
    // ready is called on the worker thread when lines are ready: the window
    // posts a call of TakeLines to its own thread. Never called once Drop or
    // the destructor has returned.
    explicit TBackgroundComparison(std::function<void()> ready);
    ~TBackgroundComparison();
    TBackgroundComparison(const TBackgroundComparison&) = delete;
    TBackgroundComparison& operator=(const TBackgroundComparison&) = delete;

    // Starts working out comparison, giving up the one under way.
    void Start(TExactComparison comparison);
    // Gives up the one under way, if any (the pane was emptied, another run
    // starts): its lines never come.
    void Drop();
    // The lines of the comparison that called ready; empty when there are none
    // (taken already, or dropped since).
    std::vector<std::string> TakeLines();

    struct TJob;

private:
    std::function<void()> ready_;
    std::shared_ptr<TJob> job_;
};
