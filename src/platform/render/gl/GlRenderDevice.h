// GlRenderDevice: the render device on OpenGL ES 3.0 (or a desktop core
// context running the same GLSL ES 3.00 shaders), through libepoxy; in a
// browser page on WebGL 2 (GlApi.h).
//
// Offers everything RenderDevice promises plus what only the display needs:
// presenting the frame to the window's framebuffer and finishing the GPU's
// work. R8 targets are real GL_R8 colour attachments without depth. Quads go
// through one orphaned vertex buffer per batch. A shader that samples the
// target it draws into reads a snapshot taken just before, from a scratch
// target of the same description kept for reuse.
// On a software rasteriser every pixel written costs, so the device does not
// write what would not change: a pass's clear waits for the first use of its
// target and is dropped when a later clear or an unblended quad covers it
// first, and a clear to the colour a target already holds outside the
// rectangle drawn since redoes only that rectangle. And the frame's first
// layers, when a pass draws them exactly as the frame before did (the same
// quads, shaders, uniforms and texture contents), come from a picture of
// them kept from then instead of being drawn again.
// Given a folder, it keeps the binaries of the programs it links there and
// loads them instead of compiling the next time (GlProgramCache).
// Needs a current GL context on the calling thread for its whole life.
// Every GL call of the engine lives in this folder.
#pragma once

#include "platform/render/RenderDevice.h"
#include "platform/render/ResourceTable.h"
#include "platform/render/gl/GlProgramCache.h"
#include "platform/render/gl/GlShaderProgram.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace platform {

class GlRenderDevice final : public RenderDevice {
public:
    // PROGRAM_CACHE: where program binaries are kept; empty: none are.
    explicit GlRenderDevice(PixelSize frameSize, std::filesystem::path programCache = {});
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    TextureId CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels = {},
                            RowOrder rows = RowOrder::TopFirst) override;
    void UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    TextureDesc GetTextureDesc(TextureId texture) const override;

    RenderTargetId CreateRenderTarget(const TextureDesc& desc) override;
    void DestroyRenderTarget(RenderTargetId target) override;
    TextureId GetTargetTexture(RenderTargetId target) const override;
    RenderTargetId GetFrameTarget() const override { return frame_; }

    ShaderId CreateShader(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource) override;
    void DestroyShader(ShaderId shader) override;

    void BeginPass(RenderTargetId target, PixelRect viewport, std::optional<Color> clear) override;
    void DrawQuads(std::span<const QuadVertex> vertices, const DrawState& state) override;
    void Copy(TextureId source, RenderTargetId destination, ShaderId shader, const ShaderUniforms& uniforms,
              BlendMode blend, std::optional<PixelRect> area = std::nullopt) override;
    PixelRect WrittenArea(RenderTargetId target) override;

    std::vector<std::uint8_t> ReadPixels(RenderTargetId target, PixelRect rect) override;

    ResourceCounts GetLiveCounts() const override { return counts_; }
    ShaderBuilds GetShaderBuilds() const override { return builds_; }

    // Scales the frame onto the window's framebuffer of DRAWABLE pixels.
    void PresentFrame(PixelSize drawable);
    // Gives the frame a new size (its contents start black): the window
    // changed shape, and the picture is laid out again rather than stretched.
    void ResizeFrame(PixelSize size);
    // Waits for the GPU, so a headless frame is really done.
    void Finish();

    // "OpenGL ES 3.2 Mesa ... | llvmpipe": for the start-up log.
    std::string Describe() const;

