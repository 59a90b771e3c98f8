// The loading scene and its progress bar, as the loading scene's file lays
// them out, on the null device with a fake SDK and a scene source that only
// records what it is asked to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "levels/ConfigManager.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sdk/LocalizedTextSource.h"
#include "platform/sdk/SdkInitialization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui_content/UiComponents.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/LoadingScene.h"
#include "ui/NamedSprites.h"
#include "ui/OrvexProgressBar.h"

namespace rubout {
namespace {

// The two values are independent: a progress of 1 does not make the SDK initialised, so a test can
// drive the bar without starting the scene load.
struct FakeSdk : platform::SdkInitialization {
    bool initialized = false;
    float progress = 0;
    bool IsInitialized() override { return initialized; }
    float InitializationProgress() override { return progress; }
};

// Knows a single id and returns any other id unchanged. A label that skipped HasLocalizedText
// would therefore show the bare id, which the test can tell from its authored text.
struct FakeTexts : platform::LocalizedTextSource {
    std::string GetLocalizedText(std::string_view id) const override {
        return id == "loading_label" ? "Загрузка..." : std::string(id);
    }
    bool HasLocalizedText(std::string_view id) const override { return id == "loading_label"; }
};

// Records the scenes asked for; none of them ever finishes loading.
struct RecordingScenes : platform::SceneSource {
    // Stays pending for good, so no loaded scene replaces the one under test and LoadingScene
    // keeps getting frames in which a second request would show up.
    struct Never : platform::PendingScene {
        bool IsReady() override { return false; }
        float Progress() override { return 0; }
        std::vector<std::unique_ptr<platform::SceneObject>> TakeRoots() override { return {}; }
    };
    // The name is noted when the load begins, which lets a test count requests frame by frame.
    std::unique_ptr<platform::PendingScene> BeginLoad(const std::string& name) override {
        asked.push_back(name);
        return std::make_unique<Never>();
    }
    std::vector<std::string> asked;
};

// Wires the loading screen to fakes it can steer. The constructor fills the registry and the
// shared assets, and MakeBar then loads the prefab, whose fields refer to them by name.
class LoadingScreenTest : public testing::GameUiWorld {
protected:
    LoadingScreenTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        shared.Register<DataManager>("DataManager", data);
        shared.Register<ConfigManager>("ConfigManager", config);
        shared.Register<EventManager>("EventManager", events);
        shared.Register<platform::SdkInitialization>("OrvexSdk", sdk);
        shared.Register<platform::ContentCatalogue>("ContentCatalogue", catalogue);
        shared.Register<platform::LocalizedTextSource>("LocalizedTexts", texts);
        GetRuntime().Scenes().SetSceneSource(&scenes);
        // Fixes the language, so the style chosen does not depend on the machine that runs the
        // test.
        application.SetLanguageOverride("ru");
        config.dataManager = &data;
        config.application = &application;
        // Only slot 1 is filled, so a wrong slot cannot yield the Russian style by accident.
        config.localizationStyleConfig[1] = &russian;
        data.defaultLcalizationStyleConfig = &fallback;
        // The two widths differ so that comparing a label's material shows whether it got the
        // header or the description look.
        russian.headerMat.outlineWidth = 8;
        russian.descMat.outlineWidth = 1;
    }

