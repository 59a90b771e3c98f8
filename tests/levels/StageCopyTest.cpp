// The copy of a stage's description into LevelData, on a small stage that
// has one of everything the copy reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelWorld.h"
#include "core/StageTemplates.h"

namespace rubout {
namespace {

using nlohmann::json;
using platform::Handle;
using platform::SceneObject;
using platform::SpriteRenderer;
using testing::LevelWorld;

// Two erasable objects: "Two" with two children and its own settings, "Four"
// with four children and none. Decoys and blocks mix active and inactive
// objects, renderers switched off, and objects without a renderer.
const char* const kFullStage = R"({
  "name": "Full",
  "components": [{
    "type": "StageComponent", "arrayOfErasingObjects": ["Two", "Four"], "nonPlayableErasingObjects": "Decoys",
    "disableWhenErased": "Gloom", "localizeID": "stage_full", "enableOnFinish": "Finish", "blockBounds": "Blocks",
    "listToDisable": ["Gloom", "Finish"], "listToEnable": ["Finish"], "holdNonPlayOn": true }],
  "children": [
    { "name": "Two",
      "components": [{ "type": "SpriteRenderer" },
                     { "type": "CustomLevelSettings", "extendedSize": [0.5, 1], "offsetPos": [0.25, -0.5],
                       "customErasingPercent": 0.75 }],
      "children": [{ "name": "TwoShown" }, { "name": "TwoUnread" }] },
    { "name": "Four", "components": [{ "type": "SpriteRenderer" }],
      "children": [{ "name": "FourShown" }, { "name": "FourUnread" }, { "name": "FourHidden" },
                   { "name": "FourDecoys" }] },
    { "name": "Decoys", "components": [{ "type": "SpriteRenderer" }],
      "children": [
        { "name": "Off", "components": [{ "type": "SpriteRenderer", "enabled": false },
                                        { "type": "CustomLevelSettings", "extendedSize": [2, 3], "offsetPos": [1, 1] }] },
        { "name": "Hidden", "active": false, "components": [{ "type": "SpriteRenderer" }],
          "children": [{ "name": "UnderHidden", "components": [{ "type": "SpriteRenderer" }] }] },
        { "name": "Bare", "children": [{ "name": "UnderBare", "components": [{ "type": "SpriteRenderer" }] }] },
        { "name": "Last", "components": [{ "type": "SpriteRenderer" }] } ] },
    { "name": "Blocks",
      "children": [{ "name": "BlockHidden", "active": false, "components": [{ "type": "SpriteRenderer" }] },
                   { "name": "Block", "components": [{ "type": "SpriteRenderer" }] }] },
    { "name": "Gloom" },
    { "name": "Finish", "active": false }
  ]
})";

// A null handle becomes "-" instead of being dropped, so a name's place in the result is still its
// index in the array under test.
std::vector<std::string> Names(const std::vector<Handle<SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object ? object->Name() : "-");
    return names;
}

// Renderers go by the name of the object that carries them, which lets both overloads be compared
// with names from the stage JSON.
std::vector<std::string> Names(const std::vector<Handle<SpriteRenderer>>& renderers) {
    std::vector<std::string> names;
    for (const auto& renderer : renderers) names.push_back(renderer ? renderer->GetObject().Name() : "-");
    return names;
}

// Starts each test with the Full stage already loaded through the level manager, so the tests read
// what a real load left in world.data.levelData. Plain waits as the second stage for the test that
// moves on.
class StageCopy : public ::testing::Test {
protected:
    StageCopy() {
        world.Write("stages/Full.json", kFullStage);
        world.WriteStage("Plain", testing::MinimalStage("Plain"));
        world.SetSequence({"stages/Full", "stages/Plain"});
        world.Start();
        // Attached before LoadLevel is raised, because the event fires while the frames below run.
        // The names are taken inside the handler: if the copy ran after the event, this would hold
        // an empty or partial list even though levelData looks right once the frames are over.
        world.hub.erasingEvents.OnLevelLoaded.Attach(this, "reader", [this] {
            seenAtRaise = Names(world.data.levelData.EnableWhenErasedArray);
        });
        world.hub.erasingEvents.LoadLevel.Raise();
        world.RunFrames();
    }

