/*
 * Drives the HUD through notifications on the event hub and checks, frame by frame, what the
 * labels, the two buttons, the cover and the pop-ups show. The fixture loads a miniature HUD from
 * JSON, instantiates it on the canvas and calls Init on the ErasingUi; the tests then act through
 * the hub, the pointer and LoadStage. Delays and fades are counted in frames, 60 to the second, so
 * a changed duration shows up as a changed count. Listeners append to raised, which lets a test
 * compare the order of notifications as a list.
 */
#include "erasing/ErasingUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erasing/HintButtonController.h"
#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/sdk/LocalizedTexts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui_content/UiComponents.h"
#include "services/ServicesComponents.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout {
namespace {

using platform::Color;
using platform::Vec2;

// The HUD as the erasing module lays it out, in miniature: two buttons side
// by side at the bottom (the hint button with its loading indicator), the
// two labels, the cover and the two pop-ups. The buttons start as a fresh
// scene gives them, transparent and not hit-testable.
constexpr const char* HudPrefab = R"({
  "name": "Hud",
  "components": [
    { "type": "ErasingUi", "eventManager": "EventManager", "dataManager": "DataManager",
      "nextButton": "Next", "hintButton": "Hint", "levelText": "Task", "levelNum": "Level",
      "badConnectionPopUp": "BadConnection", "noConnectionPopUp": "NoConnection", "alphaImage": "Cover",
      "localizationID_Level": "level_label", "localizedTexts": "LocalizedTexts" } ],
  "children": [
    { "name": "Cover", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      { "type": "Image", "color": [0.1, 0.2, 0.3, 0], "raycastTarget": false, "enabled": false },
      { "type": "AlphaImage", "image": "Cover" } ] },
    { "name": "Task", "components": [ { "type": "RectTransform" }, { "type": "TextLabel", "text": "task" } ] },
    { "name": "Level", "components": [ { "type": "RectTransform" }, { "type": "TextLabel", "text": "level" } ] },
    { "name": "Hint", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [100, 100], "sizeDelta": [300, 200] },
      { "type": "Image", "sprite": "hint_on.svg", "color": [1, 1, 1, 0], "raycastTarget": false },
      { "type": "Button", "targetGraphic": "Hint" },
      { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Hint",
        "onStateSprite": "hint_on.svg", "offStateSprite": "hint_off.svg" },
      { "type": "HintButtonController", "eventManager": "EventManager", "hintButton": "Hint",
        "loadingIndicator": "Hint/Loading" } ],
      "children": [ { "name": "Loading", "active": false } ] },
    { "name": "Next", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [600, 100], "sizeDelta": [300, 200] },
      { "type": "Image", "color": [1, 1, 1, 0], "raycastTarget": false },
      { "type": "Button", "targetGraphic": "Next" },
      { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Next" } ] },
    { "name": "NoConnection", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      { "type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false },
      { "type": "ConnectionPopUp", "_canvasGroup": "NoConnection" } ] },
    { "name": "BadConnection", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      { "type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false },
      { "type": "ConnectionPopUp", "_canvasGroup": "BadConnection" } ] } ] })";

// Middle of the button's rect in HudPrefab: the corner is at (100, 100) and the size is 300 x 200,
// so (100 + 150, 100 + 100). NextCentre follows in the same way from (600, 100). Moving a button
// in the prefab means changing these too.
constexpr Vec2 HintCentre{250, 200};
constexpr Vec2 NextCentre{750, 200};
constexpr int LevelsInSequence = 6;

class ErasingUiTest : public testing::GameUiWorld {
protected:
    ErasingUiTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        RegisterServicesComponents(registry);
        RegisterErasingHudComponents(registry);
        // The prefab's JSON refers to these three objects by name, so the names must match it and
        // the registrations must come before the load.
        shared.Register<EventManager>("EventManager", hub);
        shared.Register<DataManager>("DataManager", data);
        shared.Register<platform::LocalizedTextSource>("LocalizedTexts", texts);
        data.eventManager = &hub;
        data.settings = &store;
        data.numOfLevels = [] { return LevelsInSequence; };
        hub.Init();

