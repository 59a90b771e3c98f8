// Resuming a thousand per-frame routines: the fades and slides of a busy screen.
#include <benchmark/benchmark.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace {

// Measures the cost of resuming coroutines: a thousand components under one root each run an
// endless routine, and each timed pass begins a clock frame and then resumes them.
struct Fader : platform::Component {
    float alpha = 0;
    platform::FrameRoutine Fade() {
        // Never finishes, so the number of waiting routines does not shrink as iterations add up.
        for (;;) {
            alpha += 0.01f;
            co_await platform::NextFrame{};
        }
    }
};

void ResumeThousandFrameRoutines(benchmark::State& state) {
    platform::Runtime runtime(true);
    auto& root = runtime.Scenes().ActiveScene().CreateRoot("faders");
    for (int i = 0; i < 1000; ++i) {
        auto& fader = root.CreateChild("fader").AddComponent<Fader>();
        fader.StartRoutine(fader.Fade());
    }
    // Creating the objects and starting their routines happens above, outside the measured time.
    for (auto _ : state) {
        runtime.GetClock().BeginFrame(0);
        runtime.Routines().ResumeFrameRoutines();
    }
}
BENCHMARK(ResumeThousandFrameRoutines);

}  // namespace
