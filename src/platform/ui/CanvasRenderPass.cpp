#include "platform/ui/CanvasRenderPass.h"

#include <array>
#include <cstdint>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

std::string ReadShader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("canvas shader '" + path.string() + "' cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ShaderId BuildShader(RenderDevice& device, const std::filesystem::path& folder) {
    return device.CreateShader("canvas", ReadShader(folder / "sprite.vert"), ReadShader(folder / "sprite.frag"));
}

TextureId CreateWhite(RenderDevice& device) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    return device.CreateTexture({1, 1, TextureFormat::RGBA8, TextureFilter::Point}, white);
}

}  // namespace

CanvasRenderPass::CanvasRenderPass(RenderDevice& device, const std::filesystem::path& shaderFolder,
                                   TextRasterizer* text)
    : device_(device),
      text_(text),
      shader_(BuildShader(device, shaderFolder)),
      white_(CreateWhite(device)),
      batch_(device, shader_),
      textures_(device) {
    // The event system hit-tests before the first frame is drawn.
    Canvas::SetScreenSize(device.GetFrameSize());
}

CanvasRenderPass::~CanvasRenderPass() {
    device_.DestroyTexture(white_);
    device_.DestroyShader(shader_);
}

void CanvasRenderPass::Render() {
    const PixelSize frame = device_.GetFrameSize();
    Canvas::SetScreenSize(frame);
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    if (!canvases.empty()) device_.BeginPass({}, {0, 0, frame.width, frame.height}, std::nullopt);
    for (const Canvas* canvas : canvases) {
        const Vec2 size = canvas->Size();
        batch_.Begin(Matrix4::Ortho(0, size.x, 0, size.y));
        CanvasDrawContext context{batch_, textures_, text_, white_, canvas->ScaleFactor()};
        for (const CanvasElement& element : CanvasElement::CollectFrom(*canvas)) {
            try {
                element.graphic->Draw(context, element);
            } catch (const std::exception& e) {
                Log::Error("drawing {} on '{}' failed: {}", element.graphic->TypeName(),
                           element.graphic->GetObject().Path(), e.what());
            }
        }
        batch_.Flush();
    }
    textures_.ReleaseUnused();
}

}  // namespace platform
