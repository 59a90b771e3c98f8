// EraseMask: the logical mask of one erasable object, 16 x 16 cells.
//
// A cell is to be erased (the sprite is opaque there), transparent from the
// start, or erased. Progress is the number of cells that are not to be
// erased; the mask hands back how many cells each stamp clears, so the
// erasing game keeps its count one cell at a time and never rescans.
// Cells are row-major, row 0 at the bottom of the sprite. All arithmetic is
// in 32-bit floats with truncation toward zero, so a stroke clears exactly
// the same cells on every device.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Math.h"

namespace rubout {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Color32, Color32) = default;
};

class EraseMask {
public:
    static constexpr std::int32_t Width = 16;
    static constexpr std::int32_t CellCount = Width * Width;
    static constexpr Color32 Blue32{0, 0, 128, 255};
    static constexpr Color32 White32{255, 255, 255, 255};
    static constexpr Color32 Erased{0, 0, 0, 0};
    // Fewer texture pixels than this alpha count as transparent.
    static constexpr float OpaqueAlpha = 0.1f;
    static constexpr float MinBrushHalfSize = 1;
    static constexpr float MaxBrushHalfSize = 1000;

    // One sample per cell, at the lower-left pixel of the cell's block of
    // SPRITE_RECT; PIXELS is the whole texture, bottom row first, and the
    // rectangle's right edge serves as its row stride (erasable sprites
    // start at the texture's origin). Throws std::out_of_range when a sample
    // falls outside PIXELS.
    static EraseMask FromSprite(const std::vector<platform::Color>& pixels, platform::Rect spriteRect);
    // The same, reading only the pixels sampled: ALPHA_AT(i) is the alpha of
    // pixel i of the PIXEL_COUNT that PIXELS would hold.
    static EraseMask FromSamples(const std::function<float(std::size_t)>& alphaAt, std::size_t pixelCount,
                                 platform::Rect spriteRect);
    // The pixel cell (COLUMN, ROW) samples, numbered as FromSamples numbers
    // them (may fall outside the texture), and every cell's, cell by cell.
    static std::int64_t SamplePixel(platform::Rect spriteRect, std::int32_t column, std::int32_t row);
    static std::vector<std::size_t> SamplePixels(platform::Rect spriteRect);

    // The cell coordinate (column, row) of world point POS on a sprite
    // placed at SPRITE_POS with SPRITE_SCALE, whose rectangle's centre is
    // CENTER_IN_PIXELS: the sprite's centre maps to (8, 8), its edges to 0 and 16.
    static platform::Vec2 MaskCoordinate(platform::Vec2 pos, platform::Vec2 spritePos, platform::Vec2 spriteScale,
                                         platform::Vec2 centerInPixels);
    // Half the brush's width, in cells of the sprite's mask, per axis,
    // kept within [1, 1000].
    static platform::Vec2 BrushHalfSize(platform::Vec2 pointerRectSize, platform::Vec2 pointerScale,
                                        platform::Vec2 spriteRectSize, platform::Vec2 spriteScale);

    static bool IsInArray(std::int32_t x, std::int32_t y);

    // One square stamp of HALF_SIZE around AT; returns the cells it erased.
    std::int32_t PixelFinder(platform::Vec2 at, platform::Vec2 halfSize);
    // The stamps between two stroke points, PixelFinder at each point of
    // Walk. Returns the cells erased.
    std::int32_t StampWalk(platform::Vec2 at, platform::Vec2 previous, platform::Vec2 halfSize);

    // Calls STAMP at each point of the walk from AT toward PREVIOUS, d cells
    // apart: the first at AT, each further one moved toward PREVIOUS by the
    // growing share t of what is left, t rising by 1 / d in 32-bit floats
    // while it stays within 1. So the stamps spread out as they near
    // PREVIOUS: for d = 4 at 0, 1/4, 5/8, 29/32 and 1 of the way; for d = 10
    // ten of them, the last at t = 0.9; below d = 1 a single one.
    template <class Stamp>
    static void Walk(platform::Vec2 at, platform::Vec2 previous, Stamp&& stamp) {
        const float step = 1.0f / (previous - at).Length();
        float t = 0;
        do {
            at = {platform::Lerp(at.x, previous.x, t), platform::Lerp(at.y, previous.y, t)};
            stamp(at);
            t += step;
        } while (t <= 1);
    }
    // Every erased cell is to be erased again: the mask as it was built.
    void Restore();

    // Counted when the mask was built.
    std::int32_t TransparentCount() const { return transparentCount_; }
    Color32 Cell(std::int32_t column, std::int32_t row) const { return cells_[Index(column, row)]; }
    const std::array<Color32, CellCount>& Cells() const { return cells_; }

private:
    static std::size_t Index(std::int32_t column, std::int32_t row) {
        return static_cast<std::size_t>(row * Width + column);
    }

    std::array<Color32, CellCount> cells_{};
    std::int32_t transparentCount_ = 0;
};

}  // namespace rubout
