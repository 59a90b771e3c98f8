/*
 * Turns erase masks into per-cell hidden amounts and writes those to small textures. Prepare must
 * run first: it sizes the views and binds their textures, and Step then compares each mask with
 * the amounts kept from the frame before. The kept amounts and the texture always describe the
 * same picture, which is why an unchanged view needs no upload.
 */
#include "erasing/CountedCellsView.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Material.h"

namespace rubout {
namespace {

constexpr platform::TextureDesc kCellTexture{EraseMask::Width, EraseMask::Width, platform::TextureFormat::R8,
                                             platform::TextureFilter::Linear};

}  // namespace

std::shared_ptr<platform::Texture> CountedCellsView::NothingCleared() {
    // All white matches a new view's hidden amounts of 0, so the first Step uploads only if its
    // mask already has cleared cells.
    const std::vector<std::uint8_t> white(EraseMask::CellCount, 255);
    return platform::Texture::Create(kCellTexture, white, "NothingCleared");
}

void CountedCellsView::Prepare(const std::vector<platform::SpriteRenderer*>& objects,
                               const std::vector<std::shared_ptr<EraseMask>>& masks) {
    views_.assign(objects.size(), {});
    for (std::size_t i = 0; i < objects.size(); ++i) {
        views_[i].texture = NothingCleared();
        // A null object keeps its slot and texture, so that indices still line up with the masks.
        if (objects[i]) objects[i]->GetMaterial().SetTexture(CellMask, views_[i].texture);
    }
    Step(masks);
}

void CountedCellsView::Step(const std::vector<std::shared_ptr<EraseMask>>& masks) {
    const float fade = 1.0f / FadeBackFrames;
    for (std::size_t i = 0; i < views_.size() && i < masks.size(); ++i) {
        if (!masks[i]) continue;
        ObjectView& view = views_[i];
        const auto cleared = ClearedOnScreen(*masks[i]);
        bool changed = false;
        for (std::size_t cell = 0; cell < cleared.size(); ++cell) {
            // Hiding is immediate, showing is gradual: a cell given back goes from 1 to 11/12,
            // then 10/12, and stops at 0. Cleared again halfway, it jumps back to 1.
            const float next = cleared[cell] ? 1.0f : std::max(0.0f, view.hidden[cell] - fade);
            changed |= next != view.hidden[cell];
            view.hidden[cell] = next;
        }
        if (changed) Upload(view);
    }
}

float CountedCellsView::Hidden(std::size_t index, std::int32_t column, std::int32_t row) const {
    if (index >= views_.size() || !EraseMask::IsInArray(column, row)) return 0;
    return views_[index].hidden[static_cast<std::size_t>(row * EraseMask::Width + column)];
}

// Cleared cells, and transparent cells touching one (corners included).
std::array<bool, EraseMask::CellCount> CountedCellsView::ClearedOnScreen(const EraseMask& mask) {
    std::array<bool, EraseMask::CellCount> shown{};
    for (std::int32_t row = 0; row < EraseMask::Width; ++row)
        for (std::int32_t column = 0; column < EraseMask::Width; ++column) {
            const Color32 cell = mask.Cell(column, row);
            bool hidden = cell == EraseMask::Erased;
            // Only transparent cells follow a neighbour; an opaque cell stays until it is cleared
            // itself. The test reads the mask and not the result being built, so hiding spreads by
            // one cell and does not chain across a wide transparent area.
            if (!hidden && cell == EraseMask::White32)
                for (std::int32_t dy = -1; dy <= 1 && !hidden; ++dy)
                    for (std::int32_t dx = -1; dx <= 1 && !hidden; ++dx)
                        hidden = EraseMask::IsInArray(column + dx, row + dy) &&
                                 mask.Cell(column + dx, row + dy) == EraseMask::Erased;
            shown[static_cast<std::size_t>(row * EraseMask::Width + column)] = hidden;
        }
    return shown;
}

// Shown cells are white, hidden ones black. The device takes rows top
// first; the mask's row 0 is the bottom one.
void CountedCellsView::Upload(ObjectView& view) {
    // Mask row 0 lands in pixel row 15. A cell hidden by 0.25 is written as 0.75 * 255, rounded to
    // 191.
    std::vector<std::uint8_t> pixels(EraseMask::CellCount);
    for (std::int32_t row = 0; row < EraseMask::Width; ++row)
        for (std::int32_t column = 0; column < EraseMask::Width; ++column)
            pixels[static_cast<std::size_t>((EraseMask::Width - 1 - row) * EraseMask::Width + column)] =
                static_cast<std::uint8_t>(
                    std::lround((1.0f - view.hidden[static_cast<std::size_t>(row * EraseMask::Width + column)]) * 255));
    view.texture->Update(pixels);
}

}  // namespace rubout
