// WorkerThread: one background thread that runs posted jobs in order.
//
// The content catalogue reads and decodes files here so the main thread never
// blocks on the file system. Jobs run one at a time in posting order, which is
// what lets a load posted before the index is built simply run after it.
// Destruction lets the running job finish, drops the rest and joins.
//
// Depends on: the standard thread library.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // JOB must not throw; it runs on the worker.
    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run. Fixed-step runs use it so
    // that a load always takes the same number of frames.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: started once the queue exists
};

}  // namespace platform
