#include "platform/runtime/Clock.h"

#include <algorithm>

namespace platform {

void Clock::BeginFrame(double wallSeconds) {
    if (frameCount_ == 0) {
        delta_ = fixedStep_ ? FixedStep : 0.0;
    } else if (fixedStep_) {
        delta_ = FixedStep;
    } else {
        // A stall (a debugger, a slow load) must not turn into one giant step.
        delta_ = std::clamp(wallSeconds - lastWall_, 0.0, 0.25);
    }
    lastWall_ = wallSeconds;
    if (frameCount_ > 0 || fixedStep_) {
        unscaledTime_ += delta_;
        time_ += delta_ * timeScale_;
    }
    ++frameCount_;
}

}  // namespace platform
