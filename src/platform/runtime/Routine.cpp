/*
 * Runs coroutines in steps from a list of entries, each pairing a coroutine frame with the wait it
 * is suspended on. Starting a routine takes over its frame and resumes it at once; an awaiter
 * inside the body then writes its wait into the entry that is current, found through a file-level
 * pointer set for the duration of the step. Each phase later goes through the entries of its kind,
 * drops those whose owner is gone and resumes those whose wait is over. Ended entries stay in the
 * list until the end of a phase, while their end state also goes into a short history.
 */
#include "platform/runtime/Routine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/runtime/Clock.h"

namespace platform {
namespace detail {

struct RoutineEntry {
    std::uint64_t id = 0;
    RoutineKind kind = RoutineKind::Frame;
    Handle<Object> owner;
    bool hasOwner = false;
    std::string name;
    std::coroutine_handle<> root;
    RoutinePromiseBase* promise = nullptr;
    std::coroutine_handle<> resumeAt;  // the innermost suspended routine
    Wait wait;
    // True while a step of this routine is on the call stack; its frame must not be destroyed
    // then.
    bool resuming = false;
    bool ended = false;
    RoutineState endState = RoutineState::Running;
};

namespace {
thread_local RoutineEntry* t_current = nullptr;
}

RoutineEntry& CurrentEntry() {
    if (!t_current) throw std::logic_error("a routine wait was awaited outside a started routine");
    return *t_current;
}

void SuspendCurrent(std::coroutine_handle<> at, Wait wait) {
    RoutineEntry& entry = CurrentEntry();
    // With nested routines this is the inner one's handle, so the next step continues there
    // directly instead of passing through the root.
    entry.resumeAt = at;
    entry.wait = std::move(wait);
}

}  // namespace detail

namespace {
const Clock* t_clock = nullptr;  // the clock of the scheduler that is resuming

const Clock& CurrentClock() {
    if (!t_clock) throw std::logic_error("a routine wait was awaited outside a started routine");
    return *t_clock;
}

// 60 additions of 1/60 can fall a hair short of 1.0; a wait of one second
// must still end on the 60th frame.
constexpr double TimeEpsilon = 1e-9;
// Once this many later routines have ended, an end state is forgotten and StateOf answers Finished
// for it, even if the routine failed or was stopped.
constexpr std::size_t EndedHistory = 1024;
}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> at) {
    detail::Wait wait;
    wait.type = detail::Wait::Type::Frame;
    wait.frame = CurrentClock().FrameCount() + 1;
    detail::SuspendCurrent(at, std::move(wait));
}

void WaitSeconds::await_suspend(std::coroutine_handle<> at) {
    detail::Wait wait;
    wait.type = detail::Wait::Type::Until;
    // The wait is stored as an absolute deadline: 1.5 seconds awaited at time 2.0 is due at 3.5.
    wait.time = CurrentClock().UnscaledTimePrecise() + seconds;
    detail::SuspendCurrent(at, std::move(wait));
}

void WaitUntil::await_suspend(std::coroutine_handle<> at) {
    detail::Wait wait;
    wait.type = detail::Wait::Type::Condition;
    wait.condition = std::move(condition);
    detail::SuspendCurrent(at, std::move(wait));
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (!entry->ended) entry->root.destroy();
}

RoutineId RoutineScheduler::Start(FrameRoutine routine, Handle<Object> owner, std::string name) {
    // Release empties the routine object, so its destructor no longer frees the frame; from here
    // the entry is responsible for it. An empty routine yields id 0, which no started routine has
    // because ids begin at 1.
    auto handle = routine.Release();
    if (!handle) return {};
    return StartEntry(handle, handle.promise(), RoutineKind::Frame, owner, std::move(name));
}

RoutineId RoutineScheduler::Start(AsyncRoutine routine, Handle<Object> owner, std::string name) {
    auto handle = routine.Release();
    if (!handle) return {};
    return StartEntry(handle, handle.promise(), RoutineKind::Async, owner, std::move(name));
}

RoutineId RoutineScheduler::StartEntry(std::coroutine_handle<> root, detail::RoutinePromiseBase& promise,
                                       RoutineKind kind, Handle<Object> owner, std::string name) {
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = nextId_++;
    entry->kind = kind;
    entry->owner = owner;
    // Tells a routine that never had an owner from one whose owner has died, since IsAlive is
    // false for both. Only the second kind is dropped.
    entry->hasOwner = owner.Id().index != 0;
    entry->name = name.empty() ? "routine" : std::move(name);
    entry->root = root;
    entry->promise = &promise;
    entry->resumeAt = root;
    // The entry is held by pointer, so this reference stays valid even when the first step starts
    // more routines and the list reallocates.
    detail::RoutineEntry& started = *entry;
    entries_.push_back(std::move(entry));
    // The body runs up to its first wait right away, as the caller expects.
    Resume(started);
    return {started.id};
}

