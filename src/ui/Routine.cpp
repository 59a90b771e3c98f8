#include "ui/Routine.h"

#include <utility>

#include "platform/runtime/Runtime.h"

namespace rubout {

Routine::Routine(platform::Component& owner) : owner_(owner) {}

// Stopping needs the runtime, which may already be gone when a run ends.
Routine::~Routine() {
    if (platform::Runtime::Exists()) Stop();
}

void Routine::Start(platform::FrameRoutine sequence) {
    Stop();
    const std::uint64_t run = ++runs_;
    routine_ = platform::RoutineId{};
    const platform::RoutineId id = owner_->StartRoutine(Wrap(std::move(sequence), run));
    // The sequence may have ended, or OnEnd may have restarted this Routine,
    // inside the call; then there is nothing of this run left to hold.
    if (run != runs_) return;
    if (id.value == 0)
        routine_.reset();  // the owner's object is inactive: nothing started
    else
        routine_ = id;
}

void Routine::Stop() {
    if (!routine_) return;
    const platform::RoutineId id = *routine_;
    routine_.reset();
    ++runs_;
    if (platform::Component* owner = owner_.Get()) owner->StopRoutine(id);
}

platform::FrameRoutine Routine::Wrap(platform::FrameRoutine sequence, std::uint64_t run) {
    try {
        co_await sequence;
    } catch (...) {
        // A failed sequence leaves the routine idle, without OnEnd; the
        // scheduler logs the failure.
        EndRun(run);
        throw;
    }
    if (OnEnd) OnEnd();
    EndRun(run);
}

void Routine::EndRun(std::uint64_t run) {
    // OnEnd may have started a new sequence; that one is not ours to end.
    if (run != runs_) return;
    routine_.reset();
    ++runs_;
}

}  // namespace rubout