        prefab = platform::PrefabAsset::Load("prefabs/Hud", nlohmann::json::parse(HudPrefab), registry, shared,
                                              sprites);
        root = &platform::Instantiate(*prefab, &canvas);
        ui = root->GetComponent<ErasingUi>();
        hint = Find<ButtonController>("Hint");
        next = Find<ButtonController>("Next");
        hintImage = Find<platform::Image>("Hint");
        nextImage = Find<platform::Image>("Next");
        cover = Find<platform::Image>("Cover");
        ui->Init();
        Frame();  // the hint button's controller attaches before its first frame
    }

    template <class T>
    T* Find(const char* path) {
        return root->Find(path)->GetComponent<T>();
    }

    // The level manager's part of a load: the stage's description, then the
    // notification. LEVEL is the number the player sees.
    void LoadStage(int level, std::string localizeId = "stage_01_task") {
        // Level 20 becomes lap 19 / 6 = 3 and index 19 % 6 = 1, which the label turns back into 3
        // * 6 + 1 + 1 = 20. The data has to be in place before the raise, because listeners read
        // it while the notification runs.
        data.SetLap((level - 1) / LevelsInSequence);
        data.SetLevelIndex((level - 1) % LevelsInSequence);
        data.levelData.LocalizeID = std::move(localizeId);
        hub.erasingEvents.OnLevelLoaded.Raise();
    }

    // Frames run until PREDICATE holds, at most LIMIT; LIMIT + 1 when it never did.
    template <class Predicate>
    int FramesUntil(Predicate predicate, int limit = 200) {
        // The predicate is tested before the first frame, so 0 means it already held. Calls in a
        // row count on from where the one before stopped.
        for (int frames = 0; frames <= limit; ++frames) {
            if (predicate()) return frames;
            Frame();
        }
        return limit + 1;
    }

    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    // Names every raise of the notifications a test listens to, in order.
    void Record(platform::Notification& notification, std::string name) {
        notification.Attach(this, name, [this, name] { raised.push_back(name); });
    }

    // The first table is the current language, the second the English fallback; stage_02_task is
    // in the second alone, so looking it up has to fall through.
    platform::LocalizedTexts texts{{{"level_label", "Niveau"}, {"stage_01_task", "Trouve le soleil"}},
                                   {{"level_label", "Level"}, {"stage_02_task", "Clean the window"}}};
    EventManager hub;
    platform::StoredSettings store;
    DataManager data;
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    std::shared_ptr<platform::PrefabAsset> prefab;
    platform::SceneObject* root = nullptr;
    ErasingUi* ui = nullptr;
    ButtonController* hint = nullptr;
    ButtonController* next = nullptr;
    platform::Image* hintImage = nullptr;
    platform::Image* nextImage = nullptr;
    platform::Image* cover = nullptr;
    std::vector<std::string> raised;
};

TEST_F(ErasingUiTest, ALoadedStageShowsItsTaskAndTheLocalizedLevelWordWithTheLevelNumber) {
    struct Case {
        int level;
        const char* localizeId;
        const char* task;
        const char* label;
    };
    const Case cases[] = {
        {1, "stage_01_task", "Trouve le soleil", "Niveau 1"},
        {2, "stage_02_task", "Clean the window", "Niveau 2"},  // English where the language has none
        {20, "stage_77_task", "stage_77_task", "Niveau 20"},   // the lap counts; an unknown id shows as it is
    };
    for (const Case& c : cases) {
        LoadStage(c.level, c.localizeId);
        EXPECT_EQ(Find<platform::TextLabel>("Task")->Text(), c.task) << c.level;
        EXPECT_EQ(Find<platform::TextLabel>("Level")->Text(), c.label) << c.level;
    }
}

