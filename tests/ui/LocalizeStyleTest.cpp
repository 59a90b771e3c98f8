// LocalizeStyle on labels as prefabs carry it, on the null device: the
// chosen style's font and material, and the localized text when the label
// names one.
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/sdk/LocalizedTextSource.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui_content/UiComponents.h"
#include "ui/GameUiComponents.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout {
namespace {

// Puts marks around the id, so a text that came from here cannot be mistaken for the label's own.
// It claims to have every id, which leaves the label's id alone to decide whether a text is looked
// up.
struct FakeTexts : platform::LocalizedTextSource {
    std::string GetLocalizedText(std::string_view id) const override { return "«" + std::string(id) + "»"; }
    bool HasLocalizedText(std::string_view) const override { return true; }
};

// Holds one chosen style and builds labels that carry LocalizeStyle, with the hub of shared data
// registered under the names the prefab uses.
class LocalizeStyleTest : public testing::GameUiWorld {
protected:
    LocalizeStyleTest() {
        platform::RegisterUiComponents(registry, fonts);
        RegisterGameUiComponents(registry);
        shared.Register<DataManager>("DataManager", data);
        shared.Register<platform::LocalizedTextSource>("LocalizedTexts", texts);
        // Header and description materials differ from each other and from the outline width of 3
        // in the prefab, so a label that kept its own look is noticed too.
        style.headerMat.outlineWidth = 8;
        style.descMat.fill = platform::Color{0, 0, 1, 1};
        data.SetLocalizationConfig(&style);
    }

    // A label made with TEXT and styled by LocalizeStyle with STYLE_FIELDS.
    platform::TextLabel& Label(const std::string& text, const std::string& styleFields) {
        // Both arguments are pasted into the JSON as they are: text must need no escaping, and
        // styleFields must be at least one complete field.
        prefabs.push_back(platform::PrefabAsset::Load("prefabs/Label", nlohmann::json::parse(R"({
          "name": "Label", "components": [
            { "type": "RectTransform" },
            { "type": "TextLabel", "font": "Comfortaa", "text": ")" + text + R"(", "material": { "outlineWidth": 3 } },
            { "type": "LocalizeStyle", "dataManager": "DataManager", "localizedTexts": "LocalizedTexts", )" +
                                                                                  styleFields + R"( } ] })"),
                                                          registry, shared, sprites));
        // Returns the label before any frame has run, so the caller can look at it both before and
        // after styling.
        return *platform::Instantiate(*prefabs.back(), &canvas).GetComponent<platform::TextLabel>();
    }

    // Comes before style, whose initialiser asks it for a font.
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    testing::NamedSprites sprites;
    FakeTexts texts;
    DataManager data;
    LocalizationStyleConfig style{fonts.Get("Japanese"), {}, {}};
    // Keeps every prefab loaded so far, since one test builds several labels that stay in the
    // scene together.
    std::vector<std::shared_ptr<platform::PrefabAsset>> prefabs;
};

TEST_F(LocalizeStyleTest, BeforeItsFirstFrameALabelTakesTheStylesFontTheMaterialOfItsTypeAndItsText) {
    struct Case {
        const char* name;
        const char* fields;
        // A pointer to a member, so a row can name the material it expects and the loop can read
        // it from whichever style is in use.
        platform::FontMaterial LocalizationStyleConfig::*material;
        const char* text;
    };
    // In the third row the raw string passes \t on to the JSON parser, which makes it a tab. The
    // id is then space, tab, space, and the label must keep "Level 3" just as it does with no id.
    const Case cases[] = {
        {"header", R"("textType": "Header", "localizationId": "popup_ok")", &LocalizationStyleConfig::headerMat,
         "«popup_ok»"},
        {"description", R"("textType": "Description", "localizationId": "no_connection_message")",
         &LocalizationStyleConfig::descMat, "«no_connection_message»"},
        {"white-space id", R"("textType": "Description", "localizationId": " \t ")", &LocalizationStyleConfig::descMat,
         "Level 3"},
        {"no id", R"("textType": "Header")", &LocalizationStyleConfig::headerMat, "Level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TextLabel& label = Label("Level 3", c.fields);
        EXPECT_EQ(label.Text(), "Level 3") << "nothing happens before the first frame";
        Frame();
        EXPECT_EQ(label.GetFont(), style.fontAsset);
        EXPECT_EQ(label.Material(), style.*c.material);
        EXPECT_EQ(label.Text(), c.text);
    }
}

// Clears the chosen style that the constructor set, so only the default is left to serve.
TEST_F(LocalizeStyleTest, WithoutAChosenStyleTheDefaultOneServes) {
    // Comfortaa-Bold is neither the label's own Comfortaa nor the font of the fixture's style, so
    // a match can only come from the default.
    LocalizationStyleConfig fallback{fonts.Get("Comfortaa-Bold"), {}, {}};
    data.SetLocalizationConfig(nullptr);
    data.defaultLcalizationStyleConfig = &fallback;
    platform::TextLabel& label = Label("OK", R"("textType": "Header")");
    Frame();
    EXPECT_EQ(label.GetFont(), fallback.fontAsset);
}

}  // namespace
}  // namespace rubout
