// The workers: jobs side by side, jobs that post jobs, and the wait that
// fixed-step runs rely on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/content/WorkerPool.h"

namespace platform {
namespace {

TEST(WorkerPool, KeepsOneHardwareThreadForTheMainThreadAndAlwaysHasOne) {
    EXPECT_GE(WorkerPool::DefaultThreadCount(), 1u);
    EXPECT_EQ(WorkerPool(0).ThreadCount(), 1u);
    EXPECT_EQ(WorkerPool(3).ThreadCount(), 3u);
}

TEST(WorkerPool, RunsJobsAtTheSameTime) {
    // Each job waits for the other: only two threads at once get both through.
    WorkerPool pool(2);
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0;
    std::atomic<int> metTheOther{0};
    for (int i = 0; i < 2; ++i) {
        pool.Post([&] {
            std::unique_lock lock(mutex);
            ++arrived;
            changed.notify_all();
            if (changed.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 2; })) ++metTheOther;
        });
    }
    pool.WaitUntilIdle();
    EXPECT_EQ(metTheOther, 2);
}

TEST(WorkerPool, WaitingForIdleAlsoWaitsForTheJobsThatJobsPost) {
    WorkerPool pool(4);
    std::atomic<int> ran{0};
    // A tree of jobs, three levels deep, each posting two more.
    std::function<void(int)> branch = [&](int depth) {
        ++ran;
        if (depth == 0) return;
        for (int i = 0; i < 2; ++i) pool.Post([&, depth] { branch(depth - 1); });
    };
    for (int round = 0; round < 20; ++round) {
        ran = 0;
        pool.Post([&] { branch(3); });
        pool.WaitUntilIdle();
        EXPECT_EQ(ran, 15) << "round " << round;
    }
}

}  // namespace
}  // namespace platform
