// LoadHandle: one asynchronous template load, shared by whoever holds it.
//
// Poll it (IsDone, Succeeded, Error, Progress) or await it from a routine;
// either way it completes on the main thread, in ContentCatalogue::Pump:
//
//   LoadHandle handle = catalogue.LoadAsync("stages/Stage12");
//   co_await handle;
//   if (!handle.Succeeded()) co_return;          // the error is already in the log
//   SceneObject& stage = Instantiate(handle.Asset(), &parent);
//   ...
//   catalogue.Release(handle);                    // the template can go
//
// Copies share the load. ContentCatalogue::Release ends it for all of them;
// the template's assets go once its instances are gone too. Two loads of the
// same template that overlap share one reading of its files (LoadJob), and
// releasing one leaves the other going.
//
// Depends on: PrefabAsset, runtime/Routine (WaitUntil).
#pragma once

#include <atomic>
#include <coroutine>
#include <memory>
#include <string>

#include "platform/content/PrefabAsset.h"

namespace platform {

class LoadBatch;

// The reading of one template's files, shared by the loads of it that
// overlap. The workers fill the batch, then set filesRead; cancelled is the
// main thread's, once no load wants the files any more.
struct LoadJob {
    explicit LoadJob(std::shared_ptr<LoadBatch> files);
    ~LoadJob();

    std::shared_ptr<LoadBatch> batch;
    std::atomic<float> progress{0};
    std::atomic<bool> filesRead{false};
    std::atomic<bool> cancelled{false};
};

// The state a load's handles share; it belongs to the main thread.
struct LoadOperation {
    explicit LoadOperation(std::string path);
    ~LoadOperation();

    const std::string path;
    // Null once the load is done or released.
    std::shared_ptr<LoadJob> job;
    bool released = false;
    bool done = false;
    std::string error;
    std::shared_ptr<const PrefabAsset> result;
};

class LoadHandle {
public:
    LoadHandle() = default;

    // Holds a load that has not been released.
    bool IsValid() const { return op_ && !op_->released; }
    bool IsDone() const { return op_ && op_->done; }
    bool Succeeded() const { return IsValid() && op_->done && op_->result; }
    // Empty unless the load failed; the message names the content path.
    const std::string& Error() const;
    float Progress() const;
    // The content path being loaded ("stages/Stage12.json").
    const std::string& Path() const;

    // The template; throws ContentError unless the load succeeded and is held.
    const PrefabAsset& Asset() const;
    std::shared_ptr<const PrefabAsset> AssetPtr() const { return Succeeded() ? op_->result : nullptr; }

    // co_await handle: resumes in the frame the load completes (or is released).
    bool await_ready() const { return !IsValid() || op_->done; }
    void await_suspend(std::coroutine_handle<> at) const;
    void await_resume() const noexcept {}

private:
    friend class ContentCatalogue;
    explicit LoadHandle(std::shared_ptr<LoadOperation> op) : op_(std::move(op)) {}

    std::shared_ptr<LoadOperation> op_;
};

}  // namespace platform
