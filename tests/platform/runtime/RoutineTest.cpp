/*
 * Runs coroutines on a Runtime and follows them through a trace string that their steps append to.
 * Frame routines advance step by step with the frames and end when their object is deactivated;
 * async routines wait for time, a condition or another routine, and end when their owner is
 * destroyed. Starting a routine runs it up to its first suspension at once, and Frame() then moves
 * the clock and resumes whatever is due. Failures are logged and recorded as the routine's state
 * unless an awaiting routine catches them.
 */
#include "platform/runtime/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
namespace {

struct Host : Component {
    std::string trace;

    // The loop suspends after each number, so "done" needs one more resume than there are numbers.
    FrameRoutine CountFrames(int steps) {
        for (int i = 0; i < steps; ++i) {
            trace += std::to_string(i);
            co_await NextFrame{};
        }
        trace += "done";
    }
    AsyncRoutine WaitThenMark(float seconds) {
        trace += "wait;";
        co_await WaitSeconds{seconds};
        trace += "resumed;";
    }
    AsyncRoutine Nested() {
        trace += "outer;";
        co_await WaitThenMark(0.5f);
        trace += "outer done;";
    }
    AsyncRoutine FailsAtOnce() {
        throw std::runtime_error("first step failed");
        // Not reached, but its presence makes this function a coroutine. The exception then arises
        // inside the routine's body and not as an ordinary throw from the call.
        co_return;
    }
    AsyncRoutine FailsLater() {
        co_await WaitSeconds{0.1f};
        throw std::runtime_error("later step failed");
    }
    // The handler surrounds the co_await because the nested failure is rethrown at that point,
    // after the wait has passed.
    AsyncRoutine CatchesNestedFailure() {
        try {
            co_await FailsLater();
        } catch (const std::runtime_error& e) {
            trace += std::string("caught:") + e.what();
        }
    }
};

class Routines : public ::testing::Test {
protected:
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime.GetClock().BeginFrame(0);
            runtime.RunLogicPhases();
            runtime.RunClosingPhases();
        }
    }
    // Declaration order matters: object is initialised from runtime, and host from object.
    Runtime runtime{true};
    SceneObject& object = runtime.Scenes().ActiveScene().CreateRoot("host");
    Host& host = object.AddComponent<Host>();
};

TEST_F(Routines, AFrameRoutineRunsItsFirstStepAtOnceThenOneStepPerFrame) {
    // The trace grows from "0" on start to "01", "012" and "012done" over three frames.
    const RoutineId id = host.StartRoutine(host.CountFrames(3));
    EXPECT_EQ(host.trace, "0");
    Frame();
    EXPECT_EQ(host.trace, "01");
    Frame(2);
    EXPECT_EQ(host.trace, "012done");
    EXPECT_EQ(runtime.Routines().StateOf(id), RoutineState::Finished);
}

TEST_F(Routines, AFrameRoutineStopsWhenItsObjectIsDeactivatedOrOnRequest) {
    const RoutineId first = host.StartRoutine(host.CountFrames(10));
    // Switching off and straight on again, with no frame between, is still enough to end the
    // routine for good.
    object.SetActive(false);
    object.SetActive(true);
    Frame(3);
    EXPECT_EQ(host.trace, "0");
    EXPECT_EQ(runtime.Routines().StateOf(first), RoutineState::Stopped);

    host.trace.clear();
    const RoutineId second = host.StartRoutine(host.CountFrames(10));
    Frame();
    host.StopRoutine(second);
    Frame(3);
    EXPECT_EQ(host.trace, "01");
}

TEST_F(Routines, ARealTimeWaitFollowsTheFixedStep) {
    host.StartAsync(host.WaitThenMark(1.5f));
    // A frame advances 1/60 s, so 1.5 s takes 90 frames: the 89th must not resume the routine and
    // the 90th must.
    Frame(89);
    EXPECT_EQ(host.trace, "wait;");
    Frame();
    EXPECT_EQ(host.trace, "wait;resumed;");
}

TEST_F(Routines, AnAsyncRoutineSurvivesDeactivationButIsDroppedWhenItsOwnerIsDestroyed) {
    host.StartAsync(host.WaitThenMark(0.1f));
    // The wait lasts 6 frames, which all pass while the object is inactive.
    object.SetActive(false);
    Frame(10);
    EXPECT_EQ(host.trace, "wait;resumed;");

    SceneObject& other = runtime.Scenes().ActiveScene().CreateRoot("other");
    Host& doomed = other.AddComponent<Host>();
    bool resumed = false;
    // Captures nothing on purpose: parameters are stored in the coroutine frame, while captures
    // would stay in the lambda object. The references are stored as references, so flag has to
    // outlive the routine.
    auto watch = [](Host& h, bool& flag) -> AsyncRoutine {
        co_await WaitSeconds{0.1f};
        flag = true;
        h.trace += "never";
    };
    // The handle ties the routine to doomed. Its owner goes in the first of the ten frames, before
    // the wait is over, and so h is not touched after its destruction.
    const RoutineId id = runtime.Routines().Start(watch(doomed, resumed), Handle<Object>(&doomed));
    runtime.Scenes().Destroy(other);
    Frame(10);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(runtime.Routines().StateOf(id), RoutineState::Stopped);
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItAsANestedStep) {
    host.StartAsync(host.Nested());
    EXPECT_EQ(host.trace, "outer;wait;");
    // 0.5 s is 30 frames. The inner routine finishes and the outer one continues in that same
    // frame.
    Frame(30);
    EXPECT_EQ(host.trace, "outer;wait;resumed;outer done;");
}

TEST_F(Routines, FailuresEndOnlyTheRoutineAndAreLogged) {
    const auto errors = Log::ErrorCount();
    RoutineId atOnce;
    // The body throws during the start itself, yet the caller gets an id whose state can be
    // queried.
    EXPECT_NO_THROW(atOnce = host.StartAsync(host.FailsAtOnce()));
    EXPECT_EQ(runtime.Routines().StateOf(atOnce), RoutineState::Failed);
    const RoutineId later = host.StartAsync(host.FailsLater());
    Frame(10);
    EXPECT_EQ(runtime.Routines().StateOf(later), RoutineState::Failed);
    // One error for each of the two routines, counted from the value read at the beginning.
    EXPECT_EQ(Log::ErrorCount(), errors + 2);
}

TEST_F(Routines, ANestedFailureReachesTheAwaitingRoutine) {
    host.StartAsync(host.CatchesNestedFailure());
    Frame(10);
    EXPECT_EQ(host.trace, "caught:later step failed");
}

TEST_F(Routines, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
    bool ready = false;
    std::string trace;
    auto wait = [](bool& flag, std::string& out) -> AsyncRoutine {
        co_await WaitUntil{[&flag] { return flag; }};
        out += "ready";
    };
    // Started without an owner, so no component's lifetime limits it; both referenced locals
    // outlive the wait.
    runtime.Routines().Start(wait(ready, trace), {});
    Frame(3);
    EXPECT_EQ(trace, "");
    // Changing the flag resumes nothing by itself; the condition is evaluated again in the next
    // frame.
    ready = true;
    Frame();
    EXPECT_EQ(trace, "ready");
}

}  // namespace
}  // namespace platform
