// Routines: deferred work as C++20 coroutines, resumed on the main thread.
//
// Two kinds, one machinery:
// - FrameRoutine: owned by a component; steps once per frame (`co_await
//   NextFrame{}`), resumed in the per-frame routine phase. It is stopped when
//   its component's object is deactivated or destroyed, or by StopRoutine.
// - AsyncRoutine: waits on real time (`co_await WaitSeconds{1.5f}`), on a
//   condition such as a content load, or on another AsyncRoutine; resumed in
//   the asynchronous phase. When the object that started it is destroyed its
//   continuation is dropped, never run. Managers that live for the whole run
//   start theirs without an owner.
//
// Both start synchronously: the body runs until its first wait inside the
// call that starts it. A routine ends in a named state: Finished, Failed (the
// exception is logged at error level and goes no further) or Stopped.
// Awaiting another routine of the same kind runs it as a nested step; its
// failure propagates to the awaiting routine.
//
// Depends on: Object (owner handles), Clock (waits), Log.
#pragma once

#include <coroutine>
#include <deque>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Object.h"

namespace platform {

class Clock;

enum class RoutineKind { Frame, Async };
enum class RoutineState { Running, Finished, Failed, Stopped };

struct RoutineId {
    std::uint64_t value = 0;
    friend bool operator==(RoutineId, RoutineId) = default;
};

template <RoutineKind Kind>
class BasicRoutine;

namespace detail {

struct RoutineEntry;

struct RoutinePromiseBase {
    std::coroutine_handle<> continuation;  // the awaiting routine, when nested
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            auto next = self.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// What a suspended routine waits for before it is resumed.
struct Wait {
    enum class Type { Frame, Until, Condition } type = Type::Frame;
    std::uint64_t frame = 0;
    double time = 0;
    std::function<bool()> condition;
};

// The routine currently being resumed; awaiters record their wait in it.
RoutineEntry& CurrentEntry();
void SuspendCurrent(std::coroutine_handle<> at, Wait wait);

}  // namespace detail

template <RoutineKind Kind>
class BasicRoutine {
public:
    struct promise_type : detail::RoutinePromiseBase {
        BasicRoutine get_return_object() {
            return BasicRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    BasicRoutine(BasicRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    BasicRoutine& operator=(BasicRoutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~BasicRoutine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine of the same kind runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    // The scheduler takes the frame over when the routine is started.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit BasicRoutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

using FrameRoutine = BasicRoutine<RoutineKind::Frame>;
using AsyncRoutine = BasicRoutine<RoutineKind::Async>;

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> at);
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: resume once S seconds of unscaled time have passed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> at);
    void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: resume in the first frame the predicate holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> at);
    void await_resume() const noexcept {}
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // OWNER empty means the routine lives for the whole run. NAME is used in
    // the log when the routine fails.
    RoutineId Start(FrameRoutine routine, Handle<Object> owner, std::string name = {});
    RoutineId Start(AsyncRoutine routine, Handle<Object> owner, std::string name = {});

    void Stop(RoutineId id);
    void StopAllOwnedBy(ObjectId owner, RoutineKind kind);

    // The frame phases: per-frame routines, then due asynchronous continuations.
    void ResumeFrameRoutines();
    void ResumeDueAsync();

    RoutineState StateOf(RoutineId id) const;
    std::size_t RunningCount() const;

private:
    RoutineId StartEntry(std::coroutine_handle<> root, detail::RoutinePromiseBase& promise, RoutineKind kind,
                         Handle<Object> owner, std::string name);
    void ResumePhase(RoutineKind kind);
    void Resume(detail::RoutineEntry& entry);
    bool IsDue(const detail::RoutineEntry& entry) const;
    void Retire(detail::RoutineEntry& entry, RoutineState state);

    const Clock& clock_;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    std::deque<std::pair<std::uint64_t, RoutineState>> ended_;  // recent end states, for StateOf
};

}  // namespace platform
