/*
 * Keeps the one current Graphics in a file-level pointer, set by the constructor and cleared at
 * the end of the destructor, so that assets can reach the device through Get(). Shaders are
 * compiled through FindShader, which caches them by name; the start-up build and both built-in
 * materials go through that same cache. Blit and Clear hand their work straight to the device,
 * while RenderScenes runs a scene pass and then ticks the temporary targets.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/SceneRenderPass.h"
#include "platform/graphics/Shader.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

Graphics* g_current = nullptr;
// Counts up for the whole process and is never reset, so no two instances share a serial; the
// first gets 1.
std::uint64_t g_serials = 0;

std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read shader source {}", path.string()));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

Graphics::Graphics(RenderDevice& device, std::filesystem::path shaderDirectory)
    : device_(device), shaderDirectory_(std::move(shaderDirectory)), serial_(++g_serials) {
    // Throwing from the constructor means this object's destructor never runs, so the existing
    // instance stays current.
    if (g_current) throw std::logic_error("only one Graphics may exist at a time");
    g_current = this;
}

Graphics::~Graphics() {
    // Our own assets release their device handles while Get() still works.
    temporaries_.Clear();
    // Left to themselves, the members would be destroyed after this body, when Get() already
    // throws. A shader is freed only once the materials holding it are gone too.
    copyMaterial_.reset();
    defaultSpriteMaterial_.reset();
    shaders_.clear();
    g_current = nullptr;
}

Graphics& Graphics::Get() {
    if (!g_current) throw std::logic_error("no Graphics exists: the engine has not started");
    return *g_current;
}

bool Graphics::Exists() { return g_current != nullptr; }

void Graphics::BuildEveryShader() {
    std::vector<std::filesystem::path> fragments;
    // With an error code, a folder that cannot be opened gives an empty range instead of throwing,
    // and the check after the loop reports it.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(shaderDirectory_, error))
        if (entry.path().extension() == ".frag") fragments.push_back(entry.path());
    if (error) throw std::runtime_error(fmt::format("cannot list the shaders in {}", shaderDirectory_.string()));
    // Directory order is unspecified; sorting fixes the build order, and with it which of several
    // broken shaders is reported.
    std::sort(fragments.begin(), fragments.end());
    for (const std::filesystem::path& fragment : fragments) {
        try {
            // The result is dropped because the cache keeps the shader: glow.frag is stored as
            // "glow".
            FindShader(fragment.stem().string());
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("shader {} does not build: {}", fragment.string(), e.what()));
        }
    }
}

std::shared_ptr<Shader> Graphics::FindShader(const std::string& name) {
    // Only a shader that was created reaches the cache, so a name that failed is tried again on
    // the next call.
    if (const auto found = shaders_.find(name); found != shaders_.end()) return found->second;
    const std::filesystem::path own = shaderDirectory_ / (name + ".vert");
    const std::string vertex = ReadSource(std::filesystem::exists(own) ? own : shaderDirectory_ / "sprite.vert");
    const std::string fragment = ReadSource(shaderDirectory_ / (name + ".frag"));
    auto shader = Shader::Create(name, vertex, fragment);
    shaders_.emplace(name, shader);
    return shader;
}

const std::shared_ptr<Material>& Graphics::DefaultSpriteMaterial() {
    if (!defaultSpriteMaterial_) defaultSpriteMaterial_ = std::make_shared<Material>(FindShader("sprite"), "Sprite");
    return defaultSpriteMaterial_;
}

void Graphics::Blit(const Texture& source, RenderTarget* destination, const Material* material,
                    std::optional<PixelRect> area) {
    if (!material) {
        if (!copyMaterial_) {
            // A material of its own, because turning blending off on the default sprite material
            // would change everything drawn with it. Both share one cached "sprite" shader.
            copyMaterial_ = std::make_shared<Material>(FindShader("sprite"), "Copy");
            copyMaterial_->SetBlendMode(BlendMode::None);
        }
        material = copyMaterial_.get();
    }
    device_.Copy(source.Id(), destination ? destination->TargetId() : device_.GetFrameTarget(),
                 material->GetShader()->Id(), material->Uniforms(), material->GetBlendMode(), area);
}

void Graphics::Clear(RenderTarget& target, Color color) {
    const TextureDesc desc = device_.GetTargetDesc(target.TargetId());
    // The pass covers the target's full size as the device reports it, and nothing is drawn in it
    // here.
    device_.BeginPass(target.TargetId(), {0, 0, desc.width, desc.height}, color);
}

void Graphics::RenderScenes(SceneManager& scenes, float deltaSeconds) {
    SceneRenderPass(*this).Render(scenes, deltaSeconds);
    // Ticked after the drawing, once for each rendered frame.
    temporaries_.Tick();
}

}  // namespace platform
