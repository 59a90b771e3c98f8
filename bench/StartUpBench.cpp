// Start-up to the first presented frame, headless on the real GL renderer:
// the engine's bare first frame (no scene) against the game's, which shows
// the loading screen. The loading screen should cost little more than the
// bare frame: nothing heavy is read before it is presented.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "GameAssets.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace {

void FirstFrame(benchmark::State& state, bool loadingScreen) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    const auto dataDir = std::filesystem::temp_directory_path() / "rubout-bench-first-frame";
    const auto options =
        platform::CommandLine::Parse(std::vector<std::string>{"--headless", "--data-dir", dataDir.string()});
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        auto assets = std::make_unique<rubout::GameAssets>();
        auto engine = std::make_unique<platform::Engine>(options, RUBOUT_CONTENT_DIR);
        if (loadingScreen) {
            assets->Wire(*engine);
            assets->OpenLoadingScreen(*engine);
        }
        engine->RunFrame();
        state.PauseTiming();
        engine.reset();
        assets.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dataDir);
    platform::Log::SetLevel(platform::LogLevel::Info);
}

void BareEngineFirstFrame(benchmark::State& state) { FirstFrame(state, false); }
void LoadingScreenFirstFrame(benchmark::State& state) { FirstFrame(state, true); }
BENCHMARK(BareEngineFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(LoadingScreenFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
