/*
 * Rasterises text labels and checks that they contain ink, that they are redone just when their
 * image would change, and that the canvas pass uploads and places them properly. The fixture loads
 * the fonts from the built content folder and puts one 600 x 200 label on the canvas. Most of the
 * work goes through Raster, which asks the label for its image at scale 1; label.Version() then
 * tells whether a new image was made. The last test renders the same label through a
 * RecordingDevice.
 */
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include "support/BuiltContent.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

#include "RecordingDevice.h"
#include "UiScene.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/TextSystem.h"
#include "platform/ui/CanvasRenderPass.h"

namespace platform {
namespace {

using testing::RecordingDevice;
using testing::UiScene;

std::filesystem::path ContentRoot() { return testing::BuiltContentRoot(); }
using testing::InkPixels;

class TextLabelTest : public UiScene {
protected:
    // The font check sits here and not in a constructor because a fatal assertion has to return
    // from a void function. When it fails, the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(label.GetFont()) << "fonts are copied into the build's content folder";
        label.SetText("Level 3");
    }

    const TextImage* Raster() { return label.Rasterize(text.Rasterizer(), {600, 200}, 1); }

    TextSystem text{ContentRoot()};
    SceneObject& object = AddRect(canvas, "Label", {100, 100}, {600, 200});
    // Built by a lambda called on the spot, so the label has its font as soon as it exists. It
    // uses text and object, and so must be declared after both.
    TextLabel& label = [this]() -> TextLabel& {
        auto& added = object.AddComponent<TextLabel>();
        added.SetFont(text.Fonts().Get("Comfortaa"));
        return added;
    }();
};

TEST_F(TextLabelTest, LatinCyrillicAndChineseTextsAllRasterise) {
    for (const char* words : {"Next level", "Следующий уровень", "下一关"}) {
        SCOPED_TRACE(words);
        label.SetText(words);
        const TextImage* image = Raster();
        ASSERT_NE(image, nullptr);
        // A non-null image could still be blank, so the test counts inked pixels as well.
        EXPECT_GT(InkPixels(*image), 150);
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(TextLabel&)> change;
    bool rasterisesAgain;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class TextLabelChangeTest : public TextLabelTest, public ::testing::WithParamInterface<ChangeCase> {};

// Rasterises before and after the change, so the two versions compared belong to finished images
// and not to a label that has yet to be drawn.
TEST_P(TextLabelChangeTest, RasterisesAgainOnlyWhenTheResultWouldDiffer) {
    Raster();
    const auto before = label.Version();
    GetParam().change(label);
    Raster();
    EXPECT_EQ(label.Version() != before, GetParam().rasterisesAgain);
}

// Setting the same text again or changing the alpha alone keeps the image. The other colour
// channels, the size and the outline are part of its pixels and need a new one.
INSTANTIATE_TEST_SUITE_P(
    Changes, TextLabelChangeTest,
    ::testing::Values(ChangeCase{"Nothing", [](TextLabel&) {}, false},
                      ChangeCase{"TheSameText", [](TextLabel& l) { l.SetText("Level 3"); }, false},
                      ChangeCase{"OnlyTheAlpha", [](TextLabel& l) { l.SetColor({1, 1, 1, 0.3f}); }, false},
                      ChangeCase{"AnotherText", [](TextLabel& l) { l.SetText("Level 4"); }, true},
                      ChangeCase{"TheColour", [](TextLabel& l) { l.SetColor({1, 0, 0, 1}); }, true},
                      ChangeCase{"TheFontSize", [](TextLabel& l) { l.SetFontSize(50); }, true},
                      ChangeCase{"TheOutline",
                                 [](TextLabel& l) {
                                     FontMaterial outlined;
                                     outlined.outlineWidth = 3;
                                     l.SetMaterial(outlined);
                                 },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLabelTest, TheCanvasPassUploadsAnUnchangedLabelOnceAndDrawsItAtItsScreenSize) {
    RecordingDevice device{{540, 960}};
    Graphics graphics(device, RUBOUT_SOURCE_DIR "/content/shaders");
    CanvasRenderPass pass(graphics, &text.Rasterizer());
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    pass.Render();
    pass.Render();
    EXPECT_EQ(device.uploads, 2) << "the white texture and the label, once";
    // One batch for each of the two renders, so draws[1] is the label as drawn from the image
    // already on the device.
    ASSERT_EQ(device.draws.size(), 2u);

    // Rasterised at half size (the screen is half the reference), drawn back
    // at full size in canvas units, centred in its rect.
    const TextImage* image = label.Rasterize(text.Rasterizer(), {600, 200}, 0.5f);
    // Refers into draws, which the next Render may reallocate, so it is read before that call.
    const auto& quad = device.draws[1].vertices;
    // The image is in screen pixels at scale 0.5, so each of its pixels spans two canvas units.
    EXPECT_NEAR(quad[2].position.x - quad[0].position.x, image->width * 2.0f, 0.01f);
    // The label's rect runs from 100 to 700 across and from 100 to 300 up, so its centre is (400,
    // 200). The tolerances are in canvas units.
    EXPECT_NEAR((quad[0].position.x + quad[2].position.x) / 2, 400, 4);
    EXPECT_NEAR((quad[0].position.y + quad[2].position.y) / 2, 200, 8);

    label.SetText("Level 4");
    pass.Render();
    // New text costs exactly one more upload; the white texture is not sent again.
    EXPECT_EQ(device.uploads, 3);
}

}  // namespace
}  // namespace platform
