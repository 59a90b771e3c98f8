// CanvasRenderPass: draws the interface, after the cameras, on top of the frame.
//
// What it offers: Render() refreshes the canvases' screen size from the
// frame, then draws every enabled root canvas, back to front by sorting
// order, each depth first in hierarchy order with an orthographic projection
// in its own canvas units. Every element is drawn with its colour times the
// canvas groups' alpha; consecutive quads that share a texture go to the
// device as one batch (so runs of plain images cost one draw).
// Making the pass also tells the canvases the screen size, so hit testing
// is right from the first frame. The pass draws with the engine's sprite
// shader (texture times vertex colour), the very program the scene's sprites
// use: a second copy of it would cost the driver as much memory as any other
// program. It owns a white texture for plain quads and the textures of text
// labels.
//
//   CanvasRenderPass canvasPass(graphics, &text.Rasterizer());
//   ...cameras...
//   canvasPass.Render();
//
// Depends on: render (RenderDevice), graphics (Graphics, Shader), text
// (TextRasterizer), Canvas, CanvasElement, CanvasBatch, CanvasTextureCache.
#pragma once

#include <memory>

#include "platform/render/RenderDevice.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasTextureCache.h"

namespace platform {

class Graphics;
class Shader;
class TextRasterizer;

class CanvasRenderPass {
public:
    // Draws on GRAPHICS's device with its "sprite" shader (which it builds
    // if nobody has yet: throws as Graphics::FindShader does). Without TEXT,
    // text labels are not drawn.
    CanvasRenderPass(Graphics& graphics, TextRasterizer* text);
    ~CanvasRenderPass();
    CanvasRenderPass(const CanvasRenderPass&) = delete;
    CanvasRenderPass& operator=(const CanvasRenderPass&) = delete;

    void Render();

private:
    RenderDevice& device_;
    TextRasterizer* text_;
    std::shared_ptr<Shader> shader_;
    TextureId white_;
    CanvasBatch batch_;
    CanvasTextureCache textures_;
};

}  // namespace platform
