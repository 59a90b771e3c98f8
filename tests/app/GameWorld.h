// GameWorld: one headless run of the whole game, wired as the binary wires
// it (GameAssets), in the test's process, from a fresh data folder. A test
// drives it frame by frame and looks at the live scenes between frames.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameAssets.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Runtime.h"

namespace rubout::testing {

struct GameOptions {
    platform::PixelSize size{540, 960};
    std::string language = "en";
    bool autoplay = false;
};

class GameWorld {
public:
    explicit GameWorld(const GameOptions& options) : dataDir_(FreshDataDir()) {
        platform::Log::SetLevel(platform::LogLevel::Warning);
        platform::CommandLine line;
        line.headless = true;
        line.fixedStep = true;
        line.autoplay = options.autoplay;
        line.language = options.language;
        line.width = options.size.width;
        line.height = options.size.height;
        line.dataDir = dataDir_;
        engine_ = std::make_unique<platform::Engine>(line, RUBOUT_CONTENT_DIR);
        assets_.Wire(*engine_);
        assets_.OpenLoadingScreen(*engine_);
    }
    ~GameWorld() {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    platform::Engine& Engine() { return *engine_; }
    GameAssets& Assets() { return assets_; }
    EventManager& Events() { return assets_.GetEventManager(); }
    DataManager& Data() { return assets_.GetDataManager(); }
    void Frame() { engine_->RunFrame(); }

    // The first component of type T in the loaded scenes.
    template <class T>
    static T* Find() {
        platform::SceneManager& scenes = platform::Runtime::Get().Scenes();
        for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                if (T* found = scene->Root(i).GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    static platform::SceneObject* FindNamed(std::string_view path) {
        platform::SceneManager& scenes = platform::Runtime::Get().Scenes();
        for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                if (platform::SceneObject* found = scene->Root(i).Find(path)) return found;
        return nullptr;
    }

    // How many stages the shipped sequence holds: the tests walk all of them.
    static int SequenceLength() {
        std::ifstream in(std::filesystem::path(RUBOUT_CONTENT_DIR) / "levels" / "sequence.json");
        return static_cast<int>(nlohmann::json::parse(in).at("levels").size());
    }

private:
    static std::filesystem::path FreshDataDir() {
        static int counter = 0;
        auto dir = std::filesystem::temp_directory_path() /
                   ("rubout-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dataDir_;
    GameAssets assets_;  // outlives the engine's scene objects
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace rubout::testing
