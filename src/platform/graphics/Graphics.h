// Graphics: the scene-level graphics of one run.
//
// What it is for: textures, render targets, shaders and materials are shared
// assets that need the render device to exist; components reach it through
// Graphics::Get(), the way they reach the runtime. It offers the device, the
// shader library (content/shaders/NAME.vert + NAME.frag, sprite.vert when a
// shader has no vertex file of its own), the default sprite material, the
// pool of temporary render targets, full-target copies through a material
// (Blit), clears of a whole target, and the scene render pass of the frame.
// Depends on render/ and runtime/. One Graphics at a time, main thread only.
#pragma once

#include "platform/graphics/RenderTargetPool.h"
#include "platform/render/RenderDevice.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Material;
class RenderTarget;
class SceneManager;
class Shader;
class Texture;

class Graphics {
public:
    Graphics(RenderDevice& device, std::filesystem::path shaderDirectory);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Throws std::logic_error when none exists.
    static Graphics& Get();
    static bool Exists();

    RenderDevice& Device() { return device_; }
    // Tells apart runs in one process: an asset made under an earlier
    // Graphics must not free a handle on a later device.
    std::uint64_t Serial() const { return serial_; }
    PixelSize FrameSize() const { return device_.GetFrameSize(); }

    // Loaded once and kept for the run. Throws ShaderError, or
    // std::runtime_error naming the missing file.
    std::shared_ptr<Shader> FindShader(const std::string& name);
    // Builds every .frag of the shader folder now, at start-up: a shader that
    // does not build is fatal (std::runtime_error naming the file) rather
    // than a level that loads without its material.
    void BuildEveryShader();
    const std::shared_ptr<Material>& DefaultSpriteMaterial();

    RenderTargetPool& Temporaries() { return temporaries_; }

    // Every pixel of DESTINATION (none: the frame), or those of AREA,
    // computed by MATERIAL's shader with SOURCE as "_MainTex", blended as
    // MATERIAL blends; no material: a plain copy.
    void Blit(const Texture& source, RenderTarget* destination, const Material* material = nullptr,
              std::optional<PixelRect> area = std::nullopt);
    // Every pixel of TARGET becomes COLOR (an R8 target keeps its red). Needs
    // no shader, and the device writes only what may differ, when the target
    // is next used.
    void Clear(RenderTarget& target, Color color);

    // The frame's drawing: advances the particle systems by DELTA_SECONDS,
    // then every active camera of the loaded scenes, by depth.
    void RenderScenes(SceneManager& scenes, float deltaSeconds);

private:
    RenderDevice& device_;
    std::filesystem::path shaderDirectory_;
    std::uint64_t serial_;
    std::map<std::string, std::shared_ptr<Shader>> shaders_;
    std::shared_ptr<Material> defaultSpriteMaterial_;
    std::shared_ptr<Material> copyMaterial_;
    RenderTargetPool temporaries_;
};

}  // namespace platform
