#include "ui/AlphaImage.h"

namespace rubout {
namespace {

constexpr float kCoverAlpha = 0.8f;
constexpr float kFadeStep = 0.1f;

// Holds the image by handle, not the AlphaImage: the routine runs on the
// caller's component and may outlive this one.
platform::FrameRoutine Animate(platform::Handle<platform::Image> image, bool state) {
    if (state) {
        image->SetEnabled(true);
        platform::Color color = image->GetColor();
        color.a = kCoverAlpha;
        image->SetColor(color);
    } else {
        while (image->GetColor().a > 0) {
            platform::Color color = image->GetColor();
            color.a -= kFadeStep;
            image->SetColor(color);
            co_await platform::NextFrame{};
        }
        image->SetEnabled(false);
    }
    co_await platform::NextFrame{};
}

}  // namespace

platform::FrameRoutine AlphaImage::AlphaImageAnim(bool state) const { return Animate(image, state); }

}  // namespace rubout
