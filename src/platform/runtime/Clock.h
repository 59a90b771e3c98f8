// Clock: running, frame and unscaled time from one source.
//
// The engine advances it once per frame. In fixed-step mode every frame is
// exactly 1/60 s long whatever the wall clock says, so headless runs are
// deterministic and fast; real-time waits read the unscaled time and so
// follow the fixed step too.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    static constexpr double FixedStep = 1.0 / 60.0;

    explicit Clock(bool fixedStep = false) : fixedStep_(fixedStep) {}

    // Starts a new frame; WALL_SECONDS is the real time since start-up,
    // ignored in fixed-step mode.
    void BeginFrame(double wallSeconds);

    bool IsFixedStep() const { return fixedStep_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    float Time() const { return static_cast<float>(time_); }
    float DeltaTime() const { return static_cast<float>(delta_ * timeScale_); }
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    float UnscaledDeltaTime() const { return static_cast<float>(delta_); }
    double UnscaledTimePrecise() const { return unscaledTime_; }
    float TimeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    bool fixedStep_;
    std::uint64_t frameCount_ = 0;
    double lastWall_ = 0;
    double delta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
};

}  // namespace platform
