/*
 * Loads a small JSON prefab through the component registry and the shared assets, instantiates it
 * under the test canvas and checks that the name strings in it became pointers to the right
 * components. The fixture registers the readers and the event hub first, because loading a prefab
 * looks both up. The one test then compares each wired field with the component found in the built
 * tree.
 */
#include "ui/GameUiComponents.h"

#include <gtest/gtest.h>

#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/ui_content/UiComponents.h"
#include "ui/AlphaImage.h"
#include "ui/ButtonController.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout {
namespace {

// Gives the test a way to read _canvasGroup, which BasePopUp does not offer publicly.
class NoticePopUp : public BasePopUp {
public:
    platform::CanvasGroup* Group() const { return _canvasGroup.Get(); }
};

class GameUiComponentsTest : public testing::GameUiWorld {
protected:
    GameUiComponentsTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        // The reader hands straight over to ReadBasePopUp, so what the test sees in Group() is the
        // work of the base reader alone.
        registry.Register<NoticePopUp>("NoticePopUp", [](NoticePopUp& popUp, const nlohmann::json& fields,
                                                          platform::ContentReader& in) { ReadBasePopUp(popUp, fields, in); });
        shared.Register<EventManager>("EventManager", hub);
    }

    // The prefab stays in a member after the call, and the new tree hangs under the canvas, from
    // which TearDown later removes it.
    platform::SceneObject& Build(const char* json) {
        prefab = platform::PrefabAsset::Load("prefabs/Test", nlohmann::json::parse(json), registry, shared, sprites);
        return platform::Instantiate(*prefab, &canvas);
    }

    // Lives until after TearDown has destroyed the scene, so the controller can still detach from
    // it.
    EventManager hub;
    // No label here asks for a font; the manifest only has to be readable.
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    std::shared_ptr<platform::PrefabAsset> prefab;
};

TEST_F(GameUiComponentsTest, APrefabWiresTheButtonControllerCoverImageAndPopUpGroup) {
    // References name an object, not a component: "Sound" gives a Button to m_button, and "Cover"
    // gives an Image to the AlphaImage.
    platform::SceneObject& root = Build(R"({
      "name": "Screen",
      "children": [
        { "name": "Sound", "components": [
          { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button", "targetGraphic": "Sound" },
          { "type": "ButtonController", "m_eventManager": "EventManager", "m_button": "Sound",
            "onStateSprite": "art/ui/sound_on.svg", "offStateSprite": "art/ui/sound_off.svg" } ] },
        { "name": "Cover", "components": [ { "type": "Image" }, { "type": "AlphaImage", "image": "Cover" } ] },
        { "name": "Notice", "components": [ { "type": "CanvasGroup" },
          { "type": "NoticePopUp", "_canvasGroup": "Notice" } ] } ] })");
    platform::SceneObject& sound = *root.Find("Sound");
    const auto& controller = *sound.GetComponent<ButtonController>();
    EXPECT_EQ(controller.m_eventManager, &hub);
    EXPECT_EQ(controller.m_button.Get(), sound.GetComponent<platform::Button>());
    EXPECT_EQ(controller.onStateSprite->Name(), "art/ui/sound_on.svg");
    EXPECT_EQ(controller.offStateSprite->Name(), "art/ui/sound_off.svg");
    // Exactly one handler: none would leave the button dead, two would answer one click twice.
    EXPECT_EQ(controller.m_button->OnClick.HandlerCount(), 1u) << "the click is bound when created";

    platform::SceneObject& cover = *root.Find("Cover");
    EXPECT_EQ(cover.GetComponent<AlphaImage>()->image.Get(), cover.GetComponent<platform::Image>());
    platform::SceneObject& notice = *root.Find("Notice");
    EXPECT_EQ(notice.GetComponent<NoticePopUp>()->Group(), notice.GetComponent<platform::CanvasGroup>());
}

}  // namespace
}  // namespace rubout
