/*
 * Checks the components a stage is built from: that their fields are filled from JSON, that a
 * localized stage swaps in the word and decoys of the device's language, and that broken stages
 * are reported by object and rule. The stages are written as JSON in the tests, loaded as prefabs
 * and instantiated detached by the fixture, which also owns them. The tests then read the
 * components or call their methods directly, without running frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StartUpFakes.h"
#include "core/StageTemplates.h"
#include "core/CustomLevelSettings.h"
#include "core/LanguageSlot.h"
#include "core/LevelWithLocalizeText.h"
#include "core/StageComponent.h"
#include "core/StageComponents.h"
#include "core/StageConventions.h"
#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/GraphicsComponents.h"
#include "platform/runtime/Runtime.h"

namespace rubout {
namespace {

using nlohmann::json;
using platform::SceneObject;
using platform::SpriteRenderer;
using testing::Erasable;
using testing::Object;
using testing::Sprite;

class StageContent : public ::testing::Test {
protected:
    // The stage components are registered with the application object, whose language override
    // later decides which slot a localized stage picks.
    StageContent() {
        platform::RegisterGraphicsComponents(registry);
        RegisterStageComponents(registry, application);
    }

    // The stage's root, built detached with its references filled in.
    SceneObject& Build(const json& document) {
        const auto prefab = platform::PrefabAsset::Load("stages/Test", document, registry, shared, noAssets);
        // Ownership moves into the fixture. The returned reference stays valid when the vector
        // grows, since only the pointers are moved and not the objects.
        instances.push_back(std::move(platform::InstantiateDetached(*prefab).front()));
        return *instances.back();
    }

    platform::Runtime runtime{true};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    fakes::NoAssets noAssets;
    platform::Application application;
    // Declared last so that the built objects are destroyed before the application, registry and
    // runtime above.
    std::vector<std::unique_ptr<SceneObject>> instances;
};

// References are written as object names and must come back as the matching objects. Arrays keep
// their order: entry 0 is Cloud and entry 1 is Sun.
TEST_F(StageContent, StageComponentsReadEveryFieldUnderTheNameStageDesignersWrite) {
    SceneObject& root = Build(Object(
        "Stage",
        {{{"type", "StageComponent"},
          {"arrayOfErasingObjects", {"Cloud", "Sun"}},
          {"nonPlayableErasingObjects", "Decoys"},
          {"disableWhenErased", "Gloom"},
          {"localizeID", "stage_07_task"},
          {"enableOnFinish", "Rays"},
          {"blockBounds", "Blocks"},
          {"hasAdditionalOptions", true},
          {"listToDisable", {"Gloom", "Blocks"}},
          {"listToEnable", {"Rays"}},
          {"holdNonPlayOn", true}}},
        {Object("Cloud", {Sprite(), {{"type", "CustomLevelSettings"},
                                     {"extendedSize", {0.5, 1}},
                                     {"offsetPos", {-0.25, 2}},
                                     {"customErasingPercent", 0.8}}}),
         Object("Sun", {Sprite()}), Object("Decoys"), Object("Gloom"), Object("Rays"), Object("Blocks")}));

    const auto& stage = *root.GetComponent<StageComponent>();
    ASSERT_EQ(stage.arrayOfErasingObjects.size(), 2u);
    EXPECT_EQ(stage.arrayOfErasingObjects[0]->GetObject().Name(), "Cloud");
    EXPECT_EQ(stage.arrayOfErasingObjects[1]->GetObject().Name(), "Sun");
    EXPECT_EQ(stage.nonPlayableErasingObjects->Name(), "Decoys");
    EXPECT_EQ(stage.disableWhenErased->Name(), "Gloom");
    EXPECT_EQ(stage.localizeID, "stage_07_task");
    EXPECT_EQ(stage.enableOnFinish->Name(), "Rays");
    EXPECT_EQ(stage.blockBounds->Name(), "Blocks");
    EXPECT_TRUE(stage.hasAdditionalOptions);
    ASSERT_EQ(stage.listToDisable.size(), 2u);
    EXPECT_EQ(stage.listToDisable[1]->Name(), "Blocks");
    ASSERT_EQ(stage.listToEnable.size(), 1u);
    EXPECT_TRUE(stage.holdNonPlayOn);

    const auto& custom = *root.Find("Cloud")->GetComponent<CustomLevelSettings>();
    EXPECT_EQ(custom.extendedSize, (platform::Vec2{0.5f, 1}));
    EXPECT_EQ(custom.offsetPos, (platform::Vec2{-0.25f, 2}));
    // 0.8 has no exact binary form, so it is compared with a tolerance; the vectors above use
    // values such as 0.5 and -0.25 that are exact.
    EXPECT_FLOAT_EQ(custom.customErasingPercent, 0.8f);
}

// The stage gives only the list of objects to erase, and the settings component only its type, so
// every value checked here is a default.
TEST_F(StageContent, OptionalReferencesLeftOutReadAsUnsetAndSettingsAsZero) {
    SceneObject& root = Build(Object("Stage", {{{"type", "StageComponent"}, {"arrayOfErasingObjects", {"Cloud"}}}},
                                     {Object("Cloud", {Sprite(), {{"type", "CustomLevelSettings"}}})}));
    const auto& stage = *root.GetComponent<StageComponent>();
    EXPECT_FALSE(stage.nonPlayableErasingObjects);
    EXPECT_FALSE(stage.enableOnFinish);
    EXPECT_FALSE(stage.blockBounds);
    EXPECT_FALSE(stage.hasAdditionalOptions);
    const auto& custom = *root.Find("Cloud")->GetComponent<CustomLevelSettings>();
    EXPECT_EQ(custom.extendedSize, (platform::Vec2{}));
    EXPECT_EQ(custom.customErasingPercent, 0);
}

// A stage whose word to erase and decoys exist once per language slot; the
// template shows none of them.
json LocalizedStage(int slots) {
    // Words and decoys are built in step with their path lists, so position n in each list belongs
    // to slot n. With 10 slots the last paths are "Words/Word9" and "AllDecoys/Decoys9", both
    // relative to the stage's root.
    json words = json::array(), decoys = json::array(), wordPaths = json::array(), decoyPaths = json::array();
    for (int slot = 0; slot < slots; ++slot) {
        const std::string n = std::to_string(slot);
        words.push_back(Object("Word" + n, {Sprite(false)}, {Object("Erased")}));
        decoys.push_back(Object("Decoys" + n, {Sprite()}));
        // Hidden by switching the whole object off, whereas a word is hidden through its sprite;
        // the test therefore checks ActiveSelf for the decoys and IsEnabled for the word.
        decoys.back()["active"] = false;
        wordPaths.push_back("Words/Word" + n);
        decoyPaths.push_back("AllDecoys/Decoys" + n);
    }
    // The list of objects to erase starts with a placeholder, which makes it visible whether the
    // localized word has replaced it.
    return Object("Stage",
                  {{{"type", "StageComponent"}, {"arrayOfErasingObjects", {"Placeholder"}}, {"hasAdditionalOptions", true}},
                   {{"type", "LevelWithLocalizeText"},
                    {"erasingObjPerLanguage", wordPaths},
                    {"nonPlayObjPerLanguage", decoyPaths}}},
                  {Erasable("Placeholder", 1), Object("Words", json::array(), words),
                   Object("AllDecoys", json::array(), decoys)});
}

// The names expected in the stage once its language has been applied.
struct LanguageCase {
    const char* language;
    const char* word;
    const char* decoys;
};

TEST_F(StageContent, LocalizedStagesPutTheDeviceLanguagesWordAndDecoysInPlace) {
    const LanguageCase cases[] = {
        {"en", "Word0", "Decoys0"}, {"ru", "Word1", "Decoys1"},     {"ko", "Word9", "Decoys9"},
        {"zh-Hant", "Word8", "Decoys8"}, {"nl", "Word0", "Decoys0"},
    };
    for (const LanguageCase& c : cases) {
        application.SetLanguageOverride(c.language);
        // A new stage is built for each language, because applying one changes the stage's
        // references and shows its objects.
        SceneObject& root = Build(LocalizedStage(LanguageSlotCount));
        root.GetComponent<LevelWithLocalizeText>()->DoAdditionalActions();

        const auto& stage = *root.GetComponent<StageComponent>();
        const SpriteRenderer& word = *stage.arrayOfErasingObjects.at(0);
        EXPECT_EQ(word.GetObject().Name(), c.word) << c.language;
        EXPECT_TRUE(word.IsEnabled()) << c.language;
        EXPECT_EQ(stage.nonPlayableErasingObjects->Name(), c.decoys) << c.language;
        EXPECT_TRUE(stage.nonPlayableErasingObjects->ActiveSelf()) << c.language;
        // Counting the active children catches a decoy set shown in addition to the right one,
        // which checking the chosen set alone would miss.
        int shownDecoyRoots = 0;
        for (std::size_t i = 0; i < root.Find("AllDecoys")->ChildCount(); ++i)
            shownDecoyRoots += root.Find("AllDecoys")->Child(i).ActiveSelf();
        EXPECT_EQ(shownDecoyRoots, 1) << c.language << ": the other languages' decoys stay hidden";
    }
}

// Nine slots are numbered 0 to 8, while "ko" asks for slot 9. The error has to be thrown before
// the stage is changed, so the placeholder is still in the list afterwards.
TEST_F(StageContent, ALocalizedStageWithoutAnEntryAtTheSlotIsAContentErrorAndStaysAsItWas) {
    application.SetLanguageOverride("ko");
    SceneObject& root = Build(LocalizedStage(9));
    try {
        root.GetComponent<LevelWithLocalizeText>()->DoAdditionalActions();
        // Reached only if nothing was thrown; without it a silent call would pass the test.
        FAIL() << "no error";
    } catch (const StageContentError& e) {
        EXPECT_EQ(e.Fault().object, "Stage");
        EXPECT_NE(e.Fault().rule.find("erasingObjPerLanguage has no entry at slot 9"), std::string::npos)
            << e.Fault().rule;
    }
    EXPECT_EQ(root.GetComponent<StageComponent>()->arrayOfErasingObjects[0]->GetObject().Name(), "Placeholder");
}

struct ConventionCase {
    const char* what;
    json stage;
    const char* object;  // "" when the stage is fine
    const char* rule;
};

TEST_F(StageContent, StageConventionsNameTheObjectAndTheRuleABrokenStageBreaks) {
    // Vectors, not json: a braced list of one json reads as that json itself
    // with some compilers, not as an array holding it.
    const auto stage = [](std::vector<json> erasables, std::vector<json> children) {
        // Gives disableWhenErased an object to name, so a stage built here breaks no rule beyond
        // the one its case is about.
        children.push_back(Object("Question"));
        return Object("Stage",
                      {{{"type", "StageComponent"},
                        {"arrayOfErasingObjects", json(std::move(erasables))},
                        {"disableWhenErased", "Question"}}},
                      json(std::move(children)));
    };
    // Three is the only child count among those tried that is refused; 1, 2, 4 and 5 pass. Indices
    // in the rules count from 0, so the unset second entry is reported as
    // arrayOfErasingObjects[1]. Two cases call Object directly, because the helper would add the
    // very part they leave out.
    const ConventionCase cases[] = {
        {"one child", stage({"A"}, {Erasable("A", 1)}), "", ""},
        {"two children", stage({"A"}, {Erasable("A", 2)}), "", ""},
        {"four children", stage({"A"}, {Erasable("A", 4)}), "", ""},
        {"five children", stage({"A"}, {Erasable("A", 5)}), "", ""},
        {"no StageComponent", Object("Stage", json::array(), {Erasable("A", 1)}), "Stage", "no StageComponent"},
        {"nothing to erase", stage({}, {Erasable("A", 1)}), "Stage", "arrayOfErasingObjects is empty"},
        {"an unset entry", stage({"A", nullptr}, {Erasable("A", 1)}), "Stage",
         "arrayOfErasingObjects[1] names no sprite renderer"},
        {"no child 0", stage({"A", "B"}, {Erasable("A", 1), Erasable("B", 0)}), "Stage/B",
         "arrayOfErasingObjects[1] has no child 0"},
        {"three children", stage({"A"}, {Erasable("A", 3)}), "Stage/A", "exactly three children"},
        {"nothing hidden at the win",
         Object("Stage", {{{"type", "StageComponent"}, {"arrayOfErasingObjects", {"A"}}}}, {Erasable("A", 1)}), "Stage",
         "disableWhenErased names no object"},
    };
    for (const ConventionCase& c : cases) {
        const std::vector<StageFault> faults = CheckStageConventions(Build(c.stage));
        if (std::string(c.object).empty()) {
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front().rule;
            continue;
        }
        // Exactly one fault is demanded, which also shows that a broken rule does not set off
        // reports of others. Stopping here on a mismatch keeps faults[0] from being read in an
        // empty list.
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_EQ(faults[0].object, c.object) << c.what;
        EXPECT_NE(faults[0].rule.find(c.rule), std::string::npos) << c.what << ": " << faults[0].rule;
    }
}

}  // namespace
}  // namespace rubout
