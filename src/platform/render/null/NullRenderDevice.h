// NullRenderDevice: the render device for logic tests and tools.
//
// Keeps every texture, render target and shader as a record (size, format,
// owner), rejects the same calls the GL back end rejects, counts live
// resources, reads back zeroed pixels and draws nothing (so a
// target's written area is always all of it). Needs no GPU and no
// window, so scene tests run in milliseconds. Depends on render/ only.
#pragma once

#include "platform/render/RenderDevice.h"
#include "platform/render/ResourceTable.h"

#include <string>

namespace platform {

class NullRenderDevice final : public RenderDevice {
public:
    explicit NullRenderDevice(PixelSize frameSize);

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

private:
    struct TextureRecord {
        TextureDesc desc;
        RenderTargetId owner;
    };
    struct TargetRecord {
        TextureId texture;
    };
    struct ShaderRecord {
        std::string name;
    };

    RenderTargetId AddTarget(const TextureDesc& desc);

    ResourceTable<TextureId, TextureRecord> textures_{"texture"};
    ResourceTable<RenderTargetId, TargetRecord> targets_{"render target"};
    ResourceTable<ShaderId, ShaderRecord> shaders_{"shader"};
    RenderTargetId frame_;
    bool inPass_ = false;
    ResourceCounts counts_;
};

}  // namespace platform
