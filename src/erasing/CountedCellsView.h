// CountedCellsView: each erasable object's mask cells, as the stroke counts
// them, put on screen.
//
// Every object gets a 16 x 16 single-channel texture that its erasing
// material reads as "_CellMask" (white shown, black hidden, so a material
// without one shows everything): a cell the stroke has cleared is hidden
// whole, so what vanishes is exactly what counts, and a transparent cell
// beside a cleared one goes with it (it holds the object's rim, which never
// needs clearing), so nothing of an object is left over once it is all
// counted. When a cancelled stroke gives cells back they fade in over a few
// frames instead of snapping back. Only the picture changes: the masks are
// read, never written.
//
// Depends on: EraseMask, the engine's graphics.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "erasing/EraseMask.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"

namespace rubout {

class CountedCellsView {
public:
    static constexpr std::string_view CellMask = "_CellMask";
    // A cell given back is whole again this many frames later.
    static constexpr int FadeBackFrames = 12;

    // New textures for a freshly prepared stage, bound to each object's material.
    void Prepare(const std::vector<platform::SpriteRenderer*>& objects,
                 const std::vector<std::shared_ptr<EraseMask>>& masks);
    // Follows the masks one frame on; uploads only what changed.
    void Step(const std::vector<std::shared_ptr<EraseMask>>& masks);

    // 0 shown, 1 hidden, per cell (row 0 at the bottom) of object INDEX.
    float Hidden(std::size_t index, std::int32_t column, std::int32_t row) const;

private:
    struct ObjectView {
        std::shared_ptr<platform::Texture> texture;
        std::array<float, EraseMask::CellCount> hidden{};
    };

    static std::shared_ptr<platform::Texture> NothingCleared();
    static std::array<bool, EraseMask::CellCount> ClearedOnScreen(const EraseMask& mask);
    static void Upload(ObjectView& view);

    std::vector<ObjectView> views_;
};

}  // namespace rubout