    // The loading screen of content/scenes/Loading.json, its art left out.
    platform::SceneObject& MakeBar(const std::string& labelFields = R"("text": "Loading...")") {
        // The label fields are spliced in after a comma, so labelFields has to hold at least one
        // complete JSON field, without a comma at its end.
        prefab = platform::PrefabAsset::Load("scenes/Loading", nlohmann::json::parse(R"({
          "name": "LoadingScreen",
          "components": [
            { "type": "Canvas" }, { "type": "RectTransform" }, { "type": "CanvasGroup" },
            { "type": "OrvexProgressBar", "dataManager": "DataManager", "configManager": "ConfigManager",
              "eventManager": "EventManager", "_canvasGroup": "", "m_progressBar": "Bar", "m_label": "Label",
              "localId": "loading_label", "catalogue": "ContentCatalogue", "sdk": "OrvexSdk",
              "localizedTexts": "LocalizedTexts" } ],
          "children": [
            { "name": "Bar", "components": [ { "type": "RectTransform" }, { "type": "Image", "imageType": "Filled", "fillAmount": 0 } ] },
            { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "TextLabel", )" +
                                                                                      labelFields + R"( } ] } ] })"),
                                              registry, shared, sprites);
        // No parent is given, so the tree becomes a root of its own instead of a child of the test
        // canvas.
        platform::SceneObject& root = platform::Instantiate(*prefab);
        bar = root.GetComponent<OrvexProgressBar>();
        return root;
    }
    float Fill() { return bar->GetObject().Find("Bar")->GetComponent<platform::Image>()->FillAmount(); }
    platform::TextLabel& Label() { return *bar->GetObject().Find("Label")->GetComponent<platform::TextLabel>(); }
    platform::CanvasGroup& Group() { return *bar->GetObject().GetComponent<platform::CanvasGroup>(); }

    // Declared ahead of the catalogue, whose initialiser reads it along with the registry and the
    // shared assets; members are built in the order they are declared.
    std::filesystem::path contentRoot = std::filesystem::temp_directory_path() / "rubout-loading-screen-test";
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    platform::ContentCatalogue catalogue{{contentRoot}, registry, shared};
    FakeSdk sdk;
    FakeTexts texts;
    RecordingScenes scenes;
    platform::Application application;
    LocalizationStyleConfig russian{fonts.Get("Comfortaa-Bold"), {}, {}};
    LocalizationStyleConfig fallback{fonts.Get("Comfortaa"), {}, {}};
    // Hides the EventSystem member of the same name in GameUiWorld: in this fixture, events means
    // the game's hub.
    EventManager events;
    DataManager data;
    ConfigManager config;
    std::shared_ptr<platform::PrefabAsset> prefab;
    // Set by MakeBar and not cleared when the bar is destroyed. Fill, Label and Group go through
    // it, so they may be called only while the bar exists.
    OrvexProgressBar* bar = nullptr;
};

// Eight frames run in both passes, well beyond the ready frame, to catch a repeated request. With
// readyFrame 4 the count must be 0 after frames 1 to 3 and stay at 1 after frames 4 to 8.
TEST_F(LoadingScreenTest, TheSceneLoadStartsOnTheFirstFrameTheSdkIsInitialisedAndOnlyOnce) {
    for (const int readyFrame : {1, 4}) {
        SCOPED_TRACE(readyFrame);
        scenes.asked.clear();
        sdk.initialized = false;
        platform::SceneObject& root = ActiveScene().CreateRoot("LoadingScene");
        auto& loadingScene = root.AddComponent<LoadingScene>();
        loadingScene.sdk = &sdk;
        for (int frame = 1; frame <= 8; ++frame) {
            // Set before the frame runs, so the request is due within that same frame and not the
            // next.
            sdk.initialized = frame >= readyFrame;
            Frame();
            const std::size_t expected = frame >= readyFrame ? 1 : 0;
            ASSERT_EQ(scenes.asked.size(), expected) << "after frame " << frame;
            EXPECT_EQ(loadingScene.loading != nullptr, expected == 1);
        }
        EXPECT_EQ(scenes.asked.front(), "Game");
        // Removes this pass's component before the next pass adds its own; otherwise two of them
        // would share the SDK and the list of requests.
        GetRuntime().Scenes().DestroyImmediate(root);
    }
}

TEST_F(LoadingScreenTest, TheBarFollowsTheAverageOfCatalogueAndSdkAndNeverPassesEightTenths) {
    MakeBar();  // starts the catalogue's indexing on its worker
    Frame();
    // The worker may have got anywhere between nothing and done, so only an upper bound is
    // certain: the SDK adds 0, and a finished catalogue gives (1 + 0) / 2 of MaxFill.
    EXPECT_LE(Fill(), OrvexProgressBar::MaxFill / 2) << "the SDK has not begun: half the bar at most";

    // From here the catalogue counts as 1, which makes the fill exact. An SDK progress of 0.5
    // gives (1 + 0.5) / 2, or three quarters of MaxFill.
    catalogue.FinishBackgroundWork();
    // The last value comes twice to show that a further frame at full progress adds nothing.
    for (const float progress : {0.0f, 0.5f, 1.0f, 1.0f}) {
        sdk.progress = progress;
        Frame();
        EXPECT_NEAR(Fill(), OrvexProgressBar::MaxFill * (1 + progress) / 2, 1e-5f) << "sdk at " << progress;
        EXPECT_LE(Fill(), OrvexProgressBar::MaxFill);
    }
}

TEST_F(LoadingScreenTest, WhenCreatedItSurvivesSceneLoadsAndChoosesTheStyleOfTheDeviceLanguage) {
    platform::SceneObject& root = MakeBar();
    EXPECT_EQ(root.GetScene(), &GetRuntime().Scenes().PersistentScene());
    // No frame has run yet, so the style must have been chosen while the prefab was being
    // instantiated.
    EXPECT_EQ(data.LocalizationConfig(), &russian);
}

TEST_F(LoadingScreenTest, TheLabelTakesTheLocalizedTextWhenTheSdkHasOneAndAlwaysTheHeaderLook) {
    struct Case {
        const char* localId;
        const char* text;
    };
    // The second id is unknown to FakeTexts, so the authored text stays, yet font and material are
    // still replaced.
    for (const Case& c : {Case{"loading_label", "Загрузка..."}, Case{"no_such_text", "Loading..."}}) {
        SCOPED_TRACE(c.localId);
        platform::SceneObject& root = MakeBar();
        // Changing the id after creation works because the label gets its text in the frame that
        // follows.
        bar->localId = c.localId;
        Frame();
        EXPECT_EQ(Label().Text(), c.text);
        EXPECT_EQ(Label().GetFont(), russian.fontAsset);
        EXPECT_EQ(Label().Material(), russian.headerMat);
        GetRuntime().Scenes().DestroyImmediate(root);
    }
}

TEST_F(LoadingScreenTest, TheFirstStageFadesItOutInTenStepsAndASecondStageDoesNotRestartTheFade) {
    MakeBar();
    // A handle can be asked whether its object still exists; the raw bar pointer could not be used
    // for that once the bar is gone.
    const platform::Handle<platform::SceneObject> object(bar->GetObject());
    // An attachment to the groups made now would be lost: start-up replaces them.
    events.Init();
    // OnLevelStarted belongs to erasingEvents, so the bar has to be attached to the group that
    // exists after Init. That is why Init, this raise and one frame all come before the first
    // stage.
    events.OnGameLoaded.Raise();
    Frame();

    events.erasingEvents.OnLevelStarted.Raise();
    EXPECT_NEAR(Group().Alpha(), 0.9f, 1e-5f) << "the first step is taken inside the raise";
    for (int step = 2; step <= 10; ++step) {
        Frame();
        // A restarted or doubled fade would break the sequence: after the raise at step 5 the
        // alpha must still read 0.5, and 0.4 one frame later.
        if (step == 5) events.erasingEvents.OnLevelStarted.Raise();  // the next stage, mid-fade
        EXPECT_NEAR(Group().Alpha(), 1.0f - 0.1f * static_cast<float>(step), 1e-5f) << "step " << step;
    }
    ASSERT_TRUE(object) << "destroyed one frame after the alpha reached 0, not with it";
    Frame();
    EXPECT_FALSE(object);
    // Would reach a destroyed object if the bar had left its handler attached.
    events.erasingEvents.OnLevelStarted.Raise();  // nothing of the bar is left to answer
}

}  // namespace
}  // namespace rubout