TEST_F(ErasingUiTest, LevelsOneAndTwoMakeTheHintButtonVanishAtOnceAndNeverShowIt) {
    for (int level : {1, 2}) {
        // The button is made visible first, so that the load has something to hide.
        hint->SetStateWithNoAnim(true);
        LoadStage(level);
        EXPECT_EQ(hintImage->GetColor().a, 0.0f) << level;
        EXPECT_FALSE(hintImage->RaycastTarget()) << level;
        // Ninety frames outlast the 30 of delay and 10 of fade that level 3 uses, so a show
        // scheduled by mistake would be caught.
        Frames(90);
        EXPECT_EQ(hintImage->GetColor().a, 0.0f) << level;
    }
}

TEST_F(ErasingUiTest, FromLevelThreeTheHintButtonFadesInHalfASecondAfterTheLoadAndIsClickableTenFramesLater) {
    // Level 15 is index 14 % 6 = 2 in lap 2, the same index as level 3, so the button has to come
    // in a later lap as well.
    for (int level : {3, 15}) {
        hint->SetStateWithNoAnim(false);
        LoadStage(level);
        EXPECT_EQ(FramesUntil([&] { return hintImage->GetColor().a > 0; }), 30) << level;
        // The fade adds 0.1 per frame, and the button becomes a raycast target once the fade is
        // over. The exact comparison with white below demands that the alpha ends on 1 and not
        // merely near it.
        EXPECT_NEAR(hintImage->GetColor().a, 0.1f, 1e-6f) << level;
        EXPECT_FALSE(hintImage->RaycastTarget()) << level;
        EXPECT_EQ(FramesUntil([&] { return hintImage->RaycastTarget(); }), 10) << level;
        EXPECT_EQ(hintImage->GetColor(), Color::White()) << level;
    }
}

TEST_F(ErasingUiTest, TheNextButtonVanishesOnLoadAndFadesInOneSecondAfterTheWin) {
    next->SetStateWithNoAnim(true);
    LoadStage(3);
    EXPECT_EQ(nextImage->GetColor().a, 0.0f);
    EXPECT_FALSE(nextImage->RaycastTarget());
    // The hint button needs 30 + 10 frames to be fully in, so that the win has a visible button to
    // fade out.
    Frames(40);

    hub.erasingEvents.OnLevelWon.Raise();
    EXPECT_FALSE(hintImage->RaycastTarget()) << "the hint button stops taking pointers at once";
    EXPECT_EQ(FramesUntil([&] { return hintImage->GetColor().a == 0; }), 10);
    // The hint button's fade-out has already used 10 frames, so 50 more make the 60 of one second.
    // With 10 for the fade-in, the next button is clickable 70 frames after the win, which is how
    // long the tests below wait.
    EXPECT_EQ(FramesUntil([&] { return nextImage->GetColor().a > 0; }), 50) << "one second after the win";
    EXPECT_FALSE(nextImage->RaycastTarget());
    EXPECT_EQ(FramesUntil([&] { return nextImage->RaycastTarget(); }), 10);
}

TEST_F(ErasingUiTest, TappingTheNextButtonFinishesTheStageWithTheCoverUpBeforeTheNextLoadAndThenTheSound) {
    Record(hub.erasingEvents.OnLevelFinished, "OnLevelFinished");
    // The listener looks at the cover at the moment of the raise, since its state after the tap
    // would not tell whether it was up before the load began.
    hub.erasingEvents.LoadLevel.Attach(this, "LoadLevel", [this] {
        raised.push_back(cover->IsEnabled() ? "LoadLevel behind the cover" : "LoadLevel in view");
    });
    Record(hub.OnUiClickedSound, "OnUiClickedSound");
    LoadStage(3);
    hub.erasingEvents.OnLevelWon.Raise();
    // The win has merely scheduled the button, which is still transparent and no raycast target,
    // so this tap does not reach it.
    Tap(NextCentre);
    EXPECT_TRUE(raised.empty()) << "not clickable before its fade-in ends";

    Frames(70);
    Tap(NextCentre);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnLevelFinished", "LoadLevel behind the cover", "OnUiClickedSound"}));
    EXPECT_NEAR(cover->GetColor().a, 0.8f, 1e-6f);
}

