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
    friend bool operator==(const BatchKey&, const BatchKey&) = default;
};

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
            device.DrawQuads(vertices, {batch.material->GetShader()->Id(), &uniforms, viewProjection,
                                        batch.material->GetBlendMode()});
        } catch (const std::exception& e) {
            Log::Error("drawing with material '{}' failed: {}", batch.material->Name(), e.what());
        }
        vertices.clear();
    };
    for (Renderer* renderer : drawn) {
        renderer->visible_ = true;
        const std::shared_ptr<Material>& own = renderer->GetSharedMaterial();
        const BatchKey key{own ? own.get() : graphics_.DefaultSpriteMaterial().get(), renderer->MainTextureOverride()};
        if (!(key == batch)) flush();
        batch = key;
        renderer->AppendQuads(vertices);
    }
    flush();
}

}  // namespace platform
