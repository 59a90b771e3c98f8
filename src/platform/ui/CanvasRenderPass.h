// CanvasRenderPass: draws the interface, after the cameras, on top of the frame.
//
// What it offers: Render() refreshes the canvases' screen size from the
// frame, then draws every enabled root canvas, back to front by sorting
// order, each depth first in hierarchy order with an orthographic projection
// in its own canvas units. Every element is drawn with its colour times the
// canvas groups' alpha; consecutive quads that share a texture go to the
// device as one batch (so runs of plain images cost one draw).
// Making the pass also tells the canvases the screen size, so hit testing
// is right from the first frame. The pass owns its shader (the engine's sprite shader: texture times vertex
// colour), a white texture for plain quads and the textures of text labels.
//
//   CanvasRenderPass canvasPass(device, contentRoot / "shaders", &text.Rasterizer());
//   ...cameras...
//   canvasPass.Render();
//
// Depends on: render (RenderDevice), text (TextRasterizer), Canvas,
// CanvasElement, CanvasBatch, CanvasTextureCache.
#pragma once

#include <filesystem>

#include "platform/render/RenderDevice.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasTextureCache.h"

namespace platform {

class TextRasterizer;

class CanvasRenderPass {
public:
    // Builds the shader from SHADER_FOLDER/sprite.vert and sprite.frag;
    // throws std::runtime_error naming a missing file, or ShaderError.
    // Without TEXT, text labels are not drawn.
    CanvasRenderPass(RenderDevice& device, const std::filesystem::path& shaderFolder, TextRasterizer* text);
    ~CanvasRenderPass();
    CanvasRenderPass(const CanvasRenderPass&) = delete;
    CanvasRenderPass& operator=(const CanvasRenderPass&) = delete;

    void Render();

private:
    RenderDevice& device_;
    TextRasterizer* text_;
    ShaderId shader_;
    TextureId white_;
    CanvasBatch batch_;
    CanvasTextureCache textures_;
};

}  // namespace platform
