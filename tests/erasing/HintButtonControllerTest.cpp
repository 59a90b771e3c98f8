/*
 * Drives the hint button from a tap on screen to the no-connection pop-up while the device is
 * offline. The fixture loads a small HUD prefab and wires its click to OnHintClicked on a shared
 * event hub. The reward request attached there leads, through the connection check, to a pop-up
 * that the fixture only counts. The test then looks at the button itself: it must end up
 * interactable, with its on sprite and a hidden loading indicator.
 */
#include "erasing/HintButtonController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui_content/UiComponents.h"
#include "services/ConnectionManager.h"
#include "services/FakeProbes.h"
#include "services/OrvexController.h"
#include "services/OrvexReward.h"
#include "erasing/ErasingUi.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout {
namespace {

// With anchors and pivot at the lower left corner, the button spans x 100 to 400 and y 100 to 300,
// which puts its centre at (250, 200). Keep HintCentre in step when the position or size changes,
// or the taps miss.
constexpr const char* HintPrefab = R"({
  "name": "Hud", "children": [ {
  "name": "Hint", "components": [
    { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
      "anchoredPosition": [100, 100], "sizeDelta": [300, 200] },
    { "type": "Image", "sprite": "hint_on.svg" },
    { "type": "Button", "targetGraphic": "Hint" },
    { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Hint",
      "onStateSprite": "hint_on.svg", "offStateSprite": "hint_off.svg" },
    { "type": "HintButtonController", "eventManager": "EventManager", "hintButton": "Hint",
      "loadingIndicator": "Hint/Loading" } ],
  "children": [ { "name": "Loading", "active": false } ] } ] })";
constexpr platform::Vec2 HintCentre{250, 200};

// The hint's road as start-up wires it: the erasing game asks for the
// advert on OnHintClicked before the HUD's hint button hears the click, and
// the connection check runs on probes the test scripts.
class HintButtonFlow : public testing::GameUiWorld {
protected:
    HintButtonFlow() {
        // Component types and the shared "EventManager" must be registered before the prefab loads
        // below, because its JSON names them.
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        RegisterErasingHudComponents(registry);
        shared.Register<EventManager>("EventManager", hub);
        data.eventManager = &hub;
        data.settings = &store;
        hub.Init();
        application.SetReachabilityOverride(platform::NetworkReachability::NotReachable);
        connection.m_events = &hub;
        connection.application = &application;
        connection.probeFactory = probes.Factory();
        connection.pingAddress = "127.0.0.1";
        connection.Init();
        ads.m_eventManager = &hub;
        ads.dataManager = &data;
        ads.Init();
        hub.erasingEvents.OnHintClicked.Attach(this, "ErasingLogic",
                                               [this] { ads.ShowReward(std::string(OrvexReward::HINT), [](bool) {}); });
        hub.adEvents.NoConnectionPopUp.Attach(this, "pop-up", [this] { ++noConnectionPopUps; });

        prefab = platform::PrefabAsset::Load("prefabs/Hint", nlohmann::json::parse(HintPrefab), registry, shared,
                                              sprites);
        hint = platform::Instantiate(*prefab, &canvas).Find("Hint");
        hint->GetComponent<ButtonController>()->SetStateWithNoAnim(true);
        button = hint->GetComponent<platform::Button>();
        // The button does not raise the hub's event by itself; this stands in for the HUD that
        // forwards the click.
        hint->GetComponent<ButtonController>()->OnClicked.Attach(this, "HUD", [this] { hub.erasingEvents.OnHintClicked.Raise(); });
        Frame();  // the hint button's controller attaches
    }

    // Runs no frame, so callers must run some before they look at the outcome.
    void Tap(platform::Vec2 at) {
        Press(at);
        Release(at);
    }

    // Declared first and so destroyed last of these members, after the objects that were given its
    // address.
    EventManager hub;
    platform::StoredSettings store;
    DataManager data;
    platform::Application application;
    testing::FakeProbes probes;
    ConnectionManager connection;
    OrvexController ads;
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    std::shared_ptr<platform::PrefabAsset> prefab;
    // Both point into the instance made under the canvas and own nothing.
    platform::SceneObject* hint = nullptr;
    platform::Button* button = nullptr;
    int noConnectionPopUps = 0;
};

TEST_F(HintButtonFlow, OfflineAProbeThatFailsAtOnceLeavesTheButtonClickableAfterThePopUp) {
    probes.next = {1, -1};  // done at the first poll, unanswered
    Tap(HintCentre);
    Frames(3);
    ASSERT_EQ(noConnectionPopUps, 1);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(hint->GetComponent<platform::Image>()->GetSprite()->Name(), "hint_on.svg");
    EXPECT_FALSE(hint->Find("Loading")->ActiveSelf());

    // A second pop-up shows that the first failure left the whole route usable, not just the
    // button's looks.
    Tap(HintCentre);
    Frames(3);
    EXPECT_EQ(noConnectionPopUps, 2) << "the player can ask again";
}

}  // namespace
}  // namespace rubout
