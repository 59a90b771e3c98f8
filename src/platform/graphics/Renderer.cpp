/*
 * Numbers renderers as they are built, tracks whether the material is shared or a private copy,
 * and tests world bounds against a camera's view.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Material.h"

namespace platform {
namespace {
std::uint64_t g_created = 0;
}

// The first renderer gets 1; unique numbers let the draw sort break its last ties.
Renderer::Renderer() : creationOrder_(++g_created) {}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        const std::shared_ptr<Material>& shared = material_ ? material_ : Graphics::Get().DefaultSpriteMaterial();
        material_ = std::make_shared<Material>(*shared);
        ownsMaterial_ = true;
    }
    return *material_;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    const Rect view = camera.WorldView();
    // Bounds takes centre and half sizes: x 2, width 10 becomes centre 7, extent 5.
    const Bounds viewBounds{{view.x + view.width * 0.5f, view.y + view.height * 0.5f, 0},
                            {view.width * 0.5f, view.height * 0.5f, 0}};
    return viewBounds.Intersects2D(GetBounds());
}

}  // namespace platform