    LevelWorld world;
    // What EnableWhenErasedArray held at the moment of OnLevelLoaded, not at the end of the load.
    std::vector<std::string> seenAtRaise;
};

// The per-object arrays run parallel to arrayOfErasingObjects: index 0 is "Two", index 1 is
// "Four". Child 0 goes to EnableWhenErasedArray, child 2 to DisableWhenErasedPerIndex and child 3
// to NonPlayableErasingObjectsPerIndex. "Two" has just two children, so it keeps its place in the
// last two arrays with a null handle. Child 1 shows up in none of them.
TEST_F(StageCopy, ErasableObjectsGiveChildZeroChildrenTwoAndThreeWhenTheyHaveFourAndTheirSettings) {
    const LevelData& data = world.data.levelData;
    EXPECT_EQ(Names(data.ArrayOfErasingSpriteRenderers), (std::vector<std::string>{"Two", "Four"}));
    EXPECT_EQ(Names(data.EnableWhenErasedArray), (std::vector<std::string>{"TwoShown", "FourShown"}));
    EXPECT_EQ(Names(data.DisableWhenErasedPerIndex), (std::vector<std::string>{"-", "FourHidden"}));
    EXPECT_EQ(Names(data.NonPlayableErasingObjectsPerIndex), (std::vector<std::string>{"-", "FourDecoys"}));
    // "Two" brings its own CustomLevelSettings, "Four" has none and gets zeros at index 1. The
    // two-number offsetPos [0.25, -0.5] becomes a Vec3 with z 0.
    EXPECT_EQ(data.ExtendedZonesArray, (std::vector<platform::Vec2>{{0.5f, 1}, {0, 0}}));
    EXPECT_EQ(data.OffsetPosArray, (std::vector<platform::Vec3>{{0.25f, -0.5f, 0}, {0, 0, 0}}));
    EXPECT_EQ(data.CustomErasingPercent, (std::vector<float>{0.75f, 0}));
    EXPECT_EQ(seenAtRaise, (std::vector<std::string>{"TwoShown", "FourShown"})) << "filled before OnLevelLoaded";
    EXPECT_EQ(world.levelsLoaded, 1);
}

// The walk starts with the named object itself, so "Decoys" comes first. "Off" counts although its
// renderer is disabled, since the object is active. "Hidden" is inactive and takes "UnderHidden"
// out with it. "Bare" has no renderer to give, but its child is still visited.
TEST_F(StageCopy, DecoysAndBlocksAreTheRenderersOfActiveObjectsDepthFirstSwitchedOffOnesIncluded) {
    const LevelData& data = world.data.levelData;
    ASSERT_TRUE(data.NonPlayableErasingObjects);
    EXPECT_EQ(Names(*data.NonPlayableErasingObjects), (std::vector<std::string>{"Decoys", "Off", "UnderBare", "Last"}));
    // Parallel to the four names above: "Off" is at index 1 and is the one decoy with settings, so
    // its [2, 3] and [1, 1] land there between zeros.
    EXPECT_EQ(data.NonPlayExtendedZonesArray, (std::vector<platform::Vec2>{{0, 0}, {2, 3}, {0, 0}, {0, 0}}));
    EXPECT_EQ(data.NonPlayOffsetPosArray, (std::vector<platform::Vec3>{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}}));
    ASSERT_TRUE(data.BlockBounds);
    // "Blocks" has no renderer of its own and "BlockHidden" is inactive, which leaves one.
    EXPECT_EQ(Names(*data.BlockBounds), (std::vector<std::string>{"Block"}));
}

