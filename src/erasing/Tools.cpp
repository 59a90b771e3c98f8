/*
 * Turns sprite art into erase masks and supplies the pointer and zone arithmetic of erasing. For a
 * mask it tries three sources of alpha in order of cost: values already probed, a graphics-device
 * copy read back by rows, then the art file decoded again. Whichever source answers,
 * EraseMask::FromSamples builds the mask from alpha scaled to 0-1. Both texture copies borrow a
 * temporary render target and hand it back. The pointer and zone functions keep no state, so the
 * caller holds the previous position between smoothing steps.
 */
#include "erasing/Tools.h"

#include "platform/base/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Sprite.h"
#include "platform/image/ImageDecoder.h"

#include <algorithm>

namespace rubout {
namespace {

constexpr float kSmoothing = 0.3f;
constexpr float kEraserAboveFinger = 1.0f;

}  // namespace

std::shared_ptr<platform::Texture> Tools::DuplicateTexture(const platform::Texture& source) {
    platform::Graphics& graphics = platform::Graphics::Get();
    const platform::TextureDesc desc{source.Width(), source.Height(), platform::TextureFormat::RGBA8,
                                     platform::TextureFilter::Linear};
    std::shared_ptr<platform::RenderTarget> temporary = graphics.Temporaries().Get(desc);
    graphics.Blit(source, temporary.get());
    auto copy = platform::Texture::ReadFrom(*temporary, {0, 0, temporary->Width(), temporary->Height()});
    // The pixels must be read out before this, because a released target may be handed out again
    // and drawn over.
    graphics.Temporaries().Release(std::move(temporary));
    return copy;
}

Tools::AlphaSampler::AlphaSampler(const platform::Texture& source) {
    platform::Graphics& graphics = platform::Graphics::Get();
    const platform::TextureDesc desc{source.Width(), source.Height(), platform::TextureFormat::RGBA8,
                                     platform::TextureFilter::Linear};
    copy_ = graphics.Temporaries().Get(desc);
    graphics.Blit(source, copy_.get());
}

Tools::AlphaSampler::~AlphaSampler() { platform::Graphics::Get().Temporaries().Release(std::move(copy_)); }

std::size_t Tools::AlphaSampler::PixelCount() const {
    return static_cast<std::size_t>(copy_->Width()) * static_cast<std::size_t>(copy_->Height());
}

// Only the last row read is kept, so samples should arrive grouped by row; jumping back and forth
// costs a device read each time. With width 100, sample 257 lies in row 2, column 57, and its
// alpha is byte 57 * 4 + 3 = 231 of that row.
float Tools::AlphaSampler::Alpha(std::size_t sample) {
    const auto width = static_cast<std::size_t>(copy_->Width());
    const auto row = static_cast<std::int32_t>(sample / width);
    // row_ starts at -1, which no sample maps to, so the first call fills rowPixels_.
    if (row != row_) {
        rowPixels_ = platform::Graphics::Get().Device().ReadPixels(copy_->TargetId(), {0, row, copy_->Width(), 1});
        row_ = row;
    }
    return rowPixels_[(sample % width) * 4 + 3] / 255.0f;
}

EraseMask Tools::MaskOf(const platform::Sprite& sprite) {
    const platform::Texture& texture = *sprite.GetTexture();
    const platform::Rect rect = sprite.GetRect();
    const std::size_t pixelCount =
        static_cast<std::size_t>(texture.AuthoredWidth()) * static_cast<std::size_t>(texture.AuthoredHeight());
    const std::vector<std::size_t> wanted = EraseMask::SamplePixels(rect);
    const auto fromProbe = [&](const platform::AlphaProbe& probe) {
        return EraseMask::FromSamples([&probe](std::size_t sample) { return *probe.At(sample) / 255.0f; }, pixelCount,
                                      rect);
    };
    // fromProbe dereferences its lookups unchecked, so one missing pixel must rule out the whole
    // probe.
    const auto probes = [&](const platform::AlphaProbe& probe) {
        return std::ranges::all_of(wanted, [&](std::size_t pixel) { return probe.At(pixel).has_value(); });
    };
    if (probes(texture.Probe())) return fromProbe(texture.Probe());
    // Sample indexes count pixels of the authored raster; in a smaller texture the same index
    // would land on a different spot.
    if (texture.Width() == texture.AuthoredWidth() && texture.Height() == texture.AuthoredHeight()) {
        // Only the 256 sampled pixels are read back, not a whole copy of the art.
        AlphaSampler alpha(texture);
        return EraseMask::FromSamples([&alpha](std::size_t sample) { return alpha.Alpha(sample); }, alpha.PixelCount(),
                                      rect);
    }
    platform::Log::Info("the mask of {} reads its art again at the authored size", texture.Name());
    const platform::DecodedImage again = platform::ImageDecoder::DecodeFile(
        texture.SourceFile(), {.probe = [&wanted](int, int) { return wanted; }});
    // Every sample inside the art was probed; one outside is FromSamples' to name.
    return EraseMask::FromSamples([&again](std::size_t sample) { return again.probe.At(sample).value_or(0) / 255.0f; },
                                  pixelCount, rect);
}

platform::Vec2 Tools::PointerPos(platform::Vec3 mousePos, const platform::Camera& mainCam) {
    const platform::Vec3 world = mainCam.ScreenToWorldPoint(mousePos);
    return {world.x, world.y + kEraserAboveFinger};
}

platform::Vec2 Tools::LerpPointerPos(platform::Vec2 oldPos, platform::Vec2 newPos) {
    // With a still target at 10 and a start of 0, successive calls give 3, 5.1 and 6.57: the gap
    // shrinks but is not closed in one step.
    return {platform::Lerp(oldPos.x, newPos.x, kSmoothing), platform::Lerp(oldPos.y, newPos.y, kSmoothing)};
}

platform::Bounds Tools::EraseZone(platform::Bounds box, platform::Vec3 offset, platform::Vec2 extend) {
    box.center = box.center + offset;
    // Extents are half sizes, so an extend.x of 2 adds 1 here and 2 to the full width. Depth stays
    // as it was.
    box.extents = box.extents + platform::Vec3{extend.x * 0.5f, extend.y * 0.5f, 0};
    return box;
}

}  // namespace rubout
