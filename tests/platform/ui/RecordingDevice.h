// RecordingDevice: the null render device, plus a record of every quad batch
// drawn and every texture upload, so tests can see what the canvas pass sent.
#pragma once

#include <vector>

#include "platform/render/null/NullRenderDevice.h"

namespace platform::testing {

// Every override forwards to the null device and returns its result, so ids, sizes and live counts
// behave as they do there. The recording is done before forwarding and changes nothing that is
// passed on.
class RecordingDevice final : public RenderDevice {
public:
    // The vertices are a copy, because the span given to DrawQuads does not own them and may end
    // with the call.
    struct Draw {
        TextureId texture;
        std::vector<QuadVertex> vertices;
    };

    explicit RecordingDevice(PixelSize frame) : null_(frame) {}

    // Grows over the device's whole life and is not cleared by BeginPass, so a test that renders
    // twice finds the second frame's batches after the first's.
    std::vector<Draw> draws;
    int uploads = 0;  // texture creations with pixels and updates

    // Default arguments follow the static type of the caller, so these apply to calls made through
    // RecordingDevice itself.
    TextureId CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels = {},
                            RowOrder rows = RowOrder::TopFirst) override {
        // Creating an empty texture moves no pixels and is not counted; filling it later through
        // UpdateTexture counts once.
        if (!pixels.empty()) ++uploads;
        return null_.CreateTexture(desc, pixels, rows);
    }
    void UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) override {
        ++uploads;
        null_.UpdateTexture(texture, pixels);
    }
    void DestroyTexture(TextureId texture) override { null_.DestroyTexture(texture); }
    TextureDesc GetTextureDesc(TextureId texture) const override { return null_.GetTextureDesc(texture); }
    RenderTargetId CreateRenderTarget(const TextureDesc& desc) override { return null_.CreateRenderTarget(desc); }
    void DestroyRenderTarget(RenderTargetId target) override { null_.DestroyRenderTarget(target); }
    TextureId GetTargetTexture(RenderTargetId target) const override { return null_.GetTargetTexture(target); }
    RenderTargetId GetFrameTarget() const override { return null_.GetFrameTarget(); }
    ShaderId CreateShader(std::string_view name, std::string_view vertex, std::string_view fragment) override {
        return null_.CreateShader(name, vertex, fragment);
    }
    void DestroyShader(ShaderId shader) override { null_.DestroyShader(shader); }
    void BeginPass(RenderTargetId target, PixelRect viewport, std::optional<Color> clear) override {
        null_.BeginPass(target, viewport, clear);
    }
    void DrawQuads(std::span<const QuadVertex> vertices, const DrawState& state) override {
        // Both the uniforms and the entry in them may be absent. The batch is then recorded with a
        // default TextureId, which a test can tell from a real texture.
        const TextureId* texture = state.uniforms ? state.uniforms->FindAs<TextureId>(kCopySource) : nullptr;
        draws.push_back({texture ? *texture : TextureId{}, {vertices.begin(), vertices.end()}});
        null_.DrawQuads(vertices, state);
    }
    void Copy(TextureId source, RenderTargetId destination, ShaderId shader, const ShaderUniforms& uniforms,
              BlendMode blend, std::optional<PixelRect> area = std::nullopt) override {
        null_.Copy(source, destination, shader, uniforms, blend, area);
    }
    PixelRect WrittenArea(RenderTargetId target) override { return null_.WrittenArea(target); }
    std::vector<std::uint8_t> ReadPixels(RenderTargetId target, PixelRect rect) override {
        return null_.ReadPixels(target, rect);
    }
    ResourceCounts GetLiveCounts() const override { return null_.GetLiveCounts(); }

private:
    // Hands out all the ids, so an id from this device means nothing to another one.
    NullRenderDevice null_;
};

}  // namespace platform::testing
