#include "platform/graphics/SceneRenderPass.h"

#include "platform/base/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace platform {
namespace {

template <class T>
std::vector<T*> ActiveInLoadedScenes(SceneManager& scenes) {
    std::vector<T*> found;
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        if (!scene->IsLoaded()) continue;
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            for (T* component : scene->Root(i).GetComponentsInChildren<T>())
                if (component->IsActiveAndEnabled()) found.push_back(component);
    }
    return found;
}

// What one device call can share.
struct BatchKey {
    const Material* material = nullptr;
    TextureId mainTexture;
    BlendMode blend = BlendMode::Alpha;
    friend bool operator==(const BatchKey&, const BatchKey&) = default;
};

// The quads of one draw and the box they cover, in world units.
struct Batch {
    BatchKey key;
    std::vector<QuadVertex> vertices;
    Vec2 lo, hi;
};

// A renderer joins the latest batch with its key when nothing drawn after
// that batch overlaps it: moved ahead of what it does not touch, it shows
// exactly as it would in its own place, for one draw less. Boxes that only
// touch count as overlapping.
void AddToBatch(std::vector<Batch>& batches, const BatchKey& key, const std::vector<QuadVertex>& quads) {
    Vec2 lo = quads.front().position, hi = lo;
    for (const QuadVertex& v : quads) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    Batch* into = nullptr;
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        if (it->key == key) {
            into = &*it;
            break;
        }
        if (it->lo.x <= hi.x && lo.x <= it->hi.x && it->lo.y <= hi.y && lo.y <= it->hi.y) break;
    }
    if (!into) {
        batches.push_back({key, {}, lo, hi});
        into = &batches.back();
    } else {
        into->lo = {std::min(into->lo.x, lo.x), std::min(into->lo.y, lo.y)};
        into->hi = {std::max(into->hi.x, hi.x), std::max(into->hi.y, hi.y)};
    }
    into->vertices.insert(into->vertices.end(), quads.begin(), quads.end());
}

// Alpha blending draws nothing at vertex alpha 0 (every engine shader
// scales by it), and the plain sprite shader's opaque art at full alpha
// simply replaces what is under it: the cheapest draw of all. Other shaders
// may take alpha away (the erasing one does), so they keep their blend.
std::optional<BlendMode> BlendFor(const Material& material, const Renderer& renderer, bool plainSprite) {
    const BlendMode blend = material.GetBlendMode();
    if (blend != BlendMode::Alpha) return blend;
    const float alpha = renderer.VertexAlpha();
    if (alpha <= 0) return std::nullopt;
    return plainSprite && alpha >= 1 && renderer.OpaqueArt() ? BlendMode::None : BlendMode::Alpha;
}

}  // namespace

void SceneRenderPass::Render(SceneManager& scenes, float deltaSeconds) {
    std::vector<Renderer*> renderers = ActiveInLoadedScenes<Renderer>(scenes);
    for (Renderer* renderer : renderers) {
        renderer->visible_ = false;
        if (auto* particles = dynamic_cast<ParticleSystem*>(renderer)) particles->Simulate(deltaSeconds);
    }
    std::vector<Camera*> cameras = ActiveInLoadedScenes<Camera>(scenes);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (const Camera* camera : cameras) DrawCamera(*camera, renderers);
}

void SceneRenderPass::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    RenderDevice& device = graphics_.Device();
    const std::shared_ptr<RenderTarget>& target = camera.GetTargetTexture();
    const PixelRect rect = camera.GetPixelRect();
    std::optional<Color> clear;
    if (camera.GetClearMode() == Camera::ClearMode::SolidColor) clear = camera.BackgroundColor();
    device.BeginPass(target ? target->TargetId() : RenderTargetId{}, rect, clear);

    std::vector<Renderer*> drawn;
    for (Renderer* renderer : renderers)
        if (camera.DrawsLayer(renderer->GetObject().Layer()) && renderer->IsVisibleTo(camera)) drawn.push_back(renderer);
    // Larger z is farther from a camera looking along +z, so it goes first.
    std::sort(drawn.begin(), drawn.end(), [](const Renderer* a, const Renderer* b) {
        const auto key = [](const Renderer* r) {
            return std::make_tuple(r->SortingOrder(), -r->GetTransform().Position().z, r->CreationOrder());
        };
        return key(a) < key(b);
    });

    const Matrix4 viewProjection = camera.ViewProjection();
    std::vector<Batch> batches;
    for (Renderer* renderer : drawn) {
        renderer->visible_ = true;
        const std::shared_ptr<Material>& own = renderer->GetSharedMaterial();
        const Material& material = own ? *own : *graphics_.DefaultSpriteMaterial();
        const bool plainSprite = material.GetShader() == graphics_.DefaultSpriteMaterial()->GetShader();
        const std::optional<BlendMode> blend = BlendFor(material, *renderer, plainSprite);
        if (!blend) continue;
        const BatchKey key{&material, renderer->MainTextureOverride(), *blend};
        std::vector<QuadVertex> quads;
        renderer->AppendQuads(quads);
        if (!quads.empty()) AddToBatch(batches, key, quads);
    }
    for (const Batch& batch : batches) {
        if (!batch.key.material->GetShader()) continue;
        try {
            ShaderUniforms uniforms = batch.key.material->Uniforms();
            if (batch.key.mainTexture) uniforms.SetTexture(RenderDevice::kCopySource, batch.key.mainTexture);
            device.DrawQuads(batch.vertices,
                             {batch.key.material->GetShader()->Id(), &uniforms, viewProjection, batch.key.blend});
        } catch (const std::exception& e) {
            Log::Error("drawing with material '{}' failed: {}", batch.key.material->Name(), e.what());
        }
    }
}

}  // namespace platform
