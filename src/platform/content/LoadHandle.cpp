/*
 * Answers queries from the state that all copies of a handle share. An empty handle has no such
 * state, so the simple getters return neutral values while Asset throws, and awaiting parks the
 * coroutine on a condition over the same state.
 */
#include "platform/content/LoadHandle.h"

#include "platform/content/ContentError.h"
#include "platform/content/LoadBatch.h"
#include "platform/runtime/Routine.h"

namespace platform {

LoadOperation::LoadOperation(std::string contentPath) : path(std::move(contentPath)) {}

LoadOperation::~LoadOperation() = default;

LoadJob::LoadJob(std::shared_ptr<LoadBatch> files) : batch(std::move(files)) {}

LoadJob::~LoadJob() = default;

const std::string& LoadHandle::Error() const {
    static const std::string none;
    return op_ ? op_->error : none;
}

float LoadHandle::Progress() const {
    if (!op_) return 0;
    // Tested before job, which is null by then; a failed load therefore also reports 1, while one
    // released unfinished reports 0.
    if (op_->done) return 1.0f;
    return op_->job ? op_->job->progress.load() : 0.0f;
}

const std::string& LoadHandle::Path() const {
    static const std::string none;
    return op_ ? op_->path : none;
}

const PrefabAsset& LoadHandle::Asset() const {
    if (!op_) throw ContentError("an empty load handle holds no template");
    if (!Succeeded())
        throw ContentError("'" + op_->path + "' is " +
                           (op_->released ? "released" : op_->done ? "not loaded: " + op_->error : "still loading"));
    return *op_->result;
}

void LoadHandle::await_suspend(std::coroutine_handle<> at) const {
    // The lambda holds its own reference to the operation, so the wait does not depend on this
    // handle staying alive.
    WaitUntil wait{[op = op_] { return op->done || op->released; }};
    wait.await_suspend(at);
}

}  // namespace platform
