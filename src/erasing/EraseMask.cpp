/*
 * Builds a cell grid from sampled alpha, converts world positions and brush sizes into cell units,
 * and clears cells under square stamps. FromSamples decides which cells can be erased;
 * MaskCoordinate and BrushHalfSize give the units that PixelFinder and StampWalk expect. A cell
 * moves from Blue32 to Erased and back through Restore, while White32 cells never change after
 * building, so the transparent count stays valid.
 */
#include "erasing/EraseMask.h"

#include <fmt/format.h>

#include <stdexcept>

namespace rubout {
namespace {

using platform::Vec2;

// Serves both as the mask's centre and as the distance in cells from the centre to an edge.
constexpr float kCenter = static_cast<float>(EraseMask::Width / 2);
constexpr float kPixelsPerUnit = 100;
constexpr float kBrushFactor = 0.5f;

// The first row or column a stamp visits, already past the cells before the
// mask that the square would skip one by one. Truncates toward zero, so a
// start of -0.7 is cell 0; NaN starts nowhere.
std::int32_t FirstCell(float from) {
    if (!(from > 0)) return 0;
    if (from >= static_cast<float>(EraseMask::Width)) return EraseMask::Width;
    return static_cast<std::int32_t>(from);
}

// Mathf.Clamp's order of tests, so a NaN size stays NaN and stamps nothing.
float ClampHalfSize(float value) {
    if (value < EraseMask::MinBrushHalfSize) return EraseMask::MinBrushHalfSize;
    if (value > EraseMask::MaxBrushHalfSize) return EraseMask::MaxBrushHalfSize;
    return value;
}

}  // namespace

EraseMask EraseMask::FromSprite(const std::vector<platform::Color>& pixels, platform::Rect spriteRect) {
    return FromSamples([&pixels](std::size_t sample) { return pixels[sample].a; }, pixels.size(), spriteRect);
}

// Each axis is truncated to a whole pixel before the stride is applied; otherwise a fractional row
// would shift the column. For a 100 x 100 rectangle at the origin a cell spans 6.25 pixels, so
// cell (3, 2) samples row 12, column 18: pixel 1218.
std::int64_t EraseMask::SamplePixel(platform::Rect spriteRect, std::int32_t column, std::int32_t row) {
    const Vec2 pixelsPerCell{spriteRect.XMax() / static_cast<float>(Width), spriteRect.YMax() / static_cast<float>(Width)};
    const auto stride = static_cast<std::int32_t>(spriteRect.XMax());
    return static_cast<std::int32_t>(pixelsPerCell.y * static_cast<float>(row)) * stride +
           static_cast<std::int32_t>(pixelsPerCell.x * static_cast<float>(column));
}

// Negative samples are dropped, so the list can be shorter than CellCount and its positions need
// not match cell indices.
std::vector<std::size_t> EraseMask::SamplePixels(platform::Rect spriteRect) {
    std::vector<std::size_t> pixels;
    for (std::int32_t row = 0; row < Width; ++row)
        for (std::int32_t column = 0; column < Width; ++column)
            if (const std::int64_t sample = SamplePixel(spriteRect, column, row); sample >= 0)
                pixels.push_back(static_cast<std::size_t>(sample));
    return pixels;
}

EraseMask EraseMask::FromSamples(const std::function<float(std::size_t)>& alphaAt, std::size_t pixelCount,
                                 platform::Rect spriteRect) {
    EraseMask mask;
    for (std::int32_t row = 0; row < Width; ++row) {
        for (std::int32_t column = 0; column < Width; ++column) {
            const std::int64_t sample = SamplePixel(spriteRect, column, row);
            // Checked before alphaAt is called, so the callback only gets indices below
            // pixelCount.
            if (sample < 0 || static_cast<std::size_t>(sample) >= pixelCount)
                throw std::out_of_range(fmt::format("mask cell ({}, {}) samples pixel {} of a texture of {}", column,
                                                    row, sample, pixelCount));
            // Strictly greater: an alpha of exactly OpaqueAlpha counts as transparent.
            if (alphaAt(static_cast<std::size_t>(sample)) > OpaqueAlpha) {
                mask.cells_[Index(column, row)] = Blue32;
            } else {
                mask.cells_[Index(column, row)] = White32;
                ++mask.transparentCount_;
            }
        }
    }
    return mask;
}

Vec2 EraseMask::MaskCoordinate(Vec2 pos, Vec2 spritePos, Vec2 spriteScale, Vec2 centerInPixels) {
    const auto axis = [](float p, float origin, float scale, float centre) {
        // Dividing by the centre in pixels makes the offset a share of the half sprite. A point 1
        // unit right of a sprite with scale 1 and centre 200 gives 100 / 200 = 0.5, so column 8 +
        // 0.5 * 8 = 12. Scale and centre must not be 0.
        return kCenter + ((p - origin) / scale / centre * kPixelsPerUnit) * kCenter;
    };
    return {axis(pos.x, spritePos.x, spriteScale.x, centerInPixels.x),
            axis(pos.y, spritePos.y, spriteScale.y, centerInPixels.y)};
}

Vec2 EraseMask::BrushHalfSize(Vec2 pointerRectSize, Vec2 pointerScale, Vec2 spriteRectSize, Vec2 spriteScale) {
    const auto axis = [](float pointerSize, float pointerScaleA, float spriteSize, float spriteScaleA) {
        // A 100 pixel brush on a 400 pixel sprite, both at scale 1, covers a quarter of 16 cells,
        // which is 4, so the half size is 2.
        return ClampHalfSize(pointerSize * pointerScaleA / (spriteSize * spriteScaleA) * static_cast<float>(Width) *
                             kBrushFactor);
    };
    return {axis(pointerRectSize.x, pointerScale.x, spriteRectSize.x, spriteScale.x),
            axis(pointerRectSize.y, pointerScale.y, spriteRectSize.y, spriteScale.y)};
}

bool EraseMask::IsInArray(std::int32_t x, std::int32_t y) { return x >= 0 && x <= Width - 1 && y >= 0 && y <= Width - 1; }

std::int32_t EraseMask::PixelFinder(Vec2 at, Vec2 halfSize) {
    std::int32_t erased = 0;
    // The start is truncated and the end is exclusive. With a half size of 1, a stamp at 8 covers
    // cells 7 and 8, while one at 8.5 covers 7, 8 and 9.
    const std::int32_t firstColumn = FirstCell(at.x - halfSize.x);
    for (std::int32_t row = FirstCell(at.y - halfSize.y); row < Width && static_cast<float>(row) < at.y + halfSize.y;
         ++row) {
        for (std::int32_t column = firstColumn;
             column < Width && static_cast<float>(column) < at.x + halfSize.x; ++column) {
            Color32& cell = cells_[Index(column, row)];
            // Blue alone tells the three states apart: 128 to be erased, 255 transparent, 0
            // erased. Skipping the last two keeps a cell from being counted twice.
            if (cell.b != Blue32.b) continue;
            cell = Erased;
            ++erased;
        }
    }
    return erased;
}

std::int32_t EraseMask::StampWalk(Vec2 at, Vec2 previous, Vec2 halfSize) {
    std::int32_t erased = 0;
    // Neighbouring stamps overlap, but a cell cleared by one is skipped by the next, so the sum is
    // exact. When both points are equal the step is infinite and the walk ends after one stamp.
    Walk(at, previous, [&](Vec2 point) { erased += PixelFinder(point, halfSize); });
    return erased;
}

void EraseMask::Restore() {
    // Transparent cells are left alone. The mask keeps no count of erased cells, so a caller that
    // adds up the returned counts has to reset its own.
    for (Color32& cell : cells_)
        if (cell == Erased) cell = Blue32;
}

}  // namespace rubout
