// Which art a stage names as the sprites of its objects to erase, so the
// worker probes exactly that art and nothing else.
#include "erasing/MaskArt.h"

#include <gtest/gtest.h>

#include "erasing/EraseMask.h"

namespace rubout {
namespace {

// Paths start below the stage's root, and only the named object's own sprite counts: "Cloud" gives
// its art but not that of its child "Rays". "Window/Dirt" covers the sprite written as an object
// with a texture, "Gone/Missing" resolves to nothing and is skipped, and the decoys stay out. The
// art of each language's words follows, whatever the device language.
TEST(MaskArt, FindsTheSpritesOfTheObjectsToEraseAndOfEachLanguagesObjects) {
    const auto stage = nlohmann::json::parse(R"({
      "name": "Stage",
      "components": [
        {"type": "StageComponent", "arrayOfErasingObjects": ["Cloud", "Window/Dirt", "Gone/Missing"],
         "nonPlayableErasingObjects": "Decoys"},
        {"type": "LevelWithLocalizeText", "erasingObjPerLanguage": ["Words/En", "Words/De"]}
      ],
      "children": [
        {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "art/background.svg"}]},
        {"name": "Cloud", "components": [{"type": "SpriteRenderer", "sprite": "art/cloud.svg"}],
         "children": [{"name": "Rays", "components": [{"type": "SpriteRenderer", "sprite": "art/rays.svg"}]}]},
        {"name": "Window", "children": [
          {"name": "Frame", "components": [{"type": "SpriteRenderer", "sprite": "art/frame.svg"}]},
          {"name": "Dirt", "components": [{"type": "SpriteRenderer", "sprite": {"texture": "art/dirt.svg"}}]}]},
        {"name": "Decoys", "children": [
          {"name": "Decoy", "components": [{"type": "SpriteRenderer", "sprite": "art/decoy.svg"}]}]},
        {"name": "Words", "children": [
          {"name": "En", "components": [{"type": "SpriteRenderer", "sprite": "art/en.svg"}]},
          {"name": "De", "components": [{"type": "SpriteRenderer", "sprite": "art/de.svg"}]}]}
      ]
    })");
    std::vector<std::string> art;
    MaskArt::Find(stage, art);
    EXPECT_EQ(art, (std::vector<std::string>{"art/cloud.svg", "art/dirt.svg", "art/en.svg", "art/de.svg"}));

    // Valid JSON of the wrong shape must yield no art rather than throw: no components, an array
    // as root, a number in place of the list, and children that are no array.
    for (const char* other : {R"({"roots": []})", R"([1, 2])", R"({"components": [{"arrayOfErasingObjects": 3}]})",
                              R"({"components": [{"arrayOfErasingObjects": [7, "X"]}], "children": {"X": 1}})"}) {
        art.clear();
        MaskArt::Find(nlohmann::json::parse(other), art);
        EXPECT_TRUE(art.empty()) << other;
    }
}

// Indices count along rows, so a cell maps to row * 32 + 2 * column. The last one, column 15 of
// row 15, gives 480 + 30 = 510.
TEST(MaskArt, ProbesThePixelsAWholeSpritesMaskSamples) {
    const std::vector<std::size_t> pixels = MaskArt::ProbePixels(32, 16);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(EraseMask::CellCount));
    // Cell (column, row) samples pixel (2 column, row) of a 32-wide texture.
    EXPECT_EQ(pixels[0], 0u);
    EXPECT_EQ(pixels[1], 2u);
    EXPECT_EQ(pixels[EraseMask::Width], 32u);
    EXPECT_EQ(pixels.back(), 15u * 32u + 30u);
}

}  // namespace
}  // namespace rubout
