// RenderTarget: a texture that cameras and copies draw into.
//
// A shared asset like Texture (and usable wherever one is), owning its
// device render target for as long as a shared_ptr holds it. Temporary
// targets come from Graphics::Get().Temporaries(). Depends on Texture.
#pragma once

#include "platform/graphics/Texture.h"

namespace platform {

class RenderTarget final : public Texture {
public:
    static std::shared_ptr<RenderTarget> Create(const TextureDesc& desc, std::string name = {});
    ~RenderTarget() override;

    RenderTargetId TargetId() const { return target_; }

private:
    RenderTarget(RenderTargetId target, TextureId texture, const TextureDesc& desc, std::string name);

    RenderTargetId target_;
};

}  // namespace platform
