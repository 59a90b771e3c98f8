/*
 * Creates a device render target and the texture object that owns it, and gives the target back
 * when that object dies. The texture base gets the id of the target's own texture, so the two
 * always describe the same surface.
 */
#include "platform/graphics/RenderTarget.h"

#include "platform/graphics/Graphics.h"

namespace platform {

RenderTarget::RenderTarget(RenderTargetId target, TextureId texture, const TextureDesc& desc, std::string name)
    : Texture(texture, desc, std::move(name), false), target_(target) {}

std::shared_ptr<RenderTarget> RenderTarget::Create(const TextureDesc& desc, std::string name) {
    RenderDevice& device = Graphics::Get().Device();
    const RenderTargetId target = device.CreateRenderTarget(desc);
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<RenderTarget>(new RenderTarget(target, device.GetTargetTexture(target), desc,
                                                          std::move(name)));
}

PixelRect RenderTarget::WrittenArea() const { return Graphics::Get().Device().WrittenArea(target_); }

RenderTarget::~RenderTarget() {
    if (DeviceStillOurs()) Graphics::Get().Device().DestroyRenderTarget(target_);
}

}  // namespace platform
