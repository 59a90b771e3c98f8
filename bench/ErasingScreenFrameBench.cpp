// A whole headless frame of the erasing screen while a finger rubs the first
// stage: the real game as the binary wires it, on the real GL renderer
// (Mesa's software rasteriser here), at the default 540x960.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "GameAssets.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace {

// A finger that goes down on the cloud and circles over it without lifting.
class CirclingFinger : public platform::InputSource {
public:
    std::vector<platform::PointerEvent> NextEvents() override {
        const float angle = 0.1f * static_cast<float>(frame_);
        const platform::Vec2 at{270 + 120 * std::cos(angle), 560 + 60 * std::sin(angle)};
        const auto kind = frame_++ == 0 ? platform::PointerEvent::Kind::Down : platform::PointerEvent::Kind::Move;
        return {{kind, at}};
    }

private:
    long frame_ = 0;
};

void ErasingScreenFrame(benchmark::State& state) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    const auto dataDir = std::filesystem::temp_directory_path() / "rubout-bench-frame";
    std::filesystem::remove_all(dataDir);
    const auto options = platform::CommandLine::Parse(
        std::vector<std::string>{"--headless", "--fixed-step", "--data-dir", dataDir.string()});
    {
        rubout::GameAssets assets;
        platform::Engine engine(options, RUBOUT_CONTENT_DIR);
        assets.Wire(engine);
        assets.OpenLoadingScreen(engine);
        for (int i = 0; i < 60; ++i) engine.RunFrame();  // the stage is up and strokes are on
        CirclingFinger finger;
        engine.SetInputSource(&finger);
        for (auto _ : state) engine.RunFrame();
        engine.SetInputSource(nullptr);
    }
    std::filesystem::remove_all(dataDir);
    platform::Log::SetLevel(platform::LogLevel::Info);
}
BENCHMARK(ErasingScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
