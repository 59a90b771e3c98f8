#include "gallery/GalleryRun.h"

#include <fmt/format.h>

#include <optional>

#include "GameAssets.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace rubout::gallery {
namespace {

// Frames from a stage's start to its picture: the cover has faded and the
// task text is up. The player waits a little longer, so nothing is rubbed yet.
constexpr int FramesToStartShot = 40;
constexpr int FramesPlayerWaits = 45;
// Frames from the win to its picture: the reveal is in place, the burst flies.
constexpr int FramesToWinShot = 24;
// Generous: the slowest stage takes a few hundred frames.
constexpr int MaxFramesPerStage = 3000;

// Feeds the engine the autoplayer's events, except while it is held back.
class PacedPlayer : public platform::InputSource {
public:
    explicit PacedPlayer(platform::InputSource& player) : player_(player) {}
    void HoldFor(int frames) { held_ = frames; }
    std::vector<platform::PointerEvent> NextEvents() override {
        if (held_ > 0) {
            --held_;
            return {};
        }
        return player_.NextEvents();
    }

private:
    platform::InputSource& player_;
    int held_ = 0;
};

platform::DecodedImage Grab(platform::Engine& engine, const GalleryOptions& options) {
    platform::RenderDevice& device = engine.GetDevice();
    std::vector<std::uint8_t> pixels = device.ReadPixels(device.GetFrameTarget(), {0, 0, options.width, options.height});
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // as the screen shows it
    return {options.width, options.height, std::move(pixels)};
}

}  // namespace

std::vector<StageFrames> RenderSequence(const GalleryOptions& options) {
    platform::CommandLine line;
    line.headless = true;
    line.fixedStep = true;
    line.autoplay = true;
    line.levels = options.levels;
    line.language = options.language;
    line.width = options.width;
    line.height = options.height;
    line.dataDir = options.dataDir;

    GameAssets assets;  // outlives the engine's scene objects
    platform::Engine engine(line, options.content);
    assets.Wire(engine);
    PacedPlayer player(*assets.GetAutoplayer());
    engine.SetInputSource(&player);
    assets.OpenLoadingScreen(engine);

    // Frame numbers at which to keep a picture, set by the stage's events.
    std::optional<std::uint64_t> startShotAt, winShotAt;
    const auto now = [&engine] { return engine.GetRuntime().GetClock().FrameCount(); };
    EventManager& events = assets.GetEventManager();
    events.OnGameLoaded.Attach(&player, "GalleryWatch", [&] {
        events.erasingEvents.OnLevelStarted.Attach(&player, "GalleryStart", [&] {
            startShotAt = now() + FramesToStartShot;
            player.HoldFor(FramesPlayerWaits);
        });
        events.erasingEvents.OnLevelWon.Attach(&player, "GalleryWin", [&] { winShotAt = now() + FramesToWinShot; });
    });

    std::vector<StageFrames> stages;
    const auto done = [&] { return static_cast<int>(stages.size()) == options.levels && !stages.back().won.rgba.empty(); };
    std::uint64_t stageBegan = 0;
    while (!done()) {
        engine.RunFrame();
        const std::uint64_t frame = now();
        if (startShotAt && frame >= *startShotAt) {
            stages.push_back({Grab(engine, options), {}});
            startShotAt.reset();
            stageBegan = frame;
        }
        if (winShotAt && frame >= *winShotAt) {
            if (stages.empty()) throw std::runtime_error("a win came before any stage started");
            stages.back().won = Grab(engine, options);
            winShotAt.reset();
        }
        if (frame - stageBegan > MaxFramesPerStage)
            throw std::runtime_error(fmt::format("{}: stage {} was not won within {} frames", options.language,
                                                 stages.size(), MaxFramesPerStage));
    }
    return stages;
}

}  // namespace rubout::gallery