TEST_F(ErasingUiTest, QuickTapsOnTheNextButtonFinishTheStageOnce) {
    Record(hub.erasingEvents.OnLevelFinished, "OnLevelFinished");
    LoadStage(3);
    hub.erasingEvents.OnLevelWon.Raise();
    Frames(70);
    for (int tap = 0; tap < 8; ++tap) Tap(NextCentre);
    // Two whole clicks inside one frame's events, with no frame between them to update the button;
    // they must not add a second OnLevelFinished either.
    Frame({{platform::PointerEvent::Kind::Down, NextCentre}, {platform::PointerEvent::Kind::Up, NextCentre},
           {platform::PointerEvent::Kind::Down, NextCentre}, {platform::PointerEvent::Kind::Up, NextCentre}});
    EXPECT_EQ(raised, std::vector<std::string>{"OnLevelFinished"});

    // The one-tap rule lasts for a single win: another load and win arm the button again, which
    // brings raised to two entries.
    LoadStage(4);
    hub.erasingEvents.OnLevelWon.Raise();
    Frames(70);
    Tap(NextCentre);
    EXPECT_EQ(raised.size(), 2u) << "the next win's button takes its tap";
}

TEST_F(ErasingUiTest, TheCoverShowsAtOnceWhenAStageFinishesAndFadesOutWhenTheNextStarts) {
    hub.erasingEvents.OnLevelFinished.Raise();
    EXPECT_TRUE(cover->IsEnabled());
    // The cover keeps the colour it has in the prefab and takes just a new alpha of 0.8.
    EXPECT_EQ(cover->GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.8f}));

    hub.erasingEvents.OnLevelStarted.Raise();
    // The raise itself takes the alpha from 0.8 to 0.7, and seven frames of 0.1 bring it to zero.
    // The check uses <= because repeated float subtraction need not end on exactly 0. The image is
    // switched off one frame later.
    EXPECT_EQ(FramesUntil([&] { return cover->GetColor().a <= 0; }), 7) << "eight steps, the first at once";
    EXPECT_TRUE(cover->IsEnabled());
    Frame();
    EXPECT_FALSE(cover->IsEnabled());
}

TEST_F(ErasingUiTest, EachConnectionNotificationShowsItsOwnPopUpAndAMissingOneIsSkipped) {
    auto* noConnection = Find<platform::CanvasGroup>("NoConnection");
    auto* badConnection = Find<platform::CanvasGroup>("BadConnection");
    hub.adEvents.NoConnectionPopUp.Raise();
    EXPECT_TRUE(noConnection->BlocksRaycasts());
    EXPECT_FALSE(badConnection->BlocksRaycasts());
    Frames(25);
    EXPECT_EQ(noConnection->Alpha(), 1.0f);

    hub.adEvents.BadConnectionPopUp.Raise();
    EXPECT_TRUE(badConnection->BlocksRaycasts());

    // With both references empty, the handlers must still get through the rest of their work. The
    // sprite is set to its off state by hand, so that hint_on.svg at the end has to come from the
    // notifications.
    ui->noConnectionPopUp.Reset();
    ui->badConnectionPopUp.Reset();
    hint->SetOnOffSprite(false);
    const std::size_t errors = platform::Log::ErrorCount();
    hub.adEvents.NoConnectionPopUp.Raise();
    hub.adEvents.BadConnectionPopUp.Raise();
    EXPECT_EQ(platform::Log::ErrorCount(), errors);
    EXPECT_EQ(hintImage->GetSprite()->Name(), "hint_on.svg") << "the hint button still leaves its loading state";
}

