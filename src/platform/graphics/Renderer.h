// Renderer: what sprite renderers and particle systems share.
//
// A component that the scene render pass draws: a material (shared, or the
// renderer's own copy made on the first GetMaterial), a sorting order, world
// bounds, and whether the last render showed it to any camera. Drawn in
// sorting order, then farther z first, then creation order. Subclasses say
// which quads they draw and whether their own texture replaces the
// material's "_MainTex". Depends on runtime/Component and Material.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Camera;
class Material;

class Renderer : public Component {
public:
    // None: the default sprite material.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return material_; }
    // Shares MATERIAL; a later GetMaterial copies it again.
    void SetMaterial(std::shared_ptr<Material> material);
    // The renderer's own instance, copied from the shared material on the
    // first read; from then on changes to it affect this renderer alone.
    Material& GetMaterial();

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual Bounds GetBounds() const = 0;
    // Shown by at least one camera in the last render.
    bool IsVisible() const { return visible_; }
    bool IsVisibleTo(const Camera& camera) const;
    std::uint64_t CreationOrder() const { return creationOrder_; }
    // The largest vertex alpha of its quads: 0 when none shows at all
    // (every engine shader scales by it); for a renderer whose quads share
    // one colour, 1 means each is drawn at full opacity.
    virtual float VertexAlpha() const { return 1; }
    // The quads cover their area with opaque pixels under an alpha blend.
    virtual bool OpaqueArt() const { return false; }

protected:
    Renderer();

private:
    friend class SceneRenderPass;

    virtual void AppendQuads(std::vector<QuadVertex>& out) const = 0;
    virtual TextureId MainTextureOverride() const { return {}; }

    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    int sortingOrder_ = 0;
    std::uint64_t creationOrder_;
    bool visible_ = false;
};

}  // namespace platform
