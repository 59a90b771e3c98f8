#include "GameAssets.h"

#include <fstream>

#include "core/CoreComponents.h"
#include "core/StageComponents.h"
#include "decorations/DecorationComponents.h"
#include "erasing/ErasingComponents.h"
#include "erasing/ErasingUi.h"
#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"
#include "platform/text/TextSystem.h"
#include "services/OrvexApp.h"
#include "services/ServicesComponents.h"
#include "ui/DebugComponents.h"
#include "ui/GameUiComponents.h"

namespace rubout {
namespace {

constexpr const char* SequenceFile = "levels/sequence.json";
constexpr const char* ErasingModuleAddress = "prefabs/ErasingModule";
constexpr const char* EventSystemAddress = "prefabs/EventSystem";
constexpr const char* SoundConfigAddress = "prefabs/SoundConfig";
constexpr const char* FirstScene = "Game";
// The object of the erasing screen's next button, which the autoplayer taps.
constexpr const char* NextButtonObject = "NextButton";

std::unique_ptr<LevelSequence> ReadSequence(std::filesystem::path file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::make_unique<LevelSequence>(LevelSequence::FromJson(nlohmann::json::parse(in), SequenceFile));
}

std::shared_ptr<const platform::PrefabAsset> TemplateOf(const platform::LoadHandle& load, const char* address) {
    if (!load.Succeeded()) platform::Log::Error("the template {} could not be loaded", address);
    return load.AssetPtr();
}

// The record the template's root carries; the defaults (no clips: silence)
// when the template is missing or carries none.
SoundConfig SoundConfigOf(const platform::LoadHandle& load) {
    const auto prefab = TemplateOf(load, SoundConfigAddress);
    if (!prefab) return {};
    auto roots = platform::InstantiateDetached(*prefab);
    const SoundConfigAsset* asset = roots.empty() ? nullptr : roots.front()->GetComponent<SoundConfigAsset>();
    if (!asset) {
        platform::Log::Error("{} carries no SoundConfig on its root", SoundConfigAddress);
        return {};
    }
    return asset->config;
}

}  // namespace

void GameAssets::Wire(platform::Engine& engine) {
    RegisterCoreComponents(engine.GetRegistry());
    RegisterStageComponents(engine.GetRegistry(), engine.GetApplication());
    RegisterErasingComponents(engine.GetRegistry());
    RegisterErasingHudComponents(engine.GetRegistry());
    RegisterGameUiComponents(engine.GetRegistry());
    RegisterDebugComponents(engine.GetRegistry(), engine.Options().debug);
    RegisterServicesComponents(engine.GetRegistry());
    RegisterDecorationComponents(engine.GetRegistry());
    engine.GetSharedAssets().Register<AppManager>("AppManager", appManager_);
    engine.GetSharedAssets().Register<EventManager>("EventManager", eventManager_);
    engine.GetSharedAssets().Register<DataManager>("DataManager", dataManager_);
    engine.GetSharedAssets().Register<OrvexController>("OrvexController", orvexController_);
    engine.GetSharedAssets().Register<platform::ConsentSource>("Consent", sdk_);
    // The device language's texts, a small table read once before the first frame.
    localizedTexts_ = std::make_unique<platform::LocalizedTexts>(
        platform::LocalizedTexts::Load(engine.ContentRoot(), engine.GetApplication().SystemLanguage()));
    engine.GetSharedAssets().Register<platform::LocalizedTextSource>("LocalizedTexts", *localizedTexts_);

    dataManager_.eventManager = &eventManager_;
    dataManager_.settings = &engine.GetSettings();
    dataManager_.numOfLevels = [this] {
        const LevelSequence* sequence = configManager_.levelSequence;
        return sequence ? static_cast<int>(sequence->levels.size()) : 0;
    };
    configManager_.remoteConfig = &sdk_;
    levelManager_.eventManager = &eventManager_;
    levelManager_.dataManager = &dataManager_;
    levelManager_.configManager = &configManager_;
    levelManager_.catalogue = &engine.GetContent();
    levelManager_.scenes = &engine.GetRuntime().Scenes();
    levelManager_.routines = &engine.GetRuntime().Routines();
    appManager_.application = &engine.GetApplication();
    appManager_.eventManager = &eventManager_;
    appManager_.dataManager = &dataManager_;
    appManager_.configManager = &configManager_;
    connectionManager_.m_events = &eventManager_;
    connectionManager_.application = &engine.GetApplication();
    orvexController_.m_eventManager = &eventManager_;
    orvexController_.dataManager = &dataManager_;
    orvexController_.rewarded = &sdk_;
    orvexController_.ratePrompt = &sdk_;
    soundManager_.eventManager = &eventManager_;
    soundManager_.dataManager = &dataManager_;
    soundManager_.sound = &soundConfig_;
    vibrationManager_.eventManager = &eventManager_;
    vibrationManager_.dataManager = &dataManager_;
    analyticsManager_.m_eventManager = &eventManager_;
    analyticsManager_.m_dataManager = &dataManager_;
    analyticsManager_.analytics = &sdk_;
    appManager_.levelManager = &levelManager_;
    appManager_.soundManager = &soundManager_;
    appManager_.vibrationManager = &vibrationManager_;
    appManager_.connectionManager = &connectionManager_;
    appManager_.orvexController = &orvexController_;
    appManager_.analyticsManager = &analyticsManager_;

    if (engine.Options().autoplay) {
        autoplayer_ = std::make_unique<autoplay::Autoplayer>(dataManager_, eventManager_,
                                                              engine.Options().levels.value_or(0),
                                                              [&engine] { engine.Quit(); }, NextButtonObject);
        engine.SetInputSource(autoplayer_.get());
    }

    // A tiny file, read once before the first frame.
    serializedSequence_ = ReadSequence(engine.ContentRoot() / SequenceFile);
    configManager_.serializedLevelSequence = serializedSequence_.get();

    // The publisher SDK starts before the first scene loads; its settings
    // file also names the host the connectivity check probes.
    const OrvexApp::Launch launch{engine.ContentRoot(), engine.DataDir(), engine.Options().remoteConfig,
                                  engine.GetText().Fonts().Get("Comfortaa-Bold")};
    platform::OrvexSettings orvexSettings = OrvexApp::LoadSettings(launch);
    connectionManager_.pingAddress = orvexSettings.pingAddress;
    OrvexApp::Init(sdk_, launch, std::move(orvexSettings));
    if (engine.Options().fixedStep) sdk_.FinishStartUp();
}

platform::AsyncRoutine GameAssets::Boot(platform::Engine& engine) {
    platform::ContentCatalogue& content = engine.GetContent();
    co_await platform::WaitUntil{[&content] { return content.IsInitialized(); }};
    platform::LoadHandle erasingModule = content.LoadAsync(ErasingModuleAddress);
    platform::LoadHandle eventSystem = content.LoadAsync(EventSystemAddress);
    platform::LoadHandle soundConfig = content.LoadAsync(SoundConfigAddress);
    co_await erasingModule;
    co_await eventSystem;
    co_await soundConfig;
    soundConfig_ = SoundConfigOf(soundConfig);
    // The clips live on in the record; the template has done its work.
    content.Release(soundConfig);
    appManager_.erasingModuleTemplate = TemplateOf(erasingModule, ErasingModuleAddress);
    appManager_.eventSystem = TemplateOf(eventSystem, EventSystemAddress);

    co_await platform::WaitUntil{[this] { return sdk_.IsInitialized(); }};
    engine.GetRuntime().Scenes().LoadSceneAsync(FirstScene);
}

}  // namespace rubout