void RoutineScheduler::Resume(detail::RoutineEntry& entry) {
    // Steps can nest: a routine that starts another runs that one's first step inside its own. The
    // outer entry and clock are put back afterwards, so its next wait lands in the right entry.
    detail::RoutineEntry* previousEntry = detail::t_current;
    const Clock* previousClock = t_clock;
    detail::t_current = &entry;
    t_clock = &clock_;
    entry.resuming = true;
    entry.resumeAt.resume();
    entry.resuming = false;
    detail::t_current = previousEntry;
    t_clock = previousClock;

    // Stop only marked the entry, because the coroutine was still executing. Now that it is
    // suspended or finished its frame can go. Returning here also keeps the state at Stopped
    // instead of recording a second one.
    if (entry.ended) {  // stopped from inside its own step
        entry.root.destroy();
        return;
    }
    // A nested routine that finishes hands control straight to the one awaiting it, so only the
    // root's completion ends the entry.
    if (entry.root.done()) {
        if (entry.promise->error) {
            try {
                std::rethrow_exception(entry.promise->error);
            } catch (const std::exception& e) {
                Log::Error("{} failed: {}", entry.name, e.what());
            } catch (...) {
                Log::Error("{} failed with an unknown error", entry.name);
            }
            Retire(entry, RoutineState::Failed);
        } else {
            Retire(entry, RoutineState::Finished);
        }
        entry.root.destroy();
    }
}

void RoutineScheduler::Retire(detail::RoutineEntry& entry, RoutineState state) {
    entry.ended = true;
    entry.endState = state;
    ended_.emplace_back(entry.id, state);
    if (ended_.size() > EndedHistory) ended_.pop_front();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry->id != id.value || entry->ended) continue;
        // Retired before the frame is destroyed: destructors of the coroutine's locals may call
        // Stop with the same id, and must find the entry already ended or the frame would be
        // destroyed twice.
        Retire(*entry, RoutineState::Stopped);
        if (!entry->resuming) entry->root.destroy();
        return;
    }
}

// Compares ids, not liveness, so it also finds the routines of an owner that has already been
// destroyed.
void RoutineScheduler::StopAllOwnedBy(ObjectId owner, RoutineKind kind) {
    for (auto& entry : entries_)
        if (!entry->ended && entry->kind == kind && entry->owner.Id() == owner) Stop({entry->id});
}

bool RoutineScheduler::IsDue(const detail::RoutineEntry& entry) const {
    switch (entry.wait.type) {
        case detail::Wait::Type::Frame: return clock_.FrameCount() >= entry.wait.frame;
        case detail::Wait::Type::Until: return clock_.UnscaledTimePrecise() + TimeEpsilon >= entry.wait.time;
        case detail::Wait::Type::Condition: return entry.wait.condition();
    }
    return false;
}

void RoutineScheduler::ResumePhase(RoutineKind kind) {
    // Routines started during this phase have already run their first step.
    const std::size_t count = entries_.size();
    // Goes by index because a resumed step may start routines and grow the list, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineEntry& entry = *entries_[i];
        if (entry.ended || entry.kind != kind || entry.resuming) continue;
        if (entry.hasOwner && !entry.owner.IsAlive()) {
            Stop({entry.id});  // its owner is gone: the continuation is dropped
            continue;
        }
        bool due = false;
        try {
            due = IsDue(entry);
        } catch (const std::exception& e) {
            Log::Error("{} failed while checking its wait: {}", entry.name, e.what());
            Stop({entry.id});
            continue;
        }
        if (due) Resume(entry);
    }
    // Removal waits until the loop is over so that indexes and entry references hold during it. An
    // entry still inside its own step is kept, as Resume reads it after the step returns.
    std::erase_if(entries_, [](const auto& entry) { return entry->ended && !entry->resuming; });
}

void RoutineScheduler::ResumeFrameRoutines() { ResumePhase(RoutineKind::Frame); }
void RoutineScheduler::ResumeDueAsync() { ResumePhase(RoutineKind::Async); }

// Looks first among the entries, then in the history. An id found in neither, including 0, counts
// as Finished.
RoutineState RoutineScheduler::StateOf(RoutineId id) const {
    for (const auto& entry : entries_)
        if (entry->id == id.value) return entry->ended ? entry->endState : RoutineState::Running;
    for (const auto& [endedId, state] : ended_)
        if (endedId == id.value) return state;
    return RoutineState::Finished;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->ended; }));
}

}  // namespace platform
