// CanvasBatch: gathers a canvas's quads and hands them to the render device
// in as few draws as the textures allow.
//
// Consecutive quads that sample the same texture share one DrawQuads call; a
// change of texture (or Flush) sends what was gathered. Straight-alpha
// blending, one shader, one view-projection per canvas.
//
// Depends on: render (RenderDevice, ShaderUniforms).
#pragma once

#include <array>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace platform {

class CanvasBatch {
public:
    CanvasBatch(RenderDevice& device, ShaderId shader) : device_(device), shader_(shader) {}

    // Starts a canvas: quads from now on are in the units VIEW_PROJECTION maps.
    void Begin(const Matrix4& viewProjection);
    // CORNERS bottom-left, bottom-right, top-right, top-left; UV the part of
    // TEXTURE they show, origin bottom-left.
    void Add(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
    void Flush();

private:
    RenderDevice& device_;
    ShaderId shader_;
    Matrix4 viewProjection_;
    TextureId texture_;
    std::vector<QuadVertex> vertices_;
    ShaderUniforms uniforms_;
};

}  // namespace platform
