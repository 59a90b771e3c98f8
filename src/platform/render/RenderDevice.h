// RenderDevice: the one door from the engine to the graphics hardware.
//
// What it is for: sprites, cameras, materials, render targets and particles
// are built on top of this interface and never see a back-end type. It offers
//   - textures (R8 or RGBA8, point or linear) created, updated and destroyed
//     by handle;
//   - render targets, each owning a texture that shaders can sample;
//   - shaders built from GLSL ES 3.00 sources (ShaderError on failure);
//   - passes: a target, a viewport in pixels and an optional clear colour,
//     then batches of textured, coloured quads;
//   - full-target copies through a shader (or copies of one rectangle),
//     safe even when the shader reads the destination, and the rectangle a
//     target's drawing since its last clear lies in;
//   - read-back of target pixels as RGBA8, top row first;
//   - the frame: a render-size target into which everything is drawn, which
//     the display presents and screenshots read;
//   - live resource counts for tests and memory checks, and how its shaders
//     were built (compiled, or loaded from kept program binaries).
// Back ends: render/gl (OpenGL ES 3.0) and render/null (records only).
// All calls belong on the main thread.
//
// Shader interface expected by the device (see content/shaders/sprite.vert):
// vertex inputs at locations 0 (vec2 position), 1 (vec2 uv), 2 (vec4 colour)
// and the view-projection matrix in the uniform named by kViewProjection.
#pragma once

#include "platform/base/RowOrder.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderUniforms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

struct DrawState {
    ShaderId shader;
    const ShaderUniforms* uniforms = nullptr;  // none: only the matrix is set
    Matrix4 viewProjection;
    BlendMode blend = BlendMode::Alpha;
};

// Resources the caller created and has not destroyed; the frame and the
// device's own scratch targets are not counted.
struct ResourceCounts {
    std::size_t textures = 0, renderTargets = 0, shaders = 0;
    friend bool operator==(const ResourceCounts&, const ResourceCounts&) = default;
};

// Shaders built since the device was made: compiled from their sources, or
// loaded from program binaries kept by an earlier run, and the time it took.
struct ShaderBuilds {
    std::size_t compiled = 0, loaded = 0;
    double milliseconds = 0;
};

class RenderDevice {
public:
    static constexpr std::string_view kViewProjection = "_MatrixVP";
    static constexpr std::string_view kCopySource = "_MainTex";

    virtual ~RenderDevice() = default;

    // PIXELS may be empty (contents start zeroed) or exactly width * height *
    // bytes per pixel, top row first unless ROWS says otherwise (pixels made
    // bottom row first go up without a flipped copy). Throws
    // std::invalid_argument otherwise.
    virtual TextureId CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels = {},
                                    RowOrder rows = RowOrder::TopFirst) = 0;
    virtual void UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) = 0;
    // Destroying none or an unknown handle does nothing; a target's own
    // texture goes with its target and cannot be destroyed alone.
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual TextureDesc GetTextureDesc(TextureId texture) const = 0;

    virtual RenderTargetId CreateRenderTarget(const TextureDesc& desc) = 0;
    virtual void DestroyRenderTarget(RenderTargetId target) = 0;
    virtual TextureId GetTargetTexture(RenderTargetId target) const = 0;
    virtual RenderTargetId GetFrameTarget() const = 0;

    // Throws ShaderError naming NAME with the driver's log.
    virtual ShaderId CreateShader(std::string_view name, std::string_view vertexSource,
                                  std::string_view fragmentSource) = 0;
    virtual void DestroyShader(ShaderId shader) = 0;

    // Starts drawing into TARGET (none = the frame) within VIEWPORT, clearing
    // only the viewport when CLEAR is given. The pass lasts until the next
    // BeginPass; copies in between do not disturb it.
    virtual void BeginPass(RenderTargetId target, PixelRect viewport, std::optional<Color> clear) = 0;
    // Four vertices per quad. A shader that samples the pass's own target
    // reads the target as it was before this batch.
    virtual void DrawQuads(std::span<const QuadVertex> vertices, const DrawState& state) = 0;
    // Draws SHADER over every pixel of DESTINATION (or only those of AREA,
    // in DESTINATION's pixels), SOURCE bound as "_MainTex" over UNIFORMS,
    // with BLEND (None rewrites every pixel). Behaves as a proper copy even
    // when SOURCE or any uniform is DESTINATION's own texture; a blend that
    // merges into DESTINATION (Max: the union of two masks) needs no such
    // copy.
    virtual void Copy(TextureId source, RenderTargetId destination, ShaderId shader, const ShaderUniforms& uniforms,
                      BlendMode blend, std::optional<PixelRect> area = std::nullopt) = 0;
    // A rectangle of TARGET outside which every pixel still holds the colour
    // of its last clear over the whole target (zero when it was never
    // cleared): what was drawn, copied or cleared otherwise since lies
    // inside. Empty when nothing was; the whole target when the back end
    // cannot tell. Lets a caller copy only what a mostly empty target holds.
    virtual PixelRect WrittenArea(RenderTargetId target) = 0;

    // RGBA8, top row of RECT first; R8 targets read as (r, 0, 0, 255).
    // Throws std::out_of_range when RECT leaves the target.
    virtual std::vector<std::uint8_t> ReadPixels(RenderTargetId target, PixelRect rect) = 0;

    virtual ResourceCounts GetLiveCounts() const = 0;
    // A back end without program binaries counts nothing.
    virtual ShaderBuilds GetShaderBuilds() const { return {}; }

    TextureDesc GetTargetDesc(RenderTargetId target) const;
    PixelSize GetFrameSize() const;
};

// Checks shared by the back ends, so both reject the same calls.
void ValidateTextureDesc(const TextureDesc& desc);
void ValidatePixels(const TextureDesc& desc, std::span<const std::uint8_t> pixels);
void ValidateReadRect(const TextureDesc& target, PixelRect rect);

}  // namespace platform
