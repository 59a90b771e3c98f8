// RenderTarget: a texture that cameras and copies draw into.
//
// A shared asset like Texture (and usable wherever one is), owning its
// device render target for as long as a shared_ptr holds it. Temporary
// targets come from Graphics::Get().Temporaries(). It can tell where it was
// drawn since its last clear. Depends on Texture.
#pragma once

#include "platform/graphics/Texture.h"

namespace platform {

class RenderTarget final : public Texture {
public:
    static std::shared_ptr<RenderTarget> Create(const TextureDesc& desc, std::string name = {});
    ~RenderTarget() override;

    RenderTargetId TargetId() const { return target_; }
    // The rectangle (in its pixels) outside which it still holds the colour
    // of its last clear over all of it; see RenderDevice::WrittenArea.
    PixelRect WrittenArea() const;

private:
    RenderTarget(RenderTargetId target, TextureId texture, const TextureDesc& desc, std::string name);

    RenderTargetId target_;
};

}  // namespace platform
