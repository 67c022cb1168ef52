// The desktop windows' comparison on its own thread: its lines come once, and
// never after it was dropped.

#include "dialogue/ExactText.h"
#include "frontend/BackgroundComparison.h"
#include "solver/Decimal.h"
#include "solver/Extended.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>

namespace {

// x = 1/2 of 2·x = 1, the run's x exact.
TExactComparison Halving()
{
    TExactComparison comparison{{}, {1, {ExactDecimalFromText("2", ".")}, {ExactDecimalFromText("1", ".")}}, "."};
    comparison.run.x = {ExactOf(0.5)};
    return comparison;
}

// Order 50 with entries from 1E-300 to 1E300: seconds of work.
TExactComparison Slow()
{
    std::mt19937 random(7);
    TExactComparison comparison{{}, {50, {}, {}}, "."};
    const auto entry = [&] {
        return ExactDecimalFromText("1." + std::to_string(random() % 100000000) + "E" +
                                        std::to_string(static_cast<int>(random() % 601) - 300),
                                    ".");
    };
    for (int k = 0; k < 2500; ++k)
        comparison.typed.a.push_back(entry());
    for (int k = 0; k < 50; ++k)
        comparison.typed.b.push_back(entry());
    comparison.run.x.assign(50, ExactOf(0.0));
    return comparison;
}

class TReadyCount {
public:
    void Ready()
    {
        const std::lock_guard lock(mutex_);
        ++count_;
        changed_.notify_all();
    }
    bool WaitFor(int count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return count_ >= count; });
    }
    int Count()
    {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

TEST(BackgroundComparisonTest, LinesComeOnceWhenReady)
{
    SetExtendedControlWord();
    TReadyCount ready;
    TBackgroundComparison background([&] { ready.Ready(); });
    EXPECT_TRUE(background.TakeLines().empty());
    background.Start(Halving());
    ASSERT_TRUE(ready.WaitFor(1));
    const std::vector<std::string> lines = background.TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "x[1]: 0");
    EXPECT_TRUE(background.TakeLines().empty());
}

TEST(BackgroundComparisonTest, ADroppedComparisonNeverComes)
{
    SetExtendedControlWord();
    TReadyCount ready;
    TBackgroundComparison background([&] { ready.Ready(); });
    background.Start(Slow());
    background.Drop();
    EXPECT_TRUE(background.TakeLines().empty());
    // A new one replaces a slow one under way: only its own lines come.
    background.Start(Slow());
    background.Start(Halving());
    ASSERT_TRUE(ready.WaitFor(1));
    EXPECT_EQ(background.TakeLines().back(), "x[1]: 0");
    EXPECT_EQ(ready.Count(), 1);
}

} // namespace