private:
    struct TextureRecord {
        TextureDesc desc;
        unsigned name = 0;
        RenderTargetId owner;
        std::uint64_t version = 0;  // goes up whenever its pixels change
    };
    struct Clear {
        PixelRect rect;
        Color color;
    };
    // A draw held back while it matches the kept layers.
    struct HeldDraw {
        PixelRect viewport;
        std::vector<QuadVertex> vertices;
        std::optional<ShaderUniforms> uniforms;
        DrawState state;
    };
    // The frame's first draws of a pass that starts over its clear,
    // and a picture of the frame after the first KEPT of them, made the last
    // time they were drawn (see "kept layers" in the .cpp).
    struct KeptLayers {
        bool running = false, diverged = false;
        PixelRect viewport;
        Clear clear;  // what the pass cleared before its first draw
        std::vector<std::string> previous, current;  // draw signatures, last pass and this one
        std::vector<HeldDraw> held;
        std::size_t kept = 0;
        PixelRect pictureRect;
        unsigned texture = 0, framebuffer = 0;
        PixelSize size;
    };
    struct TargetRecord {
        TextureId texture;
        unsigned framebuffer = 0;
        // Every pixel outside WRITTEN holds BACKGROUND, when known.
        std::optional<Color> background = Color::Clear();
        PixelRect written;
        // Asked for and not yet done; see BeginPass.
        std::optional<Clear> pendingClear;
    };
    // A scratch target that is in no table: only the device ever sees it.
    struct Scratch {
        unsigned texture = 0, framebuffer = 0;
    };
    struct Pass {
        RenderTargetId target;
        PixelRect viewport;
    };
    // Replaces one texture by another while binding a draw's uniforms.
    struct Substitute {
        TextureId from;
        unsigned to = 0;
    };

    unsigned MakeTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels,
                         RowOrder rows = RowOrder::TopFirst);
    RenderTargetId AddTarget(const TextureDesc& desc);
    void Upload(const TextureDesc& desc, std::span<const std::uint8_t> pixels, RowOrder rows);
    RenderTargetId Resolve(RenderTargetId target) const { return target ? target : frame_; }

    void Draw(RenderTargetId target, PixelRect viewport, std::span<const QuadVertex> vertices,
              const DrawState& state, std::optional<PixelRect> scissor = std::nullopt);
    void Issue(RenderTargetId target, PixelRect viewport, std::span<const QuadVertex> vertices,
               const DrawState& state, std::optional<PixelRect> scissor);
    bool FillsPendingClear(const TargetRecord& record, const GlShaderProgram& program, PixelRect viewport,
                           std::span<const QuadVertex> vertices, const DrawState& state) const;
    void Written(TargetRecord& record, PixelRect rect);
    PixelRect WholeFrame() const;
    std::string Signature(const GlShaderProgram& program, PixelRect viewport, std::span<const QuadVertex> vertices,
                          const DrawState& state) const;
    bool HoldForKeptLayers(const GlShaderProgram& program, PixelRect viewport, std::span<const QuadVertex> vertices,
                           const DrawState& state);
    void DivergeFromKeptLayers(std::size_t matching);
    void EndKeptLayers();
    void ForgetKeptLayers();
    // Carries out TARGET's pending clear, if any, before anything uses it.
    void FlushClear(RenderTargetId target);
    void FlushClearsSampled(const ShaderUniforms* uniforms);
    void ApplyClear(TargetRecord& record, const Clear& clear);
    Substitute SnapshotIfSampled(RenderTargetId target, const ShaderUniforms* uniforms);
    void BindUniforms(const GlShaderProgram& program, const DrawState& state, Substitute substitute);
    unsigned TextureName(TextureId texture, Substitute substitute) const;
    void ApplyBlend(BlendMode blend);
    void EnsureIndices(std::size_t quads);

    ResourceTable<TextureId, TextureRecord> textures_{"texture"};
    ResourceTable<RenderTargetId, TargetRecord> targets_{"render target"};
    ResourceTable<ShaderId, GlShaderProgram> shaders_{"shader"};
    std::map<std::tuple<int, int, TextureFormat>, Scratch> scratch_;
    ResourceCounts counts_;
    GlProgramCache programCache_;
    ShaderBuilds builds_;
    RenderTargetId frame_;
    std::optional<Pass> pass_;
    KeptLayers layers_;
    bool desktopGl_ = false;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    std::size_t indexedQuads_ = 0;
};

}  // namespace platform
