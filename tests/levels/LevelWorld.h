// LevelWorld: the level manager with everything it stands on, over a scratch
// content folder: the null render device, the real catalogue with the
// engine's and the stage components, an in-memory store, the hub, the
// player data and the config manager with a sequence written by the test.
//
//   LevelWorld world;
//   world.WriteStage("A", MinimalStage("A"));
//   world.SetSequence({"stages/A"});
//   world.Start();                      // the managers' Init, in start-up order
//   world.hub.erasingEvents.LoadLevel.Raise();
//   world.RunFrames();
//
// Plain class rather than a fixture, so that a table of cases can make a
// fresh world per case (the catalogue indexes its folder once, at Start).
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/StageComponents.h"
#include "levels/ConfigManager.h"
#include "levels/LevelManager.h"
#include "platform/base/Log.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/EngineContent.h"
#include "platform/graphics/Graphics.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"

namespace rubout::testing {

// A square of red, 100 pixels a side: one world unit.
inline const char* const kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="red"/></svg>)";

class LevelWorld {
public:
    LevelWorld() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("rubout-levels-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
        Write("prefabs/Anchor.json", R"({"name": "Anchor"})");
        catalogue = std::make_unique<platform::ContentCatalogue>(std::vector{root_}, registry, shared);
        platform::RegisterEngineContent(registry, *catalogue);
        RegisterStageComponents(registry, application);

        data.eventManager = &hub;
        data.settings = &store;
        data.numOfLevels = [this] { return config.levelSequence ? int(config.levelSequence->levels.size()) : 0; };
        config.serializedLevelSequence = &sequence;
        levels.eventManager = &hub;
        levels.dataManager = &data;
        levels.configManager = &config;
        levels.catalogue = catalogue.get();
        levels.scenes = &runtime.Scenes();
        levels.routines = &runtime.Routines();
    }
    ~LevelWorld() {
        platform::Log::CloseFile();
        std::filesystem::remove_all(root_);
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    void Write(const std::string& path, const std::string& text) {
        const auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void WriteStage(const std::string& name, const nlohmann::json& stage) {
        Write("stages/" + name + ".json", stage.dump());
    }
    void SetSequence(const std::vector<std::string>& addresses) {
        sequence = LevelSequence::FromJson(nlohmann::json{{"levels", addresses}}, "test");
    }

    // Indexes the folder, then what AppManager does for these managers.
    void Start() {
        catalogue->Initialize();
        hub.Init();
        data.Init();
        config.Init();
        levels.Init();
        hub.erasingEvents.OnLevelLoaded.Attach(this, "count", [this] { ++levelsLoaded; });
    }

    void RunFrame() {
        catalogue->FinishBackgroundWork();
        catalogue->Pump();
        runtime.GetClock().BeginFrame(0);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    // Enough for a load to be read, completed, resumed and a destroy flushed.
    void RunFrames(int frames = 4) {
        for (int i = 0; i < frames; ++i) RunFrame();
    }

    // The names of the roots of the active scene: the stages on screen.
    std::vector<std::string> Stages() {
        std::vector<std::string> names;
        platform::Scene& scene = runtime.Scenes().ActiveScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) names.push_back(scene.Root(i).Name());
        return names;
    }

    std::size_t LiveTextures() const { return device.GetLiveCounts().textures; }

    // What the log says from now on.
    void CaptureLog() { platform::Log::OpenFile(root_ / "log.txt"); }
    std::string LogText() const {
        std::ifstream in(root_ / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Scene objects hold textures of the device and assets of the catalogue,
    // so the device and the catalogue outlive the runtime.
    platform::NullRenderDevice device{{64, 64}};
    platform::Graphics graphics{device, RUBOUT_SOURCE_DIR "/content/shaders"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    platform::Application application;
    std::unique_ptr<platform::ContentCatalogue> catalogue;
    platform::Runtime runtime{true};
    platform::StoredSettings store;
    EventManager hub;
    DataManager data;
    LevelSequence sequence;
    ConfigManager config;
    LevelManager levels;
    int levelsLoaded = 0;

private:
    std::filesystem::path root_;
};

}  // namespace rubout::testing