TEST_F(StageCopy, TheStagesOwnFieldsAreCopiedAsTheyAre) {
    const LevelData& data = world.data.levelData;
    EXPECT_EQ(data.DisableWhenErased->Name(), "Gloom");
    EXPECT_EQ(data.LocalizeID, "stage_full");
    // "Finish" is inactive in the stage and must still be found by name; the active-only rule
    // belongs to the decoy and block walks.
    EXPECT_EQ(data.EnableOnFinish->Name(), "Finish");
    // Order follows the JSON, and "Finish" may stand in both lists.
    EXPECT_EQ(Names(data.listToDisable), (std::vector<std::string>{"Gloom", "Finish"}));
    EXPECT_EQ(Names(data.listToEnable), (std::vector<std::string>{"Finish"}));
    EXPECT_TRUE(data.holdNonPlayOn);
}

TEST_F(StageCopy, AStageWithoutDecoysOrBlocksLeavesThemUnsetAndTheDecoyArraysAsTheyWere) {
    // Winning and finishing Full brings on Plain, which is copied into the same LevelData. That
    // makes leftovers from the first stage visible.
    world.hub.erasingEvents.OnLevelWon.Raise();
    world.hub.erasingEvents.FinishStage();
    world.RunFrames();
    const LevelData& data = world.data.levelData;
    // Shows that Plain has really been copied; otherwise the checks below would be looking at
    // Full's data.
    ASSERT_EQ(Names(data.ArrayOfErasingSpriteRenderers), (std::vector<std::string>{"Thing"}));
    EXPECT_FALSE(data.NonPlayableErasingObjects);
    EXPECT_FALSE(data.BlockBounds);
    // Four entries remain from Full's decoys. With NonPlayableErasingObjects unset, the length of
    // these two arrays says nothing about the current stage.
    EXPECT_EQ(data.NonPlayExtendedZonesArray.size(), 4u);
    EXPECT_EQ(data.NonPlayOffsetPosArray.size(), 4u);
    EXPECT_EQ(data.CustomErasingPercent, (std::vector<float>{0})) << "per-object arrays are made afresh";
    EXPECT_FALSE(data.EnableOnFinish);
    EXPECT_FALSE(data.holdNonPlayOn);
}

// The decoy root and the block region are active themselves, under a parent
// that is not: the player sees neither, so neither may cancel a stroke.
TEST(StageCopyHidden, DecoysAndBlocksUnderAnInactiveParentAreNotTaken) {
    LevelWorld world;
    json hidden = testing::Object("Hidden", json::array(),
                                  {testing::Object("Decoys", {testing::Sprite()}, {testing::Object("Decoy", {testing::Sprite()})}),
                                   testing::Object("Blocks", json::array(), {testing::Object("Block", {testing::Sprite()})})});
    // The parent alone is switched off. A check of each object's own flag would let "Decoys",
    // "Decoy" and "Block" through, so the copy has to take the ancestors into account.
    hidden["active"] = false;
    json components = {{{"type", "StageComponent"},
                        {"arrayOfErasingObjects", {"Thing"}},
                        {"nonPlayableErasingObjects", "Hidden/Decoys"},
                        {"blockBounds", "Hidden/Blocks"},
                        {"disableWhenErased", "Thing"}}};
    world.WriteStage("Hidden", testing::Object("Hidden", components, {testing::Erasable("Thing", 1), hidden}));
    world.SetSequence({"stages/Hidden"});
    world.Start();
    world.hub.erasingEvents.LoadLevel.Raise();
    world.RunFrames();
    ASSERT_EQ(world.levelsLoaded, 1);
    const LevelData& data = world.data.levelData;
    // Differs from the Plain stage, where no decoys are named and the list is unset. Code that
    // reads it has to cope with both states.
    ASSERT_TRUE(data.NonPlayableErasingObjects) << "the stage names decoys: the list is set, and empty";
    EXPECT_EQ(Names(*data.NonPlayableErasingObjects), std::vector<std::string>{});
    ASSERT_TRUE(data.BlockBounds);
    EXPECT_EQ(Names(*data.BlockBounds), std::vector<std::string>{});
}

