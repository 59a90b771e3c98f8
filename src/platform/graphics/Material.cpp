/*
 * Stores each property twice when it is a texture: the device handle among the uniforms, and the
 * owning pointer in a list beside them. Numbers go to the uniforms alone, so the list can still
 * hold a texture whose name now means a number. The uniforms therefore decide what a name
 * currently is.
 */
#include "platform/graphics/Material.h"

#include "platform/graphics/Texture.h"

#include <algorithm>

namespace platform {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // The handle is read before the pointer is moved below. A null texture stores an empty handle
    // and keeps its slot.
    uniforms_.SetTexture(name, texture ? texture->Id() : TextureId{});
    const auto slot = std::find_if(textures_.begin(), textures_.end(), [&](const auto& t) { return t.first == name; });
    if (slot != textures_.end())
        slot->second = std::move(texture);
    else
        textures_.emplace_back(std::string(name), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto slot = std::find_if(textures_.begin(), textures_.end(), [&](const auto& t) { return t.first == name; });
    // A later number under the same name replaced the texture.
    return slot != textures_.end() && uniforms_.FindAs<TextureId>(name) ? slot->second : nullptr;
}

// A number under this name is not widened to a vector; it reads as zero.
Vec4 Material::GetVector(std::string_view name) const {
    const Vec4* value = uniforms_.FindAs<Vec4>(name);
    return value ? *value : Vec4{};
}

float Material::GetFloat(std::string_view name) const {
    if (const float* value = uniforms_.FindAs<float>(name)) return *value;
    const int* value = uniforms_.FindAs<int>(name);
    return value ? static_cast<float>(*value) : 0.0f;
}

int Material::GetInt(std::string_view name) const {
    if (const int* value = uniforms_.FindAs<int>(name)) return *value;
    const float* value = uniforms_.FindAs<float>(name);
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    return value ? static_cast<int>(*value) : 0;
}

}  // namespace platform
