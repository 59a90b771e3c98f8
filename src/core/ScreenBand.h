// ScreenBand: the shape every stage is drawn for, shared by the game, the
// content validator and the layout tests.
//
// A stage is laid out on the design band, 1080 x 1920 pixels at 100 pixels
// per world unit, centred on the world's origin. The camera keeps the whole
// band on screen: a screen taller than 9:16 shows more above and below it,
// a wider one more beside it. The top and bottom of the band belong to the
// HUD (the task text and level label; the hint and next buttons), so
// nothing to erase may sit there.
//
// A stage's background is its root's direct child named "Background". It
// covers at least the bleed (1080 x 2400: a 20:9 phone sees that much of
// it); anything wider or taller is filled with mirrored copies of it.
#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace rubout::ScreenBand {

inline constexpr float PixelsPerUnit = 100;
inline constexpr platform::Vec2 Size{10.8f, 19.2f};
inline constexpr platform::Vec2 Bleed{10.8f, 24.0f};
// Canvas units (the HUD's canvas is laid out at 1080 x 1920).
inline constexpr float TopHudHeight = 260;
inline constexpr float BottomHudHeight = 300;
inline constexpr std::string_view BackgroundName = "Background";

// The largest share of its authored size that any camera draws art at on a
// screen SCREEN_WIDTH pixels wide, so art is rasterised no larger than that:
// the main camera keeps the band on screen (the width's share, or the
// height's when that is smaller), the HUD canvases lay out 1080 x 1920 the
// same way, and the rate-us pop-up's canvas follows the width alone. Never
// above 1: art is not rasterised above its authored size.
inline float ArtScale(int screenWidth) {
    const float share = static_cast<float>(screenWidth) / (Size.x * PixelsPerUnit);
    return share < 1 ? share : 1.0f;
}

}  // namespace rubout::ScreenBand