// One row of the table below: the first three fields set up the stage and label failures, the last
// two are the names expected in LevelData afterwards.
struct OptionsCase {
    const char* what;
    // Written into the StageComponent as it is; whether a component exists to act on it is the
    // separate field below.
    bool hasAdditionalOptions;
    bool withOptionsComponent;
    const char* erased;
    const char* decoys;  // "" for none
};

// The stage lists only "Placeholder" and no decoys, so "Word1" and "Decoys1" can come from nowhere
// but the options component. Both conditions are needed: with the flag off or the component
// absent, the load still completes and the stage's own list stands.
TEST(StageCopyOptions, AdditionalOptionsRunOnlyWhenTheStageAsksAndThenBeforeAnythingIsRead) {
    const OptionsCase cases[] = {
        {"on", true, true, "Word1", "Decoys1"},
        {"off, the component present", false, true, "Placeholder", ""},
        {"on, no component", true, false, "Placeholder", ""},
    };
    for (const OptionsCase& c : cases) {
        LevelWorld world;
        // With "ru" the component is expected to pick slot 1 of its path lists. It is set before
        // the load, during which the choice is made.
        world.application.SetLanguageOverride("ru");
        json words = json::array(), decoys = json::array(), wordPaths = json::array(), decoyPaths = json::array();
        // Ten slots with the number in each name, so that a wrong pick shows up as a different
        // name in the failure.
        for (int slot = 0; slot < 10; ++slot) {
            const std::string n = std::to_string(slot);
            words.push_back(testing::Object("Word" + n, {testing::Sprite(false)}, {testing::Object("Shown")}));
            decoys.push_back(testing::Object("Decoys" + n, {testing::Sprite()}));
            // The decoy walk skips inactive objects. Finding "Decoys1" in the result therefore
            // also shows that the options switched it on before the copy read the stage.
            decoys.back()["active"] = false;
            wordPaths.push_back("Words/Word" + n);
            decoyPaths.push_back("AllDecoys/Decoys" + n);
        }
        json components = {{{"type", "StageComponent"},
                            {"arrayOfErasingObjects", {"Placeholder"}},
                            {"disableWhenErased", "Placeholder"},
                            {"hasAdditionalOptions", c.hasAdditionalOptions}}};
        if (c.withOptionsComponent)
            components.push_back({{"type", "LevelWithLocalizeText"},
                                  {"erasingObjPerLanguage", wordPaths},
                                  {"nonPlayObjPerLanguage", decoyPaths}});
        world.WriteStage("Words", testing::Object("Words", components,
                                                  {testing::Erasable("Placeholder", 1),
                                                   testing::Object("Words", json::array(), words),
                                                   testing::Object("AllDecoys", json::array(), decoys)}));
        world.SetSequence({"stages/Words"});
        world.Start();
        world.hub.erasingEvents.LoadLevel.Raise();
        world.RunFrames();

        const LevelData& data = world.data.levelData;
        // An ASSERT leaves the whole test, not just this case, so later rows do not run after a
        // failed load.
        ASSERT_EQ(world.levelsLoaded, 1) << c.what;
        EXPECT_EQ(Names(data.ArrayOfErasingSpriteRenderers), (std::vector<std::string>{c.erased})) << c.what;
        const std::vector<std::string> expectedDecoys =
            std::string(c.decoys).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.decoys};
        // An unset list and an empty one count as the same here; the rows without decoys do not
        // tell them apart.
        EXPECT_EQ(data.NonPlayableErasingObjects ? Names(*data.NonPlayableErasingObjects) : std::vector<std::string>{},
                  expectedDecoys)
            << c.what;
    }
}

}  // namespace
}  // namespace rubout
