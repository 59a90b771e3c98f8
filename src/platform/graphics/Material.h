// Material: a shader with its named properties.
//
// Textures (any Texture, render targets included), vectors (colours too),
// floats and ints by name, plus the blend mode the material draws with.
// Copyable: a copy shares the shader and the textures but has its own
// property values, which is what a renderer's own material instance is.
// Depends on Shader, Texture and render/ShaderUniforms.h.
#pragma once

#include "platform/render/ShaderUniforms.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Shader;
class Texture;

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    BlendMode GetBlendMode() const { return blend_; }
    void SetBlendMode(BlendMode blend) { blend_ = blend; }

    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetVector(std::string_view name, Vec4 value) { uniforms_.SetVector(name, value); }
    void SetColor(std::string_view name, Color c) { uniforms_.SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetFloat(std::string_view name, float value) { uniforms_.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { uniforms_.SetInt(name, value); }

    // Unset names read as empty / zero; numbers convert between int and float.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return uniforms_.Find(name) != nullptr; }

    // What the device receives; texture values are device handles.
    const ShaderUniforms& Uniforms() const { return uniforms_; }

private:
    std::shared_ptr<Shader> shader_;
    std::string name_;
    BlendMode blend_ = BlendMode::Alpha;
    ShaderUniforms uniforms_;
    // Keeps the textures alive as long as the material names them.
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
};

}  // namespace platform
