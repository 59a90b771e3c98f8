/*
 * Answers size queries through the back end's virtual lookups, and holds the argument checks,
 * which throw on a bad size, pixel count or rectangle and otherwise change nothing.
 */
#include "platform/render/RenderDevice.h"

#include <fmt/format.h>
#include <stdexcept>

namespace platform {

TextureDesc RenderDevice::GetTargetDesc(RenderTargetId target) const {
    // A none handle stands for the frame, so it is swapped before the texture lookup.
    return GetTextureDesc(GetTargetTexture(target ? target : GetFrameTarget()));
}

PixelSize RenderDevice::GetFrameSize() const {
    const TextureDesc desc = GetTargetDesc(GetFrameTarget());
    return {desc.width, desc.height};
}

void ValidateTextureDesc(const TextureDesc& desc) {
    if (desc.width <= 0 || desc.height <= 0)
        throw std::invalid_argument(fmt::format("texture size {}x{} is not positive", desc.width, desc.height));
}

void ValidatePixels(const TextureDesc& desc, std::span<const std::uint8_t> pixels) {
    // Widened first so the product is formed in size_t, not int: 2x3 RGBA8 needs 2 * 3 * 4 = 24
    // bytes.
    const std::size_t expected = static_cast<std::size_t>(desc.width) * desc.height * BytesPerPixel(desc.format);
    if (pixels.size() != expected)
        throw std::invalid_argument(fmt::format("{}x{} texture needs {} bytes of pixels, got {}",
                                                desc.width, desc.height, expected, pixels.size()));
}

void ValidateReadRect(const TextureDesc& target, PixelRect rect) {
    // Touching the far edge is allowed: in a 100-wide target, x = 90 with width 10 passes and
    // width 11 throws.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x + rect.width > target.width || rect.y + rect.height > target.height)
        throw std::out_of_range(fmt::format("read rectangle ({}, {}, {}x{}) leaves the {}x{} target",
                                            rect.x, rect.y, rect.width, rect.height, target.width,
                                            target.height));
}

}  // namespace platform
