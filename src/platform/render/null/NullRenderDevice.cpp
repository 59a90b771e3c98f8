/*
 * Accepts the calls of a render device, checks their ids, descriptions and sizes, and throws
 * pixels and draws away. Its state is three resource tables, the live counts and a flag for an
 * open pass. A render target and its texture refer to each other and are made and removed
 * together. An empty target id stands for the frame in passes, copies and texture lookups.
 */
#include "platform/render/null/NullRenderDevice.h"

#include <stdexcept>

namespace platform {

// AddTarget fills textures_ and targets_, which are declared before frame_ and so exist by now.
// The counts are declared after it, so AddTarget must not touch them.
NullRenderDevice::NullRenderDevice(PixelSize frameSize)
    : frame_(AddTarget({frameSize.width, frameSize.height, TextureFormat::RGBA8, TextureFilter::Linear})) {}

TextureId NullRenderDevice::CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> pixels, RowOrder) {
    ValidateTextureDesc(desc);
    // Empty pixels are allowed here, for a texture without initial contents; UpdateTexture passes
    // whatever it gets to the check.
    if (!pixels.empty()) ValidatePixels(desc, pixels);
    ++counts_.textures;
    return textures_.Add({desc, {}});
}

void NullRenderDevice::UpdateTexture(TextureId texture, std::span<const std::uint8_t> pixels) {
    ValidatePixels(textures_.Get(texture).desc, pixels);
}

void NullRenderDevice::DestroyTexture(TextureId texture) {
    const TextureRecord* record = textures_.Find(texture);
    if (!record) return;
    // Removing only the texture would leave the target's record naming an id that is gone.
    if (record->owner) throw std::logic_error("a render target's texture goes with its target");
    textures_.Remove(texture);
    --counts_.textures;
}

TextureDesc NullRenderDevice::GetTextureDesc(TextureId texture) const { return textures_.Get(texture).desc; }

RenderTargetId NullRenderDevice::CreateRenderTarget(const TextureDesc& desc) {
    // Counting here and not in AddTarget keeps the device's own frame out of the live counts.
    const RenderTargetId target = AddTarget(desc);
    ++counts_.renderTargets;
    return target;
}

RenderTargetId NullRenderDevice::AddTarget(const TextureDesc& desc) {
    ValidateTextureDesc(desc);
    const TextureId texture = textures_.Add({desc, {}});
    const RenderTargetId target = targets_.Add({texture});
    // The target's id exists only after the texture was added, so the link back is filled in last.
    textures_.Get(texture).owner = target;
    return target;
}

void NullRenderDevice::DestroyRenderTarget(RenderTargetId target) {
    const TargetRecord* record = targets_.Find(target);
    // Unknown targets and the frame are ignored, so the frame lasts as long as the device.
    if (!record || target == frame_) return;
    // The record lies in the targets table, so its texture id is used before the target is
    // removed. Only the target count drops, since AddTarget never counted the texture.
    textures_.Remove(record->texture);
    targets_.Remove(target);
    --counts_.renderTargets;
}

TextureId NullRenderDevice::GetTargetTexture(RenderTargetId target) const {
    return targets_.Get(target ? target : frame_).texture;
}

ShaderId NullRenderDevice::CreateShader(std::string_view name, std::string_view, std::string_view) {
    ++counts_.shaders;
    return shaders_.Add({std::string(name)});
}

void NullRenderDevice::DestroyShader(ShaderId shader) {
    if (!shaders_.Find(shader)) return;
    shaders_.Remove(shader);
    --counts_.shaders;
}

void NullRenderDevice::BeginPass(RenderTargetId target, PixelRect, std::optional<Color>) {
    // The result is unused; the lookup is there for the table's check of the id.
    targets_.Get(target ? target : frame_);
    // Nothing here resets the flag: once a first pass has begun, later draws count as inside one.
    inPass_ = true;
}

void NullRenderDevice::DrawQuads(std::span<const QuadVertex>, const DrawState& state) {
    if (!inPass_) throw std::logic_error("DrawQuads outside a pass");
    shaders_.Get(state.shader);
}

void NullRenderDevice::Copy(TextureId source, RenderTargetId destination, ShaderId shader,
                            const ShaderUniforms&, BlendMode, std::optional<PixelRect>) {
    // An empty source is let through without a lookup, while the shader is looked up in any case.
    if (source) textures_.Get(source);
    targets_.Get(destination ? destination : frame_);
    shaders_.Get(shader);
}

// Nothing is drawn, so nothing is known either.
PixelRect NullRenderDevice::WrittenArea(RenderTargetId target) {
    const TextureDesc desc = GetTargetDesc(target ? target : frame_);
    return {0, 0, desc.width, desc.height};
}

std::vector<std::uint8_t> NullRenderDevice::ReadPixels(RenderTargetId target, PixelRect rect) {
    ValidateReadRect(GetTargetDesc(target), rect);
    // Four bytes per pixel whatever the target's format, so 2 by 3 pixels give 24 bytes. The cast
    // comes first so that the product is computed in size_t.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(rect.width) * rect.height * 4, 0);
}

}  // namespace platform