TEST_F(ErasingUiTest, AHintClickLoadsUntilTheFirstOutcomeAndAGrantedHintHidesTheButton) {
    struct Case {
        const char* outcome;
        platform::Notification& notification;
        bool buttonStaysVisible;
    };
    const Case cases[] = {
        {"BadConnectionPopUp", hub.adEvents.BadConnectionPopUp, true},
        {"NoConnectionPopUp", hub.adEvents.NoConnectionPopUp, true},
        {"OnRewardedReturnedFalse", hub.adEvents.OnRewardedReturnedFalse, true},
        {"OnRewardedReturnedTrue", hub.adEvents.OnRewardedReturnedTrue, false},
    };
    platform::Button* button = Find<platform::Button>("Hint");
    platform::SceneObject* loading = root->Find("Hint/Loading");
    Record(hub.erasingEvents.OnHintClicked, "OnHintClicked");
    for (const Case& c : cases) {
        // A new load resets the button between rounds, and 40 frames bring it fully in. Clearing
        // raised then lets the counts below start from zero.
        LoadStage(3);
        Frames(40);
        raised.clear();
        Tap(HintCentre);
        EXPECT_EQ(raised, std::vector<std::string>{"OnHintClicked"}) << c.outcome;
        EXPECT_EQ(hintImage->GetSprite()->Name(), "hint_off.svg") << c.outcome;
        EXPECT_FALSE(button->Interactable()) << c.outcome;
        EXPECT_TRUE(loading->ActiveSelf()) << c.outcome;
        Tap(HintCentre);
        EXPECT_EQ(raised.size(), 1u) << c.outcome << ": a loading hint takes no second click";
        hub.adEvents.PingStarted.Raise();
        hub.adEvents.PingResolved.Raise();
        EXPECT_FALSE(button->Interactable()) << c.outcome << ": the ping leaves the loading state alone";

        c.notification.Raise();
        EXPECT_EQ(hintImage->GetSprite()->Name(), "hint_on.svg") << c.outcome;
        EXPECT_TRUE(button->Interactable()) << c.outcome;
        EXPECT_FALSE(loading->ActiveSelf()) << c.outcome;
        // No frame runs between the raise and these checks, so a granted hint makes the button
        // vanish at once, without the 10-frame fade of a win.
        EXPECT_EQ(hintImage->RaycastTarget(), c.buttonStaysVisible) << c.outcome;
        EXPECT_EQ(hintImage->GetColor().a, c.buttonStaysVisible ? 1.0f : 0.0f) << c.outcome;
    }
}

TEST_F(ErasingUiTest, AWinWhileAHintLoadsRestoresTheButtonAsItFadesOut) {
    LoadStage(4);
    Frames(40);
    Tap(HintCentre);
    // A win ends the loading state as an outcome does, but leaves the button in sight for its
    // fade: sprite, interactable flag and indicator are reset during the raise, while the alpha
    // takes 10 frames.
    hub.erasingEvents.OnLevelWon.Raise();
    EXPECT_EQ(hintImage->GetSprite()->Name(), "hint_on.svg");
    EXPECT_TRUE(Find<platform::Button>("Hint")->Interactable());
    EXPECT_FALSE(root->Find("Hint/Loading")->ActiveSelf());
    EXPECT_FALSE(hintImage->RaycastTarget());
    EXPECT_EQ(FramesUntil([&] { return hintImage->GetColor().a == 0; }), 10);
}

TEST_F(ErasingUiTest, AStageWonWithinHalfASecondStillGetsItsPendingHintButtonShow) {
    LoadStage(3);
    Frames(5);
    hub.erasingEvents.OnLevelWon.Raise();
    // 5 + 35 = 40 frames from the load, the usual 30 of delay and 10 of fade, so the win neither
    // cancels nor postpones the show.
    EXPECT_EQ(FramesUntil([&] { return hintImage->RaycastTarget(); }), 35);
}

}  // namespace
}  // namespace rubout
