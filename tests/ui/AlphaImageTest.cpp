/*
 * Runs the cover's show and hide sequences on a real image and checks its colour and enabled flag
 * after counted frames. AlphaImageAnim returns a routine that another component starts, and its
 * first step happens inside StartRoutine, before any Frame call. The fixture gives the cover its
 * image and runs one frame before each test.
 */
#include "ui/AlphaImage.h"

#include <gtest/gtest.h>

#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Color;

// The erasing screen starts the cover's sequences on itself.
class Screen : public platform::Component {};

class AlphaImageTest : public testing::GameUiWorld {
protected:
    AlphaImageTest() {
        cover.image = &image;
        Frame();
    }

    // The initialisers run in this order before the constructor body; the cover is added to the
    // image's object, so the image must come first.
    platform::Image& image = AddImage(canvas, "Cover", {0, 0}, {1080, 1920});
    AlphaImage& cover = image.GetObject().AddComponent<AlphaImage>();
    Screen& screen = canvas.AddComponent<Screen>();
};

TEST_F(AlphaImageTest, ShowingEnablesTheImageAtEightyPercentInTheCallingFrameKeepingItsColour) {
    image.SetEnabled(false);
    image.SetColor({0.2f, 0.2f, 0.2f, 0});
    screen.StartRoutine(cover.AlphaImageAnim(true));
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.2f, 0.2f, 0.8f}));
}

TEST_F(AlphaImageTest, HidingFadesOutInEightStepsThenDisablesTheImageOnTheNinth) {
    image.SetColor({0.2f, 0.3f, 0.4f, 0.8f});
    screen.StartRoutine(cover.AlphaImageAnim(false));
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.7f);
    // The call itself made the first step, 0.8 to 0.7, so seven more frames complete eight.
    Frames(7);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_LE(image.GetColor().a, 0.0f);
    EXPECT_EQ(image.GetColor().b, 0.4f);
    Frame();
    EXPECT_FALSE(image.IsEnabled());
}

}  // namespace
}  // namespace rubout
