// A run in miniature for graphics tests: a display (null or headless GL), the
// Graphics on its device and a runtime whose active scene is loaded.
#pragma once

#include "platform/display/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"

#include <memory>
#include <optional>

namespace platform::testing {

class GraphicsWorld {
public:
    // Null device unless GL is asked for; GL may be unavailable (Ready() false).
    explicit GraphicsWorld(PixelSize frame, bool gl = false) {
        try {
            display_ = gl ? Display::Open({.headless = true, .renderSize = frame}) : Display::OpenNull(frame);
        } catch (const DisplayError&) {
            return;
        }
        graphics_.emplace(display_->GetDevice(), RUBOUT_SHADER_DIR);
    }

    bool Ready() const { return graphics_.has_value(); }
    Graphics& GetGraphics() { return *graphics_; }
    RenderDevice& Device() { return display_->GetDevice(); }
    Runtime& GetRuntime() { return runtime_; }
    Scene& ActiveScene() { return runtime_.Scenes().ActiveScene(); }
    void Render(float deltaSeconds = 1.0f / 60) { graphics_->RenderScenes(runtime_.Scenes(), deltaSeconds); }

    // A one-colour RGBA texture of WIDTH x HEIGHT.
    std::shared_ptr<Texture> Solid(int width, int height, Color c) {
        DecodedImage image{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            for (float channel : {c.r, c.g, c.b, c.a}) image.rgba.push_back(static_cast<std::uint8_t>(channel * 255));
        return Texture::FromImage(image, TextureFilter::Point);
    }

private:
    // Declared so the scene objects go first, then the graphics, then the device.
    std::unique_ptr<Display> display_;
    std::optional<Graphics> graphics_;
    Runtime runtime_{true};
};

}  // namespace platform::testing
