/*
 * Turns a sprite into world-space quads, either one quad under the object's full transform or,
 * when a fill area is set, a mirrored grid of copies. Both paths start from the sprite's local
 * bounds and share one corner order, so positions and texture coordinates pair up by index.
 * Without a sprite nothing is drawn and the bounds shrink to the object's position.
 */
#include "platform/graphics/SpriteRenderer.h"

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// Bottom-left, bottom-right, top-right, top-left: the device's quad order.
std::array<Vec2, 4> Corners(const Bounds& local) {
    const Vec3 lo = local.Min(), hi = local.Max();
    return {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}};
}

}  // namespace

Bounds SpriteRenderer::GetBounds() const {
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    if (!sprite_) return {position, {}};
    const Affine2D toWorld = transform.LocalToWorld();
    // Starts inside out, so the first corner replaces both ends.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Under rotation any of the four corners can be the outermost, so all are transformed.
    for (const Vec2 corner : Corners(sprite_->LocalBounds())) {
        const Vec2 p = toWorld.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, position.z}, {hi.x, hi.y, position.z});
}

void SpriteRenderer::AppendQuads(std::vector<QuadVertex>& out) const {
    if (!sprite_) return;
    const Rect uv = sprite_->UvRect();
    const std::array<Vec2, 4> uvs = {{{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}}};
    if (fillArea_) return AppendFill(out, uv);
    const Affine2D toWorld = GetTransform().LocalToWorld();
    const std::array<Vec2, 4> corners = Corners(sprite_->LocalBounds());
    for (std::size_t i = 0; i < 4; ++i) out.push_back({toWorld.Apply(corners[i]), uvs[i], color_});
}

// Copies in a grid around the sprite's own box (which is copy 0, 0); odd
// columns are flipped left to right and odd rows upside down. An upright
// sprite is assumed: backdrops are not rotated.
void SpriteRenderer::AppendFill(std::vector<QuadVertex>& out, const Rect& uv) const {
    const Bounds own = GetBounds();
    const Vec3 lo = own.Min(), size = own.Max() - own.Min();
    // Also keeps the divisions by size below from dividing by zero.
    if (size.x <= 0 || size.y <= 0) return;
    const Rect& area = *fillArea_;
    // With a box from 0 to 2 and an area from -3 to 5, first gives floor(-1.5) = -2 and last gives
    // ceil(2.5) - 1 = 2. An area ending exactly at 4 gives last = 1, so no copy is added that
    // would only touch the edge.
    const auto first = [](float from, float origin, float step) { return static_cast<int>(std::floor((from - origin) / step)); };
    const auto last = [](float to, float origin, float step) { return static_cast<int>(std::ceil((to - origin) / step)) - 1; };
    // A pathological area (a huge view over a tiny sprite) would make
    // millions of quads; the centre stays drawn whatever happens.
    constexpr int kMostCopiesPerSide = 16;
    // Each side is capped apart, so a grid has at most 33 by 33 copies.
    const int x0 = std::max(first(area.x, lo.x, size.x), -kMostCopiesPerSide);
    const int x1 = std::min(last(area.XMax(), lo.x, size.x), kMostCopiesPerSide);
    const int y0 = std::max(first(area.y, lo.y, size.y), -kMostCopiesPerSide);
    const int y1 = std::min(last(area.YMax(), lo.y, size.y), kMostCopiesPerSide);
    // Widening the range to include 0 keeps the sprite's own copy even when the area lies wholly
    // to one side: columns 3 to 5 become 0 to 5.
    for (int row = std::min(y0, 0); row <= std::max(y1, 0); ++row)
        for (int column = std::min(x0, 0); column <= std::max(x1, 0); ++column) {
            const float left = lo.x + static_cast<float>(column) * size.x, bottom = lo.y + static_cast<float>(row) * size.y;
            // In C++ -1 % 2 is -1, so testing against 0 catches odd copies on the negative side
            // too.
            const bool flipX = column % 2 != 0, flipY = row % 2 != 0;
            // Swapping the ends makes neighbours meet on the same texture edge: copy 0 ends at
            // XMax and copy 1 begins there, which hides the seam.
            const float u0 = flipX ? uv.XMax() : uv.x, u1 = flipX ? uv.x : uv.XMax();
            const float v0 = flipY ? uv.YMax() : uv.y, v1 = flipY ? uv.y : uv.YMax();
            out.push_back({{left, bottom}, {u0, v0}, color_});
            out.push_back({{left + size.x, bottom}, {u1, v0}, color_});
            out.push_back({{left + size.x, bottom + size.y}, {u1, v1}, color_});
            out.push_back({{left, bottom + size.y}, {u0, v1}, color_});
        }
}

bool SpriteRenderer::OpaqueArt() const { return sprite_ && sprite_->GetTexture()->IsOpaque(); }

TextureId SpriteRenderer::MainTextureOverride() const {
    // An empty id leaves the material's own texture in place when the batch is drawn.
    return sprite_ ? sprite_->GetTexture()->Id() : TextureId{};
}

}  // namespace platform
