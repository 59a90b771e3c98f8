/*
 * Draws frames on the headless GL device and reads the pixels back, to check the erasing mask from
 * stroke to screen. The erasing camera draws the brush trail into the main render target, and
 * after the frame the logic merges it into the pointer render target, which gathers what has been
 * rubbed. A cancel blackens both and the sprite shows whole again. Two tests run single phases by
 * hand, because a full frame would also redraw or merge the targets.
 */
#include "erasing/ErasingLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "erasing/ErasingWorld.h"
#include "platform/graphics/Graphics.h"

namespace rubout {
namespace {

using platform::Vec2;

class ErasingRenderTest : public testing::ErasingWorld {
protected:
    // The red byte of every pixel of TARGET, bottom row first.
    std::vector<std::uint8_t> RedOf(const platform::RenderTarget& target) {
        const std::vector<std::uint8_t> rgba =
            Device().ReadPixels(target.TargetId(), {0, 0, target.Width(), target.Height()});
        std::vector<std::uint8_t> red(static_cast<std::size_t>(target.Width() * target.Height()));
        // The read-back starts with the top row, hence the flip: in a 4 x 3 target, pixel (1, 0)
        // comes from byte ((3 - 1 - 0) * 4 + 1) * 4 = 36.
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x)
                red[static_cast<std::size_t>(y * target.Width() + x)] =
                    rgba[static_cast<std::size_t>(((target.Height() - 1 - y) * target.Width() + x) * 4)];
        return red;
    }
    // Draws PAINTER into TARGET's red channel.
    void Fill(platform::RenderTarget& target, const Painter& painter) {
        platform::Graphics::Get().Blit(*Paint(target.Width(), target.Height(), painter), &target);
    }
    static bool IsRed(const std::vector<std::uint8_t>& pixel) { return pixel[0] > 200 && pixel[2] < 50; }
    static bool IsBackground(const std::vector<std::uint8_t>& pixel) { return pixel[0] < 50 && pixel[2] > 200; }
};

TEST_F(ErasingRenderTest, ADragHidesTheRubbedPartOfTheSpriteAndACancelMakesItWholeAgain) {
    AddObject("Object", {0, 0});
    Load();
    ASSERT_TRUE(IsRed(FramePixel({0, 0})));

    Press({-0.6f, 0});
    // The finger stays put while the smoothed eraser glides after it, so the thirty frames lay a
    // trail across the 1.6-unit sprite. The particles are 0.3 units wide, which leaves the probe
    // at y = 0.6 untouched.
    for (int i = 0; i < 30; ++i) Move({0.6f, 0});

    EXPECT_TRUE(IsBackground(FramePixel({0, 0}))) << "rubbed: the background shows through";
    EXPECT_TRUE(IsBackground(FramePixel({-0.4f, 0})));
    EXPECT_TRUE(IsRed(FramePixel({0, 0.6f}))) << "away from the stroke the sprite stays";

    Release();
    Frame();
    EXPECT_TRUE(IsRed(FramePixel({0, 0}))) << "cancelled: the object is whole again";
    EXPECT_TRUE(IsRed(FramePixel({-0.4f, 0})));
}

TEST_F(ErasingRenderTest, TheAfterFrameCopyAddsTheTrailToEverythingRubbedSoFarPixelForPixel) {
    Frame();  // the module's first frame, after which its after-frame routine runs
    platform::RenderTarget& trail = *logic->MainRenderTexture();
    platform::RenderTarget& rubbed = *logic->PointerRenderTexture();
    const auto columns = [](int x, int) { return x % 8 < 4 ? platform::Color{0.8f, 0, 0, 1} : platform::Color::Black(); };
    const auto rows = [](int, int y) { return y % 6 < 3 ? platform::Color{0.4f, 0, 0, 1} : platform::Color::Black(); };
    Fill(trail, columns);
    Fill(rubbed, rows);

    // Only the after-frame phase: a render would clear the trail first.
    world->GetRuntime().RunClosingPhases();

    const std::vector<std::uint8_t> red = RedOf(rubbed);
    int torn = 0;
    for (int y = 0; y < rubbed.Height(); ++y)
        for (int x = 0; x < rubbed.Width(); ++x) {
            // The merge keeps the larger value: 0.8 * 255 = 204 wins wherever a column lies, even
            // over a row, where a sum would clamp to 255. Rows alone give 0.4 * 255 = 102. So
            // pixel (1, 1) is 204, (5, 1) is 102 and (5, 4) is 0.
            const std::uint8_t expected = x % 8 < 4 ? 204 : y % 6 < 3 ? 102 : 0;
            torn += red[static_cast<std::size_t>(y * rubbed.Width() + x)] != expected;
        }
    EXPECT_EQ(torn, 0) << "pixels that are not the union of the trail and what was rubbed before";
}

TEST_F(ErasingRenderTest, ACancelTurnsBothTargetsBlack) {
    AddObject("Object", {0, 0});
    Load();
    Fill(*logic->MainRenderTexture(), [](int, int) { return platform::Color::White(); });
    Fill(*logic->PointerRenderTexture(), [](int, int) { return platform::Color::White(); });

    Press({0, 0});
    area->inInteractableArea = false;
    world->GetRuntime().GetPointer().BeginFrame({{platform::PointerEvent::Kind::Up, {0, 0}}});
    // With just the logic phases run, the targets are read as the cancel left them, before another
    // render or after-frame copy touches them.
    world->GetRuntime().RunLogicPhases();

    for (const auto* target : {logic->MainRenderTexture().get(), logic->PointerRenderTexture().get()})
        for (std::uint8_t value : RedOf(*target)) ASSERT_EQ(value, 0);
}

}  // namespace
}  // namespace rubout
