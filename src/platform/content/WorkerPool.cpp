/*
 * Runs posted jobs on several threads that share one list, one running count and one mutex. Each
 * thread takes a job from the front and unlocks while it runs. WaitUntilIdle needs both an empty
 * list and a zero count, unless the pool is stopping.
 */
#include "platform/content/WorkerPool.h"

#include <algorithm>

namespace platform {

WorkerPool::WorkerPool(std::size_t threads) {
    threads_.reserve(std::max<std::size_t>(threads, 1));
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::size_t WorkerPool::DefaultThreadCount() {
    const unsigned hardware = std::thread::hardware_concurrency();
    // The library may report 0 for an unknown count, so 0 and 1 both give one thread; 8 gives 7.
    return hardware > 1 ? hardware - 1 : 1;
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && running_ == 0); });
}

void WorkerPool::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted under the same lock that removed the job, so a waiter cannot see an empty list
        // and miss it.
        ++running_;
        lock.unlock();
        job();
        // Whatever the job held goes before it counts as done.
        job = nullptr;
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace platform
