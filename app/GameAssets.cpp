#include "GameAssets.h"

#include <fstream>

#include "core/CoreComponents.h"
#include "platform/base/Log.h"

namespace rubout {
namespace {

constexpr const char* SequenceFile = "levels/sequence.json";
constexpr const char* ErasingModuleAddress = "prefabs/ErasingModule";
constexpr const char* EventSystemAddress = "prefabs/EventSystem";
constexpr const char* FirstScene = "Game";

std::unique_ptr<LevelSequence> ReadSequence(std::filesystem::path file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::make_unique<LevelSequence>(LevelSequence::FromJson(nlohmann::json::parse(in), SequenceFile));
}

std::shared_ptr<const platform::PrefabAsset> TemplateOf(const platform::LoadHandle& load, const char* address) {
    if (!load.Succeeded()) platform::Log::Error("the template {} could not be loaded", address);
    return load.AssetPtr();
}

}  // namespace

void GameAssets::Wire(platform::Engine& engine) {
    RegisterCoreComponents(engine.GetRegistry());
    engine.GetSharedAssets().Register<AppManager>("AppManager", appManager_);

    configManager_.remoteConfig = &sdk_;
    appManager_.application = &engine.GetApplication();
    appManager_.eventManager = &eventManager_;
    appManager_.configManager = &configManager_;

    // A tiny file, read once before the first frame.
    serializedSequence_ = ReadSequence(engine.ContentRoot() / SequenceFile);
    configManager_.serializedLevelSequence = serializedSequence_.get();

    // The publisher SDK starts before the first scene loads.
    sdk_.Initialize({engine.DataDir(), engine.Options().remoteConfig});
    if (engine.Options().fixedStep) sdk_.FinishStartUp();
}

platform::AsyncRoutine GameAssets::Boot(platform::Engine& engine) {
    platform::ContentCatalogue& content = engine.GetContent();
    co_await platform::WaitUntil{[&content] { return content.IsInitialized(); }};
    platform::LoadHandle erasingModule = content.LoadAsync(ErasingModuleAddress);
    platform::LoadHandle eventSystem = content.LoadAsync(EventSystemAddress);
    co_await erasingModule;
    co_await eventSystem;
    appManager_.erasingModuleTemplate = TemplateOf(erasingModule, ErasingModuleAddress);
    appManager_.eventSystem = TemplateOf(eventSystem, EventSystemAddress);

    co_await platform::WaitUntil{[this] { return sdk_.IsInitialized(); }};
    engine.GetRuntime().Scenes().LoadSceneAsync(FirstScene);
}

}  // namespace rubout
