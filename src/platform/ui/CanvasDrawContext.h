// CanvasDrawContext: what a graphic may use while it draws one canvas.
//
// The batch to add quads to, the cache for textures of its own, the text
// rasteriser (null when the engine runs without text), a plain white texture
// for untextured quads, and the canvas's scale factor (screen pixels per
// canvas unit), so labels can rasterise at the size they are seen.
//
// Depends on: CanvasBatch, CanvasTextureCache, text (TextRasterizer).
#pragma once

#include "platform/render/RenderTypes.h"

namespace platform {

class CanvasBatch;
class CanvasTextureCache;
class TextRasterizer;

struct CanvasDrawContext {
    CanvasBatch& batch;
    CanvasTextureCache& textures;
    TextRasterizer* text = nullptr;
    TextureId white;
    float scaleFactor = 1;
};

}  // namespace platform
