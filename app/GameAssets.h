// GameAssets: the game's shared configuration assets, made once and wired
// together the way an editor would wire them.
//
// Content names them ("AppManager"); the engine's registry learns the game's
// components. Declared before the Engine in main() so that every scene
// object, which may point at these assets, is gone before they are.
//
// The run starts in the scene FirstScene, the loading screen: it waits for
// the SDK and opens the scene "Game", whose Loader starts the game.
#pragma once

#include <memory>

#include "autoplay/Autoplayer.h"
#include "core/AppManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "levels/ConfigManager.h"
#include "levels/LevelManager.h"
#include "levels/LevelSequence.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalizedTexts.h"
#include "platform/sdk/OrvexSdk.h"
#include "services/AnalyticsManager.h"
#include "services/ConnectionManager.h"
#include "services/OrvexController.h"
#include "services/SoundConfig.h"
#include "services/SoundManager.h"
#include "services/VibrationManager.h"
#include "ui/LocalizationStyles.h"
#include "ui/PromotedGame.h"
#include "ui/RateUsManager.h"
#include "ui/UiManager.h"

namespace rubout {

class GameAssets {
public:
    static constexpr const char* FirstScene = "Loading";

    // Registers the game's components and names, reads the serialized level
    // sequence (throws when it is broken: there would be nothing to play) and
    // the text styles, and starts the SDK.
    void Wire(platform::Engine& engine);
    // Opens FirstScene before the first frame. Fixed-step runs then wait for
    // the SDK, whose reads went on meanwhile, so that it is initialised on
    // frame 0 every time.
    void OpenLoadingScreen(platform::Engine& engine);
    // The part of Wire that content reading needs: the game's components
    // (the debug panel's only when DEBUG) and the managers content names.
    // The prefab fuzzer reads templates through exactly this registry.
    void RegisterContent(platform::ComponentRegistry& registry, platform::SharedAssets& shared,
                         platform::Application& application, platform::ContentCatalogue& catalogue, bool debug);

    // The built-in player when the run has --autoplay, else null; tools that
    // pace it (the gallery) feed the engine through it.
    autoplay::Autoplayer* GetAutoplayer() const { return autoplayer_.get(); }
    EventManager& GetEventManager() { return eventManager_; }
    DataManager& GetDataManager() { return dataManager_; }

private:
    platform::AsyncRoutine PrefetchFirstStage(platform::Engine& engine);
    platform::AsyncRoutine LoadRateUsTemplate(platform::Engine& engine);

    platform::OrvexSdk sdk_;
    std::unique_ptr<platform::LocalizedTexts> localizedTexts_;
    LocalizationStyles styles_;
    EventManager eventManager_;
    DataManager dataManager_;
    std::unique_ptr<LevelSequence> serializedSequence_;
    ConfigManager configManager_;
    LevelManager levelManager_;
    UiManager uiManager_;
    PromotedGame promotedGame_;
    SoundConfig soundConfig_;
    SoundManager soundManager_;
    VibrationManager vibrationManager_;
    ConnectionManager connectionManager_;
    OrvexController orvexController_;
    AnalyticsManager analyticsManager_;
    RateUsManager rateUsManager_;
    AppManager appManager_;
    // --autoplay: the built-in player feeding the engine's input.
    std::unique_ptr<autoplay::Autoplayer> autoplayer_;
};

}  // namespace rubout
