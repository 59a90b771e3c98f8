/*
 * Builds prefabs from JSON text with the registered UI component loaders and checks that the
 * fields reach the live components. Build() parses the text, loads it as a PrefabAsset through the
 * registry and a provider that hands out one sprite, then instantiates it; the tests look up
 * objects by path and read them back. The loaders must be registered before a prefab is loaded,
 * which the fixture's constructor sees to. A second test feeds in bad values and expects errors
 * that name the field.
 */
#include "platform/ui_content/UiComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace platform {
namespace {

// Takes the build folder from the environment and falls back to the working directory when the
// variable is unset, so a run without it must start in the build folder to find the fonts.
std::filesystem::path ContentRoot() {
    const char* build = std::getenv("RUBOUT_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / "content";
}

// Every sprite a template asks for is the same small white square.
class OneSprite : public AssetProvider {
public:
    std::shared_ptr<void> Provide(const std::string&, std::type_index type) override {
        // The result is a pointer to void, which no longer carries its type, so a request for
        // anything but a Sprite must throw rather than receive one.
        if (type != typeid(Sprite)) throw ContentError("only sprites here");
        return sprite;
    }
    std::shared_ptr<void> ProvideInline(const nlohmann::json&, std::type_index type) override {
        return Provide({}, type);
    }
    // Two by two pixels of four bytes each make the 16 bytes, all at 255.
    std::shared_ptr<Sprite> sprite = Sprite::Whole(Texture::FromImage({2, 2, std::vector<std::uint8_t>(16, 255)}));
};

class UiComponentsTest : public ::testing::Test {
protected:
    UiComponentsTest() { RegisterUiComponents(registry, text.Fonts()); }

    // The prefab is kept in a member, so it outlives this call and stays alive while the test uses
    // the objects made from it. A further call replaces it.
    SceneObject& Build(const char* json) {
        prefab = PrefabAsset::Load("prefabs/Test", nlohmann::json::parse(json), registry, shared, sprites);
        return Instantiate(*prefab);
    }

    // Members are built in this order and destroyed in reverse, so the device is there before the
    // graphics made from it and goes after them.
    NullRenderDevice device{{540, 960}};
    Graphics graphics{device, RUBOUT_SOURCE_DIR "/content/shaders"};
    Runtime runtime;
    TextSystem text{ContentRoot()};
    ComponentRegistry registry;
    SharedAssets shared;
    OneSprite sprites;
    std::shared_ptr<PrefabAsset> prefab;
};

TEST_F(UiComponentsTest, APopupPrefabBuildsWiredInterfaceComponents) {
    SceneObject& root = Build(R"({
      "name": "Popup",
      "components": [ { "type": "Canvas", "referenceResolution": [720, 1280], "match": 1, "sortingOrder": 3 },
                      { "type": "CanvasGroup", "alpha": 0.5, "interactable": false } ],
      "children": [
        { "name": "Ok",
          "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 120] },
                          { "type": "Image", "sprite": "art/button.svg", "imageType": "Filled", "fillAmount": 0.5,
                            "color": [1, 0, 0, 1] },
                          { "type": "Button", "targetGraphic": "Ok", "transition": "None" } ],
          "children": [ { "name": "Label", "components": [
            { "type": "TextLabel", "font": "Comfortaa", "text": "OK", "fontSize": 48, "horizontal": "Center",
              "vertical": "Middle", "wordWrap": false, "raycastTarget": false,
              "material": { "outlineWidth": 2, "outlineColor": [0, 0, 0, 1], "shadowOffset": [1, -1] } } ] } ] },
        { "name": "Volume",
          "components": [ { "type": "Slider", "minValue": 1, "maxValue": 5, "value": 3, "wholeNumbers": true,
                            "fillRect": "Volume/Fill", "handleRect": "Volume/Handle" } ],
          "children": [ { "name": "Fill", "components": [ { "type": "RectTransform" } ] },
                        { "name": "Handle", "components": [ { "type": "RectTransform" } ] } ] } ]
    })");

    const auto& canvas = *root.GetComponent<Canvas>();
    EXPECT_EQ(canvas.ReferenceResolution(), (Vec2{720, 1280}));
    EXPECT_EQ(canvas.Match(), 1);
    EXPECT_EQ(canvas.SortingOrder(), 3);
    EXPECT_FALSE(root.GetComponent<CanvasGroup>()->Interactable());

    SceneObject& ok = *root.Find("Ok");
    const auto& image = *ok.GetComponent<Image>();
    // Comparing pointers works because the provider returns the same sprite whatever path is asked
    // for.
    EXPECT_EQ(image.GetSprite(), sprites.sprite);
    EXPECT_EQ(image.GetType(), Image::Type::Filled);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ok.GetComponent<RectTransform>()->AnchorMax(), (Vec2{1, 0}));
    const auto& button = *ok.GetComponent<Button>();
    // The JSON gives the target as the object name "Ok"; loading turns it into a reference to the
    // Image on that object.
    EXPECT_EQ(button.targetGraphic.Get(), &image);
    EXPECT_EQ(button.GetTransition(), Selectable::Transition::None);

    const auto& label = *root.Find("Ok/Label")->GetComponent<TextLabel>();
    EXPECT_EQ(label.Text(), "OK");
    EXPECT_TRUE(label.GetFont());
    EXPECT_EQ(label.Horizontal(), HorizontalAlign::Center);
    EXPECT_FALSE(label.RaycastTarget());
    EXPECT_EQ(label.Material().outlineWidth, 2);
    EXPECT_EQ(label.Material().shadowOffset, (Vec2{1, -1}));
    EXPECT_EQ(label.Material().fill, Color::White()) << "an unnamed part keeps its default";

    const auto& slider = *root.Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(slider.MaxValue(), 5);
    // The paths start at the prefab's root, not at the slider's own object, hence "Volume/Fill"
    // and not "Fill".
    EXPECT_EQ(slider.fillRect.Get(), root.Find("Volume/Fill")->GetComponent<RectTransform>());
    // The value 3 in the range 1 to 5 gives (3 - 1) / (5 - 1) = 0.5 as the handle's anchor.
    EXPECT_FLOAT_EQ(slider.handleRect->AnchorMin().x, 0.5f) << "the handle is placed once the slider is enabled";
}

TEST_F(UiComponentsTest, UnknownNamesAreContentErrorsThatNameTheField) {
    // Reaching the line after Build() means that nothing was thrown. That failure is not fatal, so
    // the remaining cases still run; an exception of another type is not caught here and fails the
    // test.
    const auto expectError = [this](const char* json, const char* field) {
        try {
            Build(json);
            ADD_FAILURE() << "no error for " << field;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    };
    expectError(R"({ "name": "A", "components": [ { "type": "Image", "imageType": "Sliced" } ] })", "imageType");
    expectError(R"({ "name": "B", "components": [ { "type": "TextLabel", "font": "Papyrus" } ] })", "font");
    // This case is a wrong type rather than an unknown name, and it lies one level down: the
    // message must name the inner key, not just "material".
    expectError(R"({ "name": "C", "components": [ { "type": "TextLabel", "material": { "outlineWidth": "thick" } } ] })",
                "outlineWidth");
}

}  // namespace
}  // namespace platform
