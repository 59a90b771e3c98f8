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
    std::vector<QuadVertex> vertices;
    BatchKey batch;
    const auto flush = [&] {
        if (vertices.empty() || !batch.material || !batch.material->GetShader()) {
            vertices.clear();
            return;
        }
        try {
            ShaderUniforms uniforms = batch.material->Uniforms();
            if (batch.mainTexture) uniforms.SetTexture(RenderDevice::kCopySource, batch.mainTexture);
            device.DrawQuads(vertices, {batch.material->GetShader()->Id(), &uniforms, viewProjection, batch.blend});
        } catch (const std::exception& e) {
            Log::Error("drawing with material '{}' failed: {}", batch.material->Name(), e.what());
        }
        vertices.clear();
    };
    for (Renderer* renderer : drawn) {
        renderer->visible_ = true;
        const std::shared_ptr<Material>& own = renderer->GetSharedMaterial();
        const Material& material = own ? *own : *graphics_.DefaultSpriteMaterial();
        const bool plainSprite = material.GetShader() == graphics_.DefaultSpriteMaterial()->GetShader();
        const std::optional<BlendMode> blend = BlendFor(material, *renderer, plainSprite);
        if (!blend) continue;
        const BatchKey key{&material, renderer->MainTextureOverride(), *blend};
        if (!(key == batch)) flush();
        batch = key;
        renderer->AppendQuads(vertices);
    }
    flush();
}

}  // namespace platform
