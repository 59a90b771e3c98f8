// Runtime: the clock, the pointer, the scenes and the routine scheduler of one run.
//
// The engine owns one Runtime; components reach it through Runtime::Get().
// Tests make their own, one at a time.
#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Pointer.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneManager.h"

namespace platform {

class Runtime {
public:
    explicit Runtime(bool fixedStep = false);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this run; throws when none exists.
    static Runtime& Get();
    static bool Exists();

    Clock& GetClock() { return clock_; }
    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    Pointer& GetPointer() { return pointer_; }

    // The logic half of a frame: starts, updates, routines, async work.
    void RunLogicPhases();
    // The closing half, after rendering: after-frame callbacks, destroys.
    void RunClosingPhases();

private:
    // Members go in reverse order: the scenes first (their components may
    // still stop routines and read the runtime), the current pointer last.
    struct CurrentGuard {
        explicit CurrentGuard(Runtime* runtime);
        ~CurrentGuard();
    };
    CurrentGuard guard_;
    Clock clock_;
    Pointer pointer_;
    RoutineScheduler routines_;
    SceneManager scenes_;
};

}  // namespace platform
