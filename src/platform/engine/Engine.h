// Engine: one run of the game, from the command line to the last frame.
//
// It owns the platform services — the display and render device, the
// runtime (clock, pointer, scenes, routines), stored settings, application
// settings, fonts, audio, haptics and the content catalogue — and runs the frame in
// its fixed order:
//   input -> before-first-frame -> every-frame -> per-frame routines ->
//   due asynchronous continuations -> render (cameras by depth, then the
//   interface canvas) -> after-frame -> deferred destroys -> present.
// Screenshots are taken of the rendered frame before it is presented. The
// first presented frame is logged with the time since the process started
// and the scene it showed, so start-up can be compared across builds.
//
// It locks the data folder before anything else (DataFolderLock): a second
// instance on the same folder fails with DataFolderInUse, having touched
// nothing there.
//
// The composition root (app/) creates the Engine, wires the game's shared
// assets and components into it, opens the first scene and calls Run().
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/CommandLine.h"
#include "platform/base/ContentFolders.h"
#include "platform/base/DataFolderLock.h"
#include "platform/base/StoredSettings.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentSceneSource.h"
#include "platform/content/SharedAssets.h"
#include "platform/display/Display.h"
#include "platform/engine/FrameInput.h"
#include "platform/engine/InputSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/Application.h"

namespace platform {

class AudioSystem;
class HapticsSystem;
class CanvasRenderPass;
class Graphics;
class TextSystem;

class Engine {
public:
    // Throws on a fatal start-up failure (no display, no fonts, bad --input).
    Engine(const CommandLine& options, const ContentFolders& content);
    // Content whose font files sit beside their manifest, as tests keep it.
    Engine(const CommandLine& options, const std::filesystem::path& contentRoot)
        : Engine(options, ContentFolders{contentRoot, {}}) {}
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const CommandLine& Options() const { return options_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& ContentRoot() const { return contentRoot_; }
    Runtime& GetRuntime() { return *runtime_; }
    Display& GetDisplay() { return *display_; }
    RenderDevice& GetDevice() { return display_->GetDevice(); }
    Application& GetApplication() { return application_; }
    StoredSettings& GetSettings() { return settings_; }
    TextSystem& GetText() { return *text_; }
    Graphics& GetGraphics() { return *graphics_; }
    // Game modules register their components here before the first load.
    ComponentRegistry& GetRegistry() { return registry_; }
    // The shared configuration assets content refers to by name.
    SharedAssets& GetSharedAssets() { return shared_; }
    ContentCatalogue& GetContent() { return *content_; }

    // SOURCE's events join each frame's input from now on; it must outlive
    // the run. Null removes it.
    void SetInputSource(InputSource* source) { inputSource_ = source; }

    // Loads the scene NAME and makes it the active one before the first
    // frame, so that frame already shows it. Its files are still read and
    // decoded on the content workers while the main thread builds every
    // shader, then it waits, which is why the first scene is a small one
    // (the loading screen). A scene that cannot be loaded is logged, and the
    // run starts on an empty scene.
    void OpenFirstScene(const std::string& name);

    // Runs frames until the window closes, --frames is reached, Quit() or
    // SIGINT/SIGTERM. Returns the process exit status: 1 when a screenshot
    // could not be saved, else 0. In a browser page the browser drives the
    // frames (FrameLoop) and Run never returns.
    int Run();
    void Quit() { quitRequested_ = true; }
    // One frame of the run, in the fixed order above; Run calls it until the
    // end, benchmarks call it to time a frame.
    void RunFrame();

private:
    // Every shader of the run, built before the first frame (from the
    // binaries in DATA_DIR/shader_cache when an earlier run kept them; the
    // log says how many): one that does not build stops the run
    // (std::runtime_error) before anything shows.
    void BuildShadersOnce();
    void FollowFocus();
    void Render();
    void TakeScreenshots(std::uint64_t frame);
    void PaceFrame();

    static constexpr const char* SoundLogFile = "sound_log.txt";
    static constexpr const char* HapticsLogFile = "haptics_log.txt";
    static constexpr const char* ProgramCacheFolder = "shader_cache";

    CommandLine options_;
    std::filesystem::path contentRoot_;
    std::filesystem::path dataDir_;
    // Taken before anything in the folder is read or written.
    DataFolderLock dataFolderLock_;
    StoredSettings settings_;
    Application application_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<TextSystem> text_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<HapticsSystem> haptics_;
    std::unique_ptr<CanvasRenderPass> canvas_;
    // Templates refer to the registry and the shared assets; scene objects to
    // the assets of the catalogue: they outlive the runtime.
    ComponentRegistry registry_;
    SharedAssets shared_;
    std::unique_ptr<ContentCatalogue> content_;
    std::unique_ptr<ContentSceneSource> sceneSource_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<FrameInput> input_;
    InputSource* inputSource_ = nullptr;
    bool quitRequested_ = false;
    bool firstFramePresented_ = false;
    bool shadersBuilt_ = false;
    int failedScreenshots_ = 0;
    double lastFrameWall_ = 0;
};

}  // namespace platform
