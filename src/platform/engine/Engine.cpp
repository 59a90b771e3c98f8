#include "platform/engine/Engine.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/haptics/HapticsSystem.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessStats.h"
#include "platform/content/engine/EngineContent.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/StopSignals.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderPass.h"
#include "platform/ui_content/UiComponents.h"
#include "platform/video/VideoContent.h"
#include "platform/text/TextSystem.h"

namespace platform {
namespace {

std::vector<ScriptedPointerEvent> LoadScript(const CommandLine& options) {
    return options.inputFile ? ScriptedInput::Load(*options.inputFile) : std::vector<ScriptedPointerEvent>{};
}

}  // namespace

Engine::Engine(const CommandLine& options, const ContentFolders& content)
    : options_(options),
      contentRoot_(content.root),
      dataDir_(Application::ResolveDataDir(options)),
      dataFolderLock_(dataDir_) {
    KeepLargeBlocksMapped();
    ShareHeapArenas();
    StopSignals::Install();
    std::error_code error;
    std::filesystem::create_directories(dataDir_, error);
    if (error) Log::Error("cannot create the data folder {}: {}", dataDir_.string(), error.message());
    Log::OpenFile(dataDir_ / "log.txt");
    Log::Info("data folder {}", dataDir_.string());
    Log::Info("content folder {}", contentRoot_.string());

    settings_.Open(dataDir_);
    application_.ApplyLaunchOptions(options_, dataDir_,
                                    Application::WebAddressesFromSettings(contentRoot_ / "config/application.json"));

    const PixelSize renderSize{options_.width, options_.height};
    display_ = Display::Open({options_.headless, renderSize, "Rubout", dataDir_ / ProgramCacheFolder});
    // The haptics probe starts SDL subsystems of its own: it goes before the
    // audio device, whose probe for speakers then runs on its own thread
    // while the shaders build and the first scene loads.
    haptics_ = std::make_unique<HapticsSystem>(options_.headless ? HapticsDevice::None : HapticsDevice::Probe);
    audio_ = std::make_unique<AudioSystem>(options_.headless ? AudioDevice::Silent : AudioDevice::Speakers);
    graphics_ = std::make_unique<Graphics>(display_->GetDevice(), contentRoot_ / "shaders");
    text_ = std::make_unique<TextSystem>(contentRoot_, application_.SystemLanguage(), content.fonts);
    if (options_.headless) {
        // What a headless run heard and felt goes to plain files instead.
        const auto frame = [this]() -> std::uint64_t {
            const std::uint64_t started = runtime_ ? runtime_->GetClock().FrameCount() : 0;
            return started ? started - 1 : 0;
        };
        audio_->RecordTo(std::make_unique<FrameRecorder>(dataDir_ / SoundLogFile, frame));
        haptics_->RecordTo(std::make_unique<FrameRecorder>(dataDir_ / HapticsLogFile, frame));
    }
    Canvas::SetSafeInsets(static_cast<float>(options_.safeTop), static_cast<float>(options_.safeBottom));
    canvas_ = std::make_unique<CanvasRenderPass>(*graphics_, &text_->Rasterizer());

    content_ = std::make_unique<ContentCatalogue>(std::vector{contentRoot_}, registry_, shared_);
    RegisterEngineContent(registry_, *content_);
    RegisterUiComponents(registry_, text_->Fonts());
    RegisterVideoContent(registry_, *content_);
    content_->Initialize();
    sceneSource_ = std::make_unique<ContentSceneSource>(*content_);

    runtime_ = std::make_unique<Runtime>(options_.fixedStep);
    runtime_->Scenes().SetSceneSource(sceneSource_.get());
    input_ = std::make_unique<FrameInput>(renderSize, LoadScript(options_));
}

Engine::~Engine() {
    // The run is over: the sounds its scene objects stop as they go are no
    // part of what a player heard.
    audio_->RecordTo(nullptr);
    haptics_->RecordTo(nullptr);
    // Scene objects may hold textures, voices and fonts: they go first.
    runtime_.reset();
    sceneSource_.reset();
    content_.reset();
    canvas_.reset();
    // The audio system waits for its opening before it goes, and the haptics'
    // subsystems are not shut while that runs.
    audio_.reset();
    haptics_.reset();
    text_.reset();
    graphics_.reset();
    display_.reset();
    Log::CloseFile();
}

void Engine::OpenFirstScene(const std::string& name) {
    const auto load = runtime_->Scenes().LoadSceneAsync(name);
    // The shaders build while the workers read the scene.
    BuildShadersOnce();
    // One wait is enough: the workers index the content before they read the
    // scene, and Pump makes every asset of a finished read.
    content_->FinishBackgroundWork();
    content_->Pump();
    runtime_->Scenes().ProcessSceneLoads();
    if (!load->IsDone()) Log::Error("the first scene '{}' did not load before the first frame", name);
}

int Engine::Run() {
    const auto frame = [this] {
        if (quitRequested_) return false;
        RunFrame();
        const std::uint64_t framesDone = runtime_->GetClock().FrameCount();
        if (options_.frames && framesDone >= static_cast<std::uint64_t>(*options_.frames)) return false;
        if (input_->QuitRequested()) return false;
        if (StopSignals::Requested()) {
            Log::Info("stopping: asked to by a signal");
            return false;
        }
        return true;
    };
    const auto finish = [this] {
        Log::Info("run ended after {} frames", runtime_->GetClock().FrameCount());
        if (failedScreenshots_ > 0) {
            Log::Error("{} screenshot(s) could not be saved", failedScreenshots_);
            return 1;
        }
        return 0;
    };
    return RunFrameLoop(frame, finish);
}

void Engine::BuildShadersOnce() {
    if (shadersBuilt_) return;
    graphics_->BuildEveryShader();
    shadersBuilt_ = true;
    const ShaderBuilds builds = display_->GetDevice().GetShaderBuilds();
    Log::Info("shaders built: {} compiled, {} loaded from {} in {:.1f} ms", builds.compiled, builds.loaded,
              (dataDir_ / ProgramCacheFolder).string(), builds.milliseconds);
}

void Engine::RunFrame() {
    BuildShadersOnce();
    Clock& clock = runtime_->GetClock();
    clock.BeginFrame(SecondsSinceProcessStart());
    const std::uint64_t frame = clock.FrameCount() - 1;

    const std::vector<InputEvent> live = display_->PollEvents();
    input_->SetRenderSize(display_->GetRenderSize());
    std::vector<PointerEvent> events = input_->Collect(frame, live);
    if (inputSource_) {
        const std::vector<PointerEvent> made = inputSource_->NextEvents();
        events.insert(events.end(), made.begin(), made.end());
    }
    runtime_->GetPointer().BeginFrame(events);
    FollowFocus();
    const PixelSize screen = graphics_->FrameSize();
    content_->FollowScreen(screen.width, screen.height);
    if (options_.fixedStep) content_->FinishBackgroundWork();
    content_->Pump();
    runtime_->RunLogicPhases();
    Render();
    runtime_->RunClosingPhases();
    TakeScreenshots(frame);
    display_->Present();
    if (!firstFramePresented_) {
        firstFramePresented_ = true;
        Log::Info("first frame presented {:.1f} ms after process start (scene '{}')", SecondsSinceProcessStart() * 1000.0,
                  runtime_->Scenes().ActiveScene().Name());
    }
    PaceFrame();
}

// Players expect silence when they switch away; the game itself runs on.
void Engine::FollowFocus() {
    if (input_->IsAway() == audio_->IsSuspended()) return;
    if (input_->IsAway())
        audio_->Suspend();
    else
        audio_->Continue();
}

void Engine::Render() {
    // The frame starts black so that a scene without a camera reads as such.
    RenderDevice& device = GetDevice();
    const PixelSize size = device.GetFrameSize();
    device.BeginPass({}, {0, 0, size.width, size.height}, Color::Black());
    graphics_->RenderScenes(runtime_->Scenes(), runtime_->GetClock().DeltaTime());
    canvas_->Render();
}

void Engine::TakeScreenshots(std::uint64_t frame) {
    for (const ScreenshotRequest& request : options_.screenshots) {
        if (static_cast<std::uint64_t>(request.frame) != frame) continue;
        try {
            display_->SaveScreenshot(request.file);
            Log::Info("screenshot of frame {} saved to {}", frame, request.file.string());
        } catch (const std::exception& e) {
            Log::Error("screenshot of frame {} failed: {}", frame, e.what());
            ++failedScreenshots_;
        }
    }
}

void Engine::PaceFrame() {
    // Fixed-step runs are meant to go as fast as the machine allows; in a
    // browser page the browser paces the frames.
    if (options_.fixedStep || FramesPacedByHost()) return;
    const int rate = application_.TargetFrameRate();
    if (rate <= 0) return;
    const double frameSeconds = 1.0 / rate;
    const double next = lastFrameWall_ + frameSeconds;
    const double now = SecondsSinceProcessStart();
    if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    lastFrameWall_ = std::max(next, now - frameSeconds);
}

}  // namespace platform
