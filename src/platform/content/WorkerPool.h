// WorkerPool: a few background threads that run posted jobs as they come.
//
// The content catalogue reads and decodes files here so the main thread never
// blocks on the file system, and decodes the files of a load side by side:
// art decoding is what a stage's load spends its time on. Jobs may start in
// any order and run at the same time; a job may post more jobs. Destruction
// lets the running jobs finish, drops the rest and joins.
//
// Depends on: the standard thread library.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <list>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkerPool {
public:
    // THREADS is at least 1.
    explicit WorkerPool(std::size_t threads = DefaultThreadCount());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // One thread per hardware thread but the main thread's, at least one.
    static std::size_t DefaultThreadCount();
    std::size_t ThreadCount() const { return threads_.size(); }

    // JOB must not throw; it runs on a worker.
    void Post(std::function<void()> job);
    // Blocks until every job posted so far, and every job those posted, has
    // run. Fixed-step runs use it so that a load always takes the same number
    // of frames.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::size_t running_ = 0;
    // A list, so that an idle pool holds no memory whatever the most jobs
    // ever queued at once was (which depends on how the threads ran).
    std::list<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: started once the queue exists
};

}  // namespace platform
