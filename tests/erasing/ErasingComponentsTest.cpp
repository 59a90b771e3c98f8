/*
 * Loads small prefabs from JSON and checks that the erasing components come out wired: names in
 * the JSON become pointers to the shared event hub, to a component of another object and to
 * sprites. The fixture registers component types and shared assets first, since loading looks them
 * up, and each test then builds its scene from text.
 */
#include "erasing/ErasingComponents.h"

#include <gtest/gtest.h>

#include "erasing/ErasingPointer.h"
#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/GraphicsComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout {
namespace {

class ErasingComponentsTest : public testing::GameUiWorld {
protected:
    ErasingComponentsTest() {
        platform::RegisterGraphicsComponents(registry);
        RegisterErasingComponents(registry);
        // The name under which a prefab's "eventManager" entry finds this hub.
        shared.Register<EventManager>("EventManager", hub);
    }

    platform::SceneObject& Build(const char* json) {
        prefab = platform::PrefabAsset::Load("prefabs/Test", nlohmann::json::parse(json), registry, shared, sprites);
        return platform::Instantiate(*prefab);
    }

    // Members are destroyed in reverse order, so the prefab goes before the sprites, shared
    // assets, registry and hub it was loaded with.
    EventManager hub;
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    std::shared_ptr<platform::PrefabAsset> prefab;
};

TEST_F(ErasingComponentsTest, APrefabWiresThePointerToTheHubTheInputAreaAndItsIconsInOrder) {
    platform::SceneObject& root = Build(R"({
      "name": "Screen",
      "children": [
        { "name": "InputArea", "components": [ { "type": "InteractableArea" } ] },
        { "name": "Eraser", "components": [
          { "type": "SpriteRenderer", "sprite": "art/ui/eraser_pink.svg" },
          { "type": "ErasingPointer", "eventManager": "EventManager", "interactableArea": "InputArea",
            "eraserIcons": ["art/ui/eraser_pink.svg", "art/ui/eraser_blue.svg"] } ] } ] })");
    const auto& pointer = *root.Find("Eraser")->GetComponent<ErasingPointer>();
    EXPECT_EQ(pointer.eventManager, &hub);
    // The JSON names an object, but the reference resolves to the InteractableArea component on
    // it.
    EXPECT_EQ(pointer.interactableArea.Get(), root.Find("InputArea")->GetComponent<InteractableArea>());
    ASSERT_EQ(pointer.eraserIcons.size(), 2u);
    EXPECT_EQ(pointer.eraserIcons[1]->Name(), "art/ui/eraser_blue.svg");
    // Creating the component is enough to subscribe it; no frame has run yet.
    EXPECT_EQ(hub.ChangeEraserIcon.HandlerCount(), 1u) << "attached when created";
}

TEST_F(ErasingComponentsTest, ABrokenIconEntryIsReportedByItsIndex) {
    // The inner catch checks the message, then rethrows so that the outer macro can check the
    // type. Indexes count from zero, so the number 7 is entry 1.
    EXPECT_THROW(
        {
            try {
                Build(R"({ "name": "Eraser", "components": [
                  { "type": "ErasingPointer", "eraserIcons": ["art/ui/eraser_pink.svg", 7] } ] })");
            } catch (const platform::ContentError& e) {
                EXPECT_NE(std::string(e.what()).find("eraserIcons[1]"), std::string::npos) << e.what();
                throw;
            }
        },
        platform::ContentError);
}

}  // namespace
}  // namespace rubout
