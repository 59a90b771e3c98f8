/*
 * Drives the connection pop-up through a small scene parsed from inline JSON, the way real content
 * would define it. The fixture fills a component registry, loads the prefab, instantiates it on
 * the test canvas and keeps pointers to the parts the tests inspect. The tests first check that
 * the object names in the JSON became component references, then show the pop-up and close it with
 * a simulated tap, watching the fade, the input flags and the spinner.
 */
#include "services/ConnectionPopUp.h"

#include <gtest/gtest.h>

#include "decorations/DecorationComponents.h"
#include "platform/content/Instantiate.h"
#include "platform/runtime/Transform.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui_content/UiComponents.h"
#include "services/ServicesComponents.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout {
namespace {

// The pop-up as content lays it out: a full-screen group with an OK button
// and a spinning circle, hidden to begin with.
class ConnectionPopUpTest : public testing::GameUiWorld {
protected:
    ConnectionPopUpTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        RegisterServicesComponents(registry);
        RegisterDecorationComponents(registry);
        // The name given here is the one the OK button's m_eventManager field uses in the JSON, so
        // both must change together. Registration comes before Load, which is handed the shared
        // assets.
        shared.Register<EventManager>("EventManager", hub);
        prefab = platform::PrefabAsset::Load("prefabs/NoConnectionPopUp", nlohmann::json::parse(R"({
          "name": "NoConnection",
          "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            { "type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false },
            { "type": "ConnectionPopUp", "_canvasGroup": "", "okButton": "Ok", "animCircle": "Circle" } ],
          "children": [
            { "name": "Ok", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [400, 160] },
              { "type": "Image" }, { "type": "Button", "targetGraphic": "Ok" },
              { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Ok" } ] },
            { "name": "Circle", "components": [
              { "type": "RectTransform", "sizeDelta": [120, 120] }, { "type": "Image" },
              { "type": "SmallAnimation", "enabled": false, "_animType": "zRot", "speed": 1,
                "AnimationCurve": { "keys": [[0, 0, -360, -360], [1, -360, -360, -360]], "postWrap": "Loop" } } ] } ] })"),
                                              registry, shared, sprites);
        root = &platform::Instantiate(*prefab, &canvas);
        popUp = root->GetComponent<ConnectionPopUp>();
        group = root->GetComponent<platform::CanvasGroup>();
        spinner = root->Find("Circle")->GetComponent<SmallAnimation>();
    }
    // The button sits 300 below the middle of its full-screen parent, so with a parent centre at
    // (540, 960) its own centre is (540, 660). Moving the button in the JSON means moving this
    // point too.
    void TapOk() {
        Press({540, 660});
        Release({540, 660});
    }

    EventManager hub;
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    std::shared_ptr<platform::PrefabAsset> prefab;
    platform::SceneObject* root = nullptr;
    ConnectionPopUp* popUp = nullptr;
    platform::CanvasGroup* group = nullptr;
    SmallAnimation* spinner = nullptr;
};

TEST_F(ConnectionPopUpTest, ContentWiresTheGroupTheOkButtonAndTheCircle) {
    EXPECT_EQ(popUp->okButton.Get(), root->Find("Ok")->GetComponent<ButtonController>());
    EXPECT_EQ(popUp->animCircle.Get(), spinner);
}

// The second round proves that hiding leaves nothing behind that would stop the pop-up from being
// shown and closed again.
TEST_F(ConnectionPopUpTest, ShowFadesInAndSpinsAndItsOkButtonHidesItAgainAndAgain) {
    for (int round = 0; round < 2; ++round) {
        popUp->Show();
        // Spinning and raycast blocking are checked before a frame has run, so Show must switch
        // them on itself and not leave them to the end of the fade.
        EXPECT_TRUE(spinner->IsEnabled()) << round;
        EXPECT_TRUE(group->BlocksRaycasts()) << round;
        // The curve makes a full turn in one second, so the frame count has to stop part-way: at
        // 60 frames a second, 25 frames are about 0.42 s, some 150 degrees round.
        Frames(25);
        EXPECT_NE(spinner->GetTransform().LocalEulerZ(), 0.0f) << "the circle turns while shown, " << round;
        EXPECT_EQ(group->Alpha(), 1.0f) << round;
        EXPECT_TRUE(group->Interactable()) << round;

        TapOk();
        // The spinner and the Interactable flag must already be off when the tap returns; just the
        // alpha is given 15 frames to reach 0.
        EXPECT_FALSE(spinner->IsEnabled()) << round;
        EXPECT_EQ(spinner->GetTransform().LocalEulerZ(), 0.0f) << "and stands upright once hidden, " << round;
        EXPECT_FALSE(group->Interactable()) << round;
        Frames(15);
        EXPECT_EQ(group->Alpha(), 0.0f) << round;
    }
}

}  // namespace
}  // namespace rubout
