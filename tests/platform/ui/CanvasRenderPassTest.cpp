/*
 * Builds small canvas scenes, renders each once and checks what reaches the device: batch order,
 * colours, positions, texture and uv. The fixture takes its scene from UiScene and gives the pass
 * a RecordingDevice, so its tests read device.draws after pass.Render() instead of looking at
 * pixels. Within a recorded quad, vertex 0 is the bottom-left corner and vertex 2 the top-right.
 * The last test does without the fixture and reads real pixels back from a headless display.
 */
#include "platform/ui/CanvasRenderPass.h"

#include <gtest/gtest.h>

#include <memory>

#include "RecordingDevice.h"
#include "UiScene.h"
#include "platform/display/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {
namespace {

using testing::RecordingDevice;
using testing::UiScene;

// The macro has to expand to a string literal, since the path is joined to it at compile time.
constexpr const char* kShaders = RUBOUT_SOURCE_DIR "/content/shaders";

class CanvasRenderPassTest : public UiScene {
protected:
    // Half the reference resolution: canvas units are two screen pixels.
    RecordingDevice device{{540, 960}};
    // Members are built in the order they are declared: the device, then the graphics made from
    // it, then the pass made from both.
    Graphics graphics{device, kShaders};
    // The null stands where TextLabelTest passes a text rasterizer; these scenes hold images and
    // no labels.
    CanvasRenderPass pass{graphics, nullptr};
};

TEST_F(CanvasRenderPassTest, DrawsCanvasesBySortingOrderDepthFirstWithTheGroupsAlpha) {
    AddImage(canvas, "Back", {0, 0}, {100, 100}).SetColor({1, 0, 0, 1});
    SceneObject& panel = AddRect(canvas, "Panel", {200, 0}, {400, 400});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<Image>().SetColor({0, 1, 0, 0.8f});
    SceneObject& inner = AddRect(panel, "Inner", {10, 10}, {50, 50});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.AddComponent<Image>();
    // Added last but sorted at -1, so it must still come out as the first draw, before the canvas
    // at order 0.
    AddImage(AddCanvas("Under", -1), "Wallpaper", {0, 0}, {1080, 1920}).SetColor({0, 0, 1, 1});

    pass.Render();

    ASSERT_EQ(device.draws.size(), 2u) << "one batch per canvas: the plain quads share the white texture";
    ASSERT_EQ(device.draws[0].vertices.size(), 4u);
    EXPECT_EQ(device.draws[0].vertices[0].color, (Color{0, 0, 1, 1}));
    const auto& front = device.draws[1].vertices;
    // Three quads of four vertices, parents before children: Back from 0, Panel from 4, Inner from
    // 8.
    ASSERT_EQ(front.size(), 12u);
    EXPECT_EQ(front[0].color, (Color{1, 0, 0, 1}));
    // Panel's own alpha times its group's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(front[4].color.a, 0.4f);
    // Nested groups multiply: Inner's image has alpha 1, so 1 * 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(front[8].color.a, 0.25f);
    // Positions stay in canvas units whatever the render size.
    EXPECT_EQ(front[4].position, (Vec2{200, 0}));
    // Inner's top-right corner: Panel's corner (200, 0), plus the offset (10, 10), plus the size
    // (50, 50).
    EXPECT_EQ(front[10].position, (Vec2{260, 60}));
}

TEST_F(CanvasRenderPassTest, SkipsDisabledImagesAndInactiveBranches) {
    AddImage(canvas, "Hidden", {0, 0}, {100, 100}).SetEnabled(false);
    SceneObject& closed = AddRect(canvas, "Closed", {0, 0}, {100, 100});
    AddImage(closed, "Inside", {0, 0}, {10, 10});
    // The image inside stays enabled and active itself; its inactive parent alone has to keep it
    // from being drawn.
    closed.SetActive(false);
    pass.Render();
    EXPECT_TRUE(device.draws.empty());
}

TEST_F(CanvasRenderPassTest, AFilledImageShowsOnlyItsLeftPart) {
    Image& bar = AddImage(canvas, "Bar", {0, 0}, {400, 40});
    bar.SetType(Image::Type::Filled);
    bar.SetFillAmount(0.25f);
    pass.Render();
    ASSERT_EQ(device.draws.size(), 1u);
    // A quarter of 400 units is 100. The uv is cut by the same fraction, so the picture is cropped
    // and not squeezed into the narrower quad.
    EXPECT_EQ(device.draws[0].vertices[2].position, (Vec2{100, 40}));
    EXPECT_EQ(device.draws[0].vertices[2].uv, (Vec2{0.25f, 1}));
}

TEST_F(CanvasRenderPassTest, ASpriteShowsItsPartOfTheTextureAndCanKeepItsAspect) {
    const auto texture = Texture::FromImage({400, 100, std::vector<std::uint8_t>(400 * 100 * 4, 255)});
    Image& image = AddImage(canvas, "Icon", {300, 300}, {400, 400});
    image.GetObject().GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});  // 100..500 on both axes
    // The right half of a 400 x 100 texture, so u runs from 200 / 400 = 0.5 to 1 and v covers the
    // full height.
    image.SetSprite(std::make_shared<Sprite>(texture, Rect{200, 0, 200, 100}));
    image.SetPreserveAspect(true);
    pass.Render();
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.draws[0].texture, texture->Id());
    const auto& quad = device.draws[0].vertices;
    EXPECT_EQ(quad[0].uv, (Vec2{0.5f, 0}));
    EXPECT_EQ(quad[2].uv, (Vec2{1, 1}));
    // Two to one inside a square: full width, half height, centred by the pivot.
    EXPECT_EQ(quad[0].position, (Vec2{100, 200}));
    EXPECT_EQ(quad[2].position, (Vec2{500, 400}));
}

TEST(CanvasRenderPassOnTheGpu, AnImageLandsWhereItsRectSaysInItsColour) {
    std::unique_ptr<Display> display;
    try {
        // A machine without a GL context skips the test and does not fail it. The display is
        // declared outside the try block because the device used below belongs to it.
        display = Display::Open({.headless = true, .renderSize = {54, 96}});
    } catch (const DisplayError& e) {
        GTEST_SKIP() << "no headless GL context: " << e.what();
    }
    Runtime runtime;
    SceneObject& root = runtime.Scenes().ActiveScene().CreateRoot("Canvas");
    root.AddComponent<Canvas>();
    auto& rect = root.CreateChild("TopLeft").AddComponent<RectTransform>();
    // Anchors are fractions of the parent and the size delta is zero, so the image fills the
    // top-left quarter: columns 0 to 26 and rows 48 to 95 of the 54 x 96 target.
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    rect.GetObject().AddComponent<Image>().SetColor({1, 0, 0, 1});

    RenderDevice& device = display->GetDevice();
    Graphics graphics(device, kShaders);
    CanvasRenderPass pass(graphics, nullptr);
    // The pass is begun here, before Render, and its black clear is what the bottom-right pixel is
    // expected to show.
    device.BeginPass({}, {0, 0, 54, 96}, Color::Black());
    pass.Render();

    // Pixel rects count from the bottom-left: row 85 is near the top.
    const auto topLeft = device.ReadPixels(device.GetFrameTarget(), {10, 96 - 1 - 10, 1, 1});
    const auto bottomRight = device.ReadPixels(device.GetFrameTarget(), {40, 10, 1, 1});
    EXPECT_EQ(topLeft, (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(bottomRight, (std::vector<std::uint8_t>{0, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
