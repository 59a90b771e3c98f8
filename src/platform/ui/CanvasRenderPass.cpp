/*
 * Draws the root canvases over the frame, back to front. Render sets the shared screen size first,
 * because scale factors and layout derive from it, then begins the batch for each canvas, lets its
 * elements draw into it and flushes.
 */
#include "platform/ui/CanvasRenderPass.h"

#include <array>
#include <cstdint>
#include <exception>

#include "platform/base/Log.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Shader.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

TextureId CreateWhite(RenderDevice& device) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    return device.CreateTexture({1, 1, TextureFormat::RGBA8, TextureFilter::Point}, white);
}

}  // namespace

CanvasRenderPass::CanvasRenderPass(Graphics& graphics, TextRasterizer* text)
    : device_(graphics.Device()),
      text_(text),
      shader_(graphics.FindShader("sprite")),
      white_(CreateWhite(device_)),
      batch_(device_, shader_->Id()),
      textures_(device_) {
    // The event system hit-tests before the first frame is drawn.
    Canvas::SetScreenSize(device_.GetFrameSize());
}

CanvasRenderPass::~CanvasRenderPass() {
    device_.DestroyTexture(white_);
}

void CanvasRenderPass::Render() {
    const PixelSize frame = device_.GetFrameSize();
    Canvas::SetScreenSize(frame);
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    if (!canvases.empty()) device_.BeginPass({}, {0, 0, frame.width, frame.height}, std::nullopt);
    for (const Canvas* canvas : canvases) {
        const Vec2 size = canvas->Size();
        // Canvas units run from (0, 0) at the bottom left to Size(), so a quad of that size fills
        // the frame.
        batch_.Begin(Matrix4::Ortho(0, size.x, 0, size.y));
        CanvasDrawContext context{batch_, textures_, text_, white_, canvas->ScaleFactor()};
        for (const CanvasElement& element : CanvasElement::CollectFrom(*canvas)) {
            // A graphic that throws is logged and the rest are still drawn; quads it added before
            // throwing stay in the batch.
            try {
                element.graphic->Draw(context, element);
            } catch (const std::exception& e) {
                Log::Error("drawing {} on '{}' failed: {}", element.graphic->TypeName(),
                           element.graphic->GetObject().Path(), e.what());
            }
        }
        // Begin would flush for a following canvas, but after the last one nothing else sends the
        // remaining quads.
        batch_.Flush();
    }
    // Comes after the last flush, when no gathered quad still waits to be drawn with its texture.
    textures_.ReleaseUnused();
}

}  // namespace platform
