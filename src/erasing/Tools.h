// Tools: the helpers that the eraser pointer and the erasing game share.
//
// Two pointer-position functions, so the icon and the stroke agree on where
// the eraser is, the erase zone of an object or decoy (so what the player is
// shown of a block uses the game's own zones), the object masks, and the
// readable texture copy they were first built from (or just the alpha of the
// pixels a mask samples, without a whole copy). All arithmetic is in 32-bit
// floats, as the game's is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "erasing/EraseMask.h"
#include "platform/base/Math.h"

namespace platform {
class Camera;
class RenderTarget;
class Sprite;
class Texture;
}  // namespace platform

namespace rubout {

class Tools {
public:
    // A processor-readable copy of SOURCE, made on the graphics device, so
    // SOURCE itself need not keep its pixels. The caller owns the copy.
    static std::shared_ptr<platform::Texture> DuplicateTexture(const platform::Texture& source);

    // The alpha of single pixels of a texture, as DuplicateTexture's copy
    // would read (channels 0-1), drawn on the graphics device once and read
    // back a row at a time: a 16 x 16 mask reads 16 rows, not the texture.
    class AlphaSampler {
    public:
        explicit AlphaSampler(const platform::Texture& source);
        ~AlphaSampler();
        AlphaSampler(const AlphaSampler&) = delete;
        AlphaSampler& operator=(const AlphaSampler&) = delete;

        std::size_t PixelCount() const;
        // Pixel SAMPLE, row-major from the bottom row (as GetPixels counts).
        float Alpha(std::size_t sample);

    private:
        std::shared_ptr<platform::RenderTarget> copy_;
        std::int32_t row_ = -1;
        std::vector<std::uint8_t> rowPixels_;
    };

    // The mask of SPRITE as the full authored-size raster of its art has it,
    // though the texture may hold the art rasterised smaller: from the alpha
    // the decoder probed (MaskArt names that art), from the texture when it
    // holds the art at its authored size, else from the art file rasterised
    // at that size once more. Throws std::out_of_range as FromSamples does,
    // ImageError when the file cannot be read again.
    static EraseMask MaskOf(const platform::Sprite& sprite);

    // The eraser's world position for a screen position (pixels from the
    // bottom-left): one world unit above the finger, so the finger does not
    // hide what it rubs.
    static platform::Vec2 PointerPos(platform::Vec3 mousePos, const platform::Camera& mainCam);

    // One smoothing step: closes 30 % of the gap. Applied once per frame, so
    // the smoothing follows the frame rate, not the elapsed time.
    static platform::Vec2 LerpPointerPos(platform::Vec2 oldPos, platform::Vec2 newPos);

    // BOX moved by OFFSET and grown by EXTEND in total size, half on each side.
    static platform::Bounds EraseZone(platform::Bounds box, platform::Vec3 offset, platform::Vec2 extend);
};

}  // namespace rubout
