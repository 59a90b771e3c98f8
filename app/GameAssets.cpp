#include "GameAssets.h"

#include <fmt/format.h>

#include "core/CoreComponents.h"
#include "core/ScreenBand.h"
#include "core/StageComponents.h"
#include "decorations/DecorationComponents.h"
#include "erasing/ErasingComponents.h"
#include "erasing/ErasingUi.h"
#include "erasing/MaskArt.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/TextSystem.h"
#include "platform/ui_content/InterfaceArt.h"
#include "services/OrvexApp.h"
#include "services/ServicesComponents.h"
#include "ui/DebugComponents.h"
#include "ui/GameUiComponents.h"

namespace rubout {
namespace {

constexpr const char* SequenceFile = "levels/sequence.json";
constexpr const char* RateUsPopUpAddress = "prefabs/RateUsPopUp";
// The build setting that names the game the cross-promotion advertises.
constexpr const char* PromotionFile = "config/promotion.json";
// The object of the erasing screen's next button, which the autoplayer taps.
constexpr const char* NextButtonObject = "NextButton";
// The object of a pop-up's close button (the rate-us pop-up), which the
// autoplayer taps when a pop-up stands between it and the next button.
constexpr const char* CloseButtonObject = "CloseButton";

std::unique_ptr<LevelSequence> ReadSequence(const std::filesystem::path& file) {
    const platform::JsonParse parsed = platform::ReadJsonFile(file);
    if (!parsed.Ok()) throw std::runtime_error(fmt::format("level sequence {} {}", file.string(), parsed.error));
    return std::make_unique<LevelSequence>(LevelSequence::FromJson(parsed.document, SequenceFile));
}

// A broken or missing setting costs only the play button's address.
PromotedGame ReadPromotedGame(const std::filesystem::path& file) {
    const platform::JsonParse parsed = platform::ReadJsonFile(file);
    const PromotedGame game = parsed.Ok() ? PromotedGame::FromJson(parsed.document) : PromotedGame{{}, parsed.error};
    if (!game.problem.empty())
        platform::Log::Error("{}: {}; the cross-promotion's play button opens nothing", PromotionFile, game.problem);
    return game;
}

}  // namespace

void GameAssets::RegisterContent(platform::ComponentRegistry& registry, platform::SharedAssets& shared,
                                 platform::Application& application, platform::ContentCatalogue& catalogue,
                                 bool debug) {
    RegisterCoreComponents(registry);
    RegisterStageComponents(registry, application);
    RegisterErasingComponents(registry);
    MaskArt::Register(catalogue);
    RegisterErasingHudComponents(registry);
    RegisterGameUiComponents(registry);
    RegisterDebugComponents(registry, debug);
    RegisterServicesComponents(registry);
    RegisterDecorationComponents(registry);
    shared.Register<AppManager>("AppManager", appManager_);
    shared.Register<EventManager>("EventManager", eventManager_);
    shared.Register<DataManager>("DataManager", dataManager_);
    shared.Register<OrvexController>("OrvexController", orvexController_);
    shared.Register<platform::ConsentSource>("Consent", sdk_);
    shared.Register<ConfigManager>("ConfigManager", configManager_);
    shared.Register<SoundConfig>("SoundConfig", soundConfig_);
    shared.Register<platform::SdkInitialization>("OrvexSdk", sdk_);
    shared.Register<platform::ContentCatalogue>("ContentCatalogue", catalogue);
    shared.Register<UiManager>("UiManager", uiManager_);
    shared.Register<PromotedGame>("PromotedGame", promotedGame_);
    shared.Register<platform::Application>("Application", application);
    shared.Register<platform::BannerSource>("Banner", sdk_);
}

void GameAssets::Wire(platform::Engine& engine) {
    RegisterContent(engine.GetRegistry(), engine.GetSharedAssets(), engine.GetApplication(), engine.GetContent(),
                    engine.Options().debug);
    // Art is rasterised no larger than the screen draws it, and follows resizes.
    platform::ContentCatalogue& content = engine.GetContent();
    content.SetArtScaleRule([](int width, int) { return ScreenBand::ArtScale(width); });
    content.SetArtScale(ScreenBand::ArtScale(engine.GetGraphics().FrameSize().width));
    // Interface art that is off screen (pop-ups, a menu at rest, the loading
    // screen once gone) holds no device memory; debug-only objects never show
    // without --debug, so their art is never decoded.
    std::set<std::string> neverShown;
    if (!engine.Options().debug) neverShown.insert(DebugOnlyTypeName);
    content.SetArtKeeping([neverShown](const nlohmann::json& document, platform::ArtKeepings& keepings) {
        platform::KeepInterfaceArt(document, neverShown, keepings);
    });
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
    configManager_.dataManager = &dataManager_;
    configManager_.application = &engine.GetApplication();
    // One small file; the fonts it names are opened only when a label draws.
    styles_.Load(engine.ContentRoot(), engine.GetText().Fonts());
    dataManager_.defaultLcalizationStyleConfig = styles_.Default();
    for (int slot = 0; slot < LanguageSlotCount; ++slot)
        configManager_.localizationStyleConfig[static_cast<std::size_t>(slot)] = styles_.ForSlot(slot);
    levelManager_.eventManager = &eventManager_;
    levelManager_.dataManager = &dataManager_;
    levelManager_.configManager = &configManager_;
    levelManager_.catalogue = &engine.GetContent();
    levelManager_.scenes = &engine.GetRuntime().Scenes();
    levelManager_.routines = &engine.GetRuntime().Routines();
    uiManager_.dataManager = &dataManager_;
    uiManager_.eventManager = &eventManager_;
    uiManager_.configManager = &configManager_;
    promotedGame_ = ReadPromotedGame(engine.ContentRoot() / PromotionFile);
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
    rateUsManager_.m_events = &eventManager_;
    rateUsManager_.m_data = &dataManager_;
    rateUsManager_.m_orvexController = &orvexController_;
    appManager_.levelManager = &levelManager_;
    appManager_.uiManager = &uiManager_;
    appManager_.soundManager = &soundManager_;
    appManager_.vibrationManager = &vibrationManager_;
    appManager_.connectionManager = &connectionManager_;
    appManager_.rateUsManager = &rateUsManager_;
    appManager_.orvexController = &orvexController_;
    appManager_.analyticsManager = &analyticsManager_;

    if (engine.Options().autoplay) {
        autoplayer_ = std::make_unique<autoplay::Autoplayer>(dataManager_, eventManager_,
                                                              engine.Options().levels.value_or(0),
                                                              [&engine] { engine.Quit(); }, NextButtonObject,
                                                              CloseButtonObject);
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
}

void GameAssets::OpenLoadingScreen(platform::Engine& engine) {
    engine.OpenFirstScene(FirstScene);
    if (engine.Options().fixedStep) sdk_.FinishStartUp();
    engine.GetRuntime().Routines().Start(PrefetchFirstStage(engine), {}, "first stage prefetch");
    engine.GetRuntime().Routines().Start(LoadRateUsTemplate(engine), {}, "rate-us template");
}

// The first stage's art decodes while the loading screen shows, beside the
// Game scene's. Started in frame 0, after that frame's wait for the workers,
// so the loading screen's first frame never waits for it.
platform::AsyncRoutine GameAssets::PrefetchFirstStage(platform::Engine& engine) {
    const platform::Clock& clock = engine.GetRuntime().GetClock();
    co_await platform::WaitUntil{[&clock] { return clock.FrameCount() > 0; }};
    levelManager_.PrefetchFirstStage();
}

// Wanted only when level 2 ends, so it loads once the first stage is in
// play; without it the player is never asked (the manager says so).
platform::AsyncRoutine GameAssets::LoadRateUsTemplate(platform::Engine& engine) {
    // After the first stage is in play, so its load never queues behind this one.
    co_await platform::WaitUntil{[this] { return dataManager_.GameSegment; }};
    platform::ContentCatalogue& content = engine.GetContent();
    platform::LoadHandle popUp = content.LoadAsync(RateUsPopUpAddress);
    co_await popUp;
    if (!popUp.Succeeded()) platform::Log::Error("the template {} could not be loaded", RateUsPopUpAddress);
    rateUsManager_.rateUsPrefab = popUp.AssetPtr();
}

}  // namespace rubout
