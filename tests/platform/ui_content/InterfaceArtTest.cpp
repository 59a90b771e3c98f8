// Which art of a template waits for its first draw, as the game's loads decide it.
#include <gtest/gtest.h>

#include "platform/ui_content/InterfaceArt.h"

namespace platform {
namespace {

// Parses the document and returns what KeepInterfaceArt adds to an empty map, so a test sees the
// result of one document alone. The default set names the component type that marks an object as
// not shown in this run.
ArtKeepings Keep(const char* document, const std::set<std::string>& neverShown = {"DebugOnly"}) {
    ArtKeepings keepings;
    KeepInterfaceArt(nlohmann::json::parse(document), neverShown, keepings);
    return keepings;
}

// One prefab with a canvas, shaped like the erasing screen's.
constexpr const char* Screen = R"({ "name": "Module", "children": [
  { "name": "Eraser", "components": [ { "type": "SpriteRenderer", "sprite": "art/eraser.svg" } ] },
  { "name": "Mark", "active": false, "components": [ { "type": "SpriteRenderer", "sprite": "art/mark.svg" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Pill", "components": [ { "type": "Image", "sprite": "art/pill.svg" } ] },
    { "name": "Hint", "components": [
        { "type": "Image", "sprite": "art/hint_on.svg" },
        { "type": "ButtonController", "onStateSprite": "art/hint_on.svg", "offStateSprite": "art/hint_off.svg" } ],
      "children": [ { "name": "Dots", "active": false, "components": [ { "type": "Image", "sprite": "art/dots.svg" } ] } ] },
    { "name": "PopUp", "components": [ { "type": "CanvasGroup", "alpha": 0 } ], "children": [
      { "name": "Panel", "components": [ { "type": "Image", "sprite": "art/panel.svg" } ] } ] },
    { "name": "Shown", "components": [ { "type": "CanvasGroup", "alpha": 1 } ], "children": [
      { "name": "Panel", "components": [ { "type": "Image", "sprite": "art/panel.svg" } ] } ] },
    { "name": "Debug", "components": [ { "type": "Image", "sprite": "art/debug.svg" }, { "type": "DebugOnly" } ] },
    { "name": "Icon", "active": false, "components": [ { "type": "Image", "sprite": "art/eraser.svg" } ] } ] } ] })";

// The template mixes reasons for one sprite to be kept, so the cases also fix which reason wins.
// The eraser is drawn by the scene and by an inactive canvas icon and ends as Always; the panel
// lies under a group of alpha 0 and another of alpha 1 and ends as WhileDrawn.
TEST(InterfaceArt, HiddenCanvasArtWaitsShownCanvasArtMayLeaveAndSceneArtStays) {
    const ArtKeepings keepings = Keep(Screen);
    const struct {
        const char* art;
        ArtKeeping keeping;
    } cases[] = {
        {"art/eraser.svg", ArtKeeping::Always},     // the scene draws it, a hidden canvas icon too
        {"art/mark.svg", ArtKeeping::Always},       // scene art, even when inactive: a win reveals it
        {"art/pill.svg", ArtKeeping::WhileDrawn},   // on show when the template is built
        {"art/hint_on.svg", ArtKeeping::WhileDrawn},
        {"art/hint_off.svg", ArtKeeping::WhileDrawn},  // a sprite swapper counts for its shown object
        {"art/dots.svg", ArtKeeping::WhenDrawn},    // inactive
        {"art/panel.svg", ArtKeeping::WhileDrawn},  // a transparent pop-up's, but also a shown one's
        {"art/debug.svg", ArtKeeping::WhenDrawn},   // never shown in this run
    };
    for (const auto& c : cases) {
        // The assertion comes first because at() throws on a missing key, which would end the test
        // without naming the art.
        ASSERT_TRUE(keepings.contains(c.art)) << c.art;
        EXPECT_EQ(keepings.at(c.art), c.keeping) << c.art;
    }
    // The listed paths are distinct and were all found, so equal sizes mean that the map holds no
    // further art.
    EXPECT_EQ(keepings.size(), std::size(cases));
}

// Here the canvas and the group of alpha 0 sit on the same root object, and the star below it
// still counts as hidden.
TEST(InterfaceArt, ATransparentPopUpsOwnArtWaitsAndADebugRunShowsTheDebugArt) {
    const char* popUp = R"({ "name": "PopUp", "components": [ { "type": "Canvas" }, { "type": "CanvasGroup", "alpha": 0 } ],
      "children": [ { "name": "Star", "components": [ { "type": "Image", "sprite": "art/star_empty.svg" },
                                                      { "type": "StarItem", "full": "art/star_full.svg" } ] } ] })";
    // The full star is named under the key "full" of a component that is no image, yet it is
    // collected and waits like the sprite beside it.
    EXPECT_EQ(Keep(popUp), (ArtKeepings{{"art/star_empty.svg", ArtKeeping::WhenDrawn},
                                        {"art/star_full.svg", ArtKeeping::WhenDrawn}}));
    // With an empty set DebugOnly hides nothing, so the same art moves from WhenDrawn to
    // WhileDrawn.
    EXPECT_EQ(Keep(Screen, {}).at("art/debug.svg"), ArtKeeping::WhileDrawn);
}

// Covers the other document shapes: a scene has a "roots" array in place of a single root object,
// and a material has a "textures" map and no canvas, so its texture stays Always.
TEST(InterfaceArt, ScenesMaterialsAndOtherFilesKeepTheirArt) {
    const char* scene = R"({ "roots": [
      { "name": "Loading", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Logo", "components": [ { "type": "Image", "sprite": "art/logo.svg" } ] } ] },
      { "name": "Sky", "components": [ { "type": "SpriteRenderer", "sprite": "art/sky.svg" } ] } ] })";
    EXPECT_EQ(Keep(scene),
              (ArtKeepings{{"art/logo.svg", ArtKeeping::WhileDrawn}, {"art/sky.svg", ArtKeeping::Always}}));
    const char* material = R"({ "shader": "sprite", "textures": { "_MaskTex": "art/mask.png" } })";
    EXPECT_EQ(Keep(material), (ArtKeepings{{"art/mask.png", ArtKeeping::Always}}));
    EXPECT_TRUE(Keep(R"([1, "art/odd.svg"])").empty()) << "not a template: nothing to say";
}

}  // namespace
}  // namespace platform
