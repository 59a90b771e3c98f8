/*
 * Checks the order in which AppManager::Init starts the game and what happens when a piece is
 * missing. The fixture points the app at fake managers and two JSON templates; the fakes append
 * lines to the shared g_calls log as they are initialised or created, so an expected order is a
 * plain list of strings. A test first changes a pointer, template or handler, then starts the app,
 * either directly or through a Loader component driven by frames, and finally reads the log or the
 * error counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

#include "StartUpFakes.h"
#include "core/AppManager.h"
#include "core/CoreComponents.h"
#include "core/Loader.h"
#include "platform/base/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/runtime/Runtime.h"

namespace rubout {
namespace {

using nlohmann::json;
using fakes::g_calls;

class StartUp : public ::testing::Test {
protected:
    // The registrations come before the two Load calls at the end, because the templates name
    // their components by these type strings. The log is global and outlives a test, so it is
    // emptied here.
    StartUp() {
        g_calls.clear();
        RegisterCoreComponents(registry);
        registry.Register<fakes::FakeErasingLogic>("FakeErasingLogic");
        registry.Register<fakes::FakeErasingUi>("FakeErasingUi");
        registry.Register<fakes::FakeEventSystem>("FakeEventSystem");
        // The scene in the Loader test refers to the app by this exact name.
        shared.Register<AppManager>("AppManager", app);

        // Both values are the opposite of what start-up is expected to set, so "60 fps,
        // multi-touch off" in the log can only come from Init.
        application.SetTargetFrameRate(30);
        application.SetMultiTouchEnabled(true);
        app.application = &application;
        app.eventManager = &hub;
        app.dataManager = &dataManager;
        app.configManager = &configManager;
        app.levelManager = &levelManager;
        app.uiManager = &uiManager;
        app.soundManager = &soundManager;
        app.vibrationManager = &vibrationManager;
        app.connectionManager = &connectionManager;
        app.rateUsManager = &rateUsManager;
        app.orvexController = &orvexController;
        app.analyticsManager = &analyticsManager;
        // The display comes first in the tree: the order of Init is by role, not by place.
        app.erasingModuleTemplate = Load("prefabs/ErasingModule", json{
            {"name", "ErasingModule"},
            {"components", {{{"type", "ErasingModule"}, {"erasingLogic", "Logic"}, {"erasingUi", "Ui"}}}},
            {"children", {{{"name", "Ui"}, {"components", {{{"type", "FakeErasingUi"}}}}},
                          {{"name", "Logic"}, {"components", {{{"type", "FakeErasingLogic"}}}}}}},
        });
        app.eventSystem = Load("prefabs/EventSystem", json{{"components", {{{"type", "FakeEventSystem"}}}}});
    }

    std::shared_ptr<const platform::PrefabAsset> Load(std::string address, const json& document) {
        return platform::PrefabAsset::Load(std::move(address), document, registry, shared, noAssets);
    }

    // What the config manager sees when its Init runs.
    std::string Moment() const {
        // The handler count is part of the text so that the log also shows whether the hub was
        // already reset at that point.
        return fmt::format(" at {} fps, multi-touch {}, {} handlers on OnLevelStarted", application.TargetFrameRate(),
                           application.MultiTouchEnabled() ? "on" : "off",
                           hub.erasingEvents.OnLevelStarted.HandlerCount());
    }

    // Members are destroyed in reverse order: the app goes first, before the managers it points
    // to, and the runtime goes last.
    platform::Runtime runtime{true};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    fakes::NoAssets noAssets;
    platform::Application application;
    EventManager hub;
    fakes::FakeManager dataManager{"DataManager"};
    // The callback reads the fixture when the fake's Init runs, not when the fake is built, so it
    // reports the state in the middle of start-up.
    fakes::FakeManager configManager{"ConfigManager", [this] { return Moment(); }};
    fakes::FakeManager levelManager{"LevelManager"};
    fakes::FakeManager uiManager{"UiManager"};
    fakes::FakeManager soundManager{"SoundManager"};
    fakes::FakeManager vibrationManager{"VibrationManager"};
    fakes::FakeManager connectionManager{"ConnectionManager"};
    fakes::FakeManager rateUsManager{"RateUsManager"};
    fakes::FakeManager orvexController{"OrvexController"};
    fakes::FakeManager analyticsManager{"AnalyticsManager"};
    AppManager app;
};

TEST_F(StartUp, RunsSettingsManagersErasingModuleAndInputDispatcherInOrderThenRaisesOnGameLoaded) {
    hub.OnGameLoaded.Attach(this, "loading screen", [] { g_calls.push_back("OnGameLoaded: loading screen"); });
    // One handler is attached to a group before Init, yet the config manager must see 0: the hub's
    // own Init has to run before the managers. Raising the notification after Init must then leave
    // no "lost handler" in the log.
    hub.erasingEvents.OnLevelStarted.Attach(this, "too early", [] { g_calls.push_back("lost handler"); });
    app.Init();
    hub.erasingEvents.OnLevelStarted.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "DataManager.Init",
                           "ConfigManager.Init at 60 fps, multi-touch off, 0 handlers on OnLevelStarted",
                           "LevelManager.Init",
                           "UiManager.Init",
                           "SoundManager.Init",
                           "VibrationManager.Init",
                           "ConnectionManager.Init",
                           "RateUsManager.Init",
                           "OrvexController.Init",
                           "AnalyticsManager.Init",
                           "ErasingLogic.Init",
                           "ErasingUi.Init",
                           "EventSystem.created",
                           "OnGameLoaded: loading screen",
                       }));
    // An assertion rather than an expectation, since the next line dereferences the pointer.
    ASSERT_NE(app.GetErasingModule(), nullptr);
    EXPECT_EQ(app.GetErasingModule()->GetObject().Name(), "ErasingModule");
}

// Two pieces are taken away, so two errors are expected and the full list of 14 entries shrinks to
// 12: ConfigManager.Init and EventSystem.created are gone, and the rest keeps its order.
TEST_F(StartUp, AMissingManagerOrTemplateIsReportedAndTheRestStillStarts) {
    app.configManager = nullptr;
    app.eventSystem = nullptr;
    hub.OnGameLoaded.Attach(this, "loading screen", [] { g_calls.push_back("OnGameLoaded"); });
    // The counter is shared by the whole process, so only the difference across Init is compared.
    const std::size_t errorsBefore = platform::Log::ErrorCount();
    app.Init();
    EXPECT_EQ(platform::Log::ErrorCount() - errorsBefore, 2u);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"DataManager.Init", "LevelManager.Init", "UiManager.Init",
                                                  "SoundManager.Init",
                                                  "VibrationManager.Init", "ConnectionManager.Init",
                                                  "RateUsManager.Init", "OrvexController.Init",
                                                  "AnalyticsManager.Init",
                                                  "ErasingLogic.Init", "ErasingUi.Init", "OnGameLoaded"}));
}

// The template's root has a name but no components, so the instance offers no ErasingModule to
// return.
TEST_F(StartUp, AModuleTemplateWithoutErasingModuleOnItsRootIsReported) {
    app.erasingModuleTemplate = Load("prefabs/Bare", json{{"name", "Bare"}});
    const std::size_t errorsBefore = platform::Log::ErrorCount();
    app.Init();
    EXPECT_EQ(platform::Log::ErrorCount() - errorsBefore, 1u);
    EXPECT_EQ(app.GetErasingModule(), nullptr);
}

TEST_F(StartUp, TheLoaderInTheGameSceneStartsTheGameOnceBeforeItsFirstFrame) {
    hub.OnGameLoaded.Attach(this, "count", [] { g_calls.push_back("OnGameLoaded"); });
    const auto scene = Load("scenes/Game", json{{"name", "Loader"},
                                                {"components", {{{"type", "Loader"}, {"appManager", "AppManager"}}}}});
    // Instantiating the scene must only place the Loader; starting the app is left to the frame
    // phases below.
    platform::Instantiate(*scene);
    EXPECT_TRUE(g_calls.empty()) << "nothing starts before the first frame";
    // Three frames are run so that a Loader starting the game on every frame would give a count of
    // 3 instead of 1.
    for (int frame = 0; frame < 3; ++frame) {
        runtime.GetClock().BeginFrame(0);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnGameLoaded"), 1);
}

}  // namespace
}  // namespace rubout
