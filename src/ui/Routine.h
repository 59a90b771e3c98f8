// Routine: at most one per-frame routine at a time for the component that
// owns it, restartable, reporting its end.
//
// Start stops the running sequence, if any, and starts the new one on the
// owner; its first step runs inside the call. When a sequence runs to its
// end, OnEnd is called (Active is still true while it runs) and the routine
// goes idle. A sequence that is stopped, by Stop or by a new Start, never
// resumes and never calls OnEnd. Like every per-frame routine it also stops
// when the owner's object is deactivated or destroyed.
//
//   Routine ping{*this};
//   ping.OnEnd = [this] { ... };
//   ping.Start(Probe(address));
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/runtime/Component.h"

namespace rubout {

class Routine {
public:
    explicit Routine(platform::Component& owner);
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    std::function<void()> OnEnd;

    bool Active() const { return routine_.has_value(); }
    void Start(platform::FrameRoutine sequence);
    void Stop();

private:
    platform::FrameRoutine Wrap(platform::FrameRoutine sequence, std::uint64_t run);
    // The wrapper of RUN is ending by itself: idle, unless a newer run began.
    void EndRun(std::uint64_t run);

    // Held from the first step on, so the id may still be unknown (0) while
    // a sequence that ends at once runs inside Start.
    std::optional<platform::RoutineId> routine_;
    platform::Handle<platform::Component> owner_;
    // Tells a wrapper whether it is still the current run of this Routine.
    std::uint64_t runs_ = 0;
};

}  // namespace rubout
