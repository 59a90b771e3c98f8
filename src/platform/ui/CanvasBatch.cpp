/*
 * Gathers quads that share a texture and a view-projection and draws them when either changes, so
 * a caller must end with Flush or the last quads stay undrawn.
 */
#include "platform/ui/CanvasBatch.h"

namespace platform {

void CanvasBatch::Begin(const Matrix4& viewProjection) {
    // Quads still held were added under the old matrix, so they are drawn before it is replaced.
    Flush();
    viewProjection_ = viewProjection;
}

void CanvasBatch::Add(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    vertices_.push_back({corners[0], {uv.x, uv.y}, color});
    vertices_.push_back({corners[1], {uv.XMax(), uv.y}, color});
    vertices_.push_back({corners[2], {uv.XMax(), uv.YMax()}, color});
    vertices_.push_back({corners[3], {uv.x, uv.YMax()}, color});
}

void CanvasBatch::Flush() {
    if (vertices_.empty()) return;
    uniforms_.SetTexture(RenderDevice::kCopySource, texture_);
    device_.DrawQuads(vertices_, DrawState{shader_, &uniforms_, viewProjection_, BlendMode::Alpha});
    vertices_.clear();
}

}  // namespace platform
