// ShaderUniforms: a set of named shader inputs handed to a draw or a copy.
//
// Offers float, int, Vec4, Matrix4 and texture values by name; setting a name
// again replaces its value (whatever its kind). Back ends bind each texture
// to its own texture unit and ignore names the shader does not declare, so
// one set can serve several shaders. Depends on RenderTypes.h only.
#pragma once

#include "platform/render/RenderTypes.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class ShaderUniforms {
public:
    using Value = std::variant<float, int, Vec4, Matrix4, TextureId>;

    struct Entry {
        std::string name;
        Value value;
    };

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Matrix4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TextureId value) { Set(name, value); }

    // Null when the name is unset or holds another kind of value.
    const Value* Find(std::string_view name) const;
    template <class T>
    const T* FindAs(std::string_view name) const {
        const Value* value = Find(name);
        return value ? std::get_if<T>(value) : nullptr;
    }

    bool UsesTexture(TextureId texture) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Set(std::string_view name, Value value);

    // A handful of entries per material: a flat list beats a map here.
    std::vector<Entry> entries_;
};

}  // namespace platform
