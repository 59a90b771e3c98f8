// The headless display: screenshots of the frame, and the pointer events
// distilled from SDL's mouse and touch events.
#include "platform/display/Display.h"
#include "platform/image/ImageDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

class DisplayTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from this method only, not from the test that called it. Each test
    // therefore checks display_ after Open and returns if it is null.
    void Open(PixelSize size) {
        try {
            display_ = Display::Open({.headless = true, .renderSize = size});
        } catch (const DisplayError& e) {
            GTEST_SKIP() << "no headless GL context: " << e.what();
        }
    }
    std::unique_ptr<Display> display_;
};

TEST_F(DisplayTest, AScreenshotIsTheOpaqueFrameWithItsTopRowFirst) {
    Open({4, 6});
    if (!display_) return;
    RenderDevice& device = display_->GetDevice();
    // Pass rectangles count y upwards from the bottom, so y = 3 starts the upper half, which the
    // image must show in its first rows.
    device.BeginPass({}, {0, 3, 4, 3}, Color{1, 0, 0, 0.5f});  // upper half, half transparent
    device.BeginPass({}, {0, 0, 4, 3}, Color{0, 0, 1, 1});
    display_->Present();
    const auto path = std::filesystem::path(::testing::TempDir()) / "display-shot.png";
    display_->SaveScreenshot(path);

    const DecodedImage shot = ImageDecoder::DecodeFile(path);
    ASSERT_EQ(shot.width, 4);
    ASSERT_EQ(shot.height, 6);
    const auto pixel = [&](int x, int y) {
        // Four pixels to a row and four bytes to a pixel: pixel (3, 5) starts at (5 * 4 + 3) * 4 =
        // 92, the last of the 96 bytes.
        const std::uint8_t* p = &shot.rgba[static_cast<std::size_t>((y * 4 + x) * 4)];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // The pass cleared to alpha 0.5, yet the red is undimmed and the alpha is full: the screenshot
    // drops transparency instead of blending it.
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(3, 5), (std::vector<int>{0, 0, 255, 255}));
    std::filesystem::remove(path);
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the pixel positions
// of the mouse events below.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// WHICH tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it makes from
// touches.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(DisplayTest, TheFirstFingerAndTheMouseDriveOnePointerInRenderPixels) {
    Open({100, 200});
    if (!display_) return;
    display_->PollEvents();  // whatever the window announced about itself
    using T = InputEvent::Type;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event sent[] = {
        Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
        Finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f),  // a second finger is ignored...
        Finger(SDL_FINGERMOTION, 9, 0.8f, 0.8f),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 1, 1),  // ...and so is SDL's mouse copy of a touch
        Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f),
        Finger(SDL_FINGERUP, 9, 0.8f, 0.8f),
        Finger(SDL_FINGERUP, 7, 0.5f, 0.75f),
        Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f),  // the first finger gone, the next one takes over
        MouseButton(SDL_MOUSEBUTTONUP, 0, 10, 20),
        quit,
    };
    for (SDL_Event& e : sent) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();

    // Ten events go in and six come out. Finger 7 at (0.25, 0.5) of 100 by 200 pixels is (25,
    // 100). Finger 9 counts only once 7 has lifted, and the mouse release then ends the press that
    // finger began, since both drive the same pointer.
    const std::vector<InputEvent> expected = {
        {T::PointerDown, {25, 100}}, {T::PointerMove, {50, 150}}, {T::PointerUp, {50, 150}},
        {T::PointerDown, {10, 20}},  {T::PointerUp, {10, 20}},    {T::Quit, {}},
    };
    EXPECT_EQ(display_->PollEvents(), expected);
}

}  // namespace
}  // namespace platform
