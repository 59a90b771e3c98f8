#include "platform/graphics/SpriteRenderer.h"

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <array>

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
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec2 corner : Corners(sprite_->LocalBounds())) {
        const Vec2 p = toWorld.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, position.z}, {hi.x, hi.y, position.z});
}

void SpriteRenderer::AppendQuads(std::vector<QuadVertex>& out) const {
    if (!sprite_) return;
    const Affine2D toWorld = GetTransform().LocalToWorld();
    const Rect uv = sprite_->UvRect();
    const std::array<Vec2, 4> uvs = {{{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}}};
    const std::array<Vec2, 4> corners = Corners(sprite_->LocalBounds());
    for (std::size_t i = 0; i < 4; ++i) out.push_back({toWorld.Apply(corners[i]), uvs[i], color_});
}

TextureId SpriteRenderer::MainTextureOverride() const {
    return sprite_ ? sprite_->GetTexture()->Id() : TextureId{};
}

}  // namespace platform
