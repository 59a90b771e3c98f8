/*
 * Builds a shared material from a JSON document. Load settles the shader and blend mode first,
 * then walks the textures, floats, ints and vectors, setting each property by name.
 * ForEachProperty does the walking and adds the file, part and property to value errors, so the
 * small readers need not know where their value came from.
 */
#include "platform/content/engine/MaterialLoader.h"

#include <fmt/format.h>

#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"

namespace platform {
namespace {

// The named properties of one part ("floats": { name: value, ... }).
template <class Each>
void ForEachProperty(const nlohmann::json& document, const char* part, const std::string& path, Each&& each) {
    const nlohmann::json* properties = ContentReader::Find(document, part);
    // An absent part is valid and sets nothing; a part that is present but not an object is an
    // error.
    if (!properties) return;
    if (!properties->is_object()) throw ContentError(fmt::format("{}: \"{}\" must be an object", path, part));
    for (const auto& [name, value] : properties->items()) {
        try {
            each(name, value);
        } catch (const ContentValueError& e) {
            // A bad number under "floats" named _IsHint is reported as path: floats._IsHint:
            // reason. Only value errors are rewrapped here; other exceptions pass through with
            // their own text.
            throw ContentError(fmt::format("{}: {}.{}: {}", path, part, name, e.what()));
        }
    }
}

Vec4 ReadVector(const nlohmann::json& value) {
    // The array test comes first because a JSON object also has a size. The upper limit keeps the
    // loop below within the four slots of v.
    if (!value.is_array() || value.size() < 2 || value.size() > 4) ThrowValueMismatch("2 to 4 numbers", value);
    // Zeroed so that short input is filled out: [3, 5] becomes (3, 5, 0, 0).
    float v[4] = {};
    for (std::size_t i = 0; i < value.size(); ++i) ReadValue(value[i], v[i]);
    return {v[0], v[1], v[2], v[3]};
}

BlendMode ReadBlend(const nlohmann::json& document, const std::string& path) {
    static const std::pair<const char*, BlendMode> names[] = {{"None", BlendMode::None},
                                                              {"Alpha", BlendMode::Alpha},
                                                              {"Premultiplied", BlendMode::Premultiplied},
                                                              {"Additive", BlendMode::Additive},
                                                              {"Max", BlendMode::Max}};
    const nlohmann::json* blend = ContentReader::Find(document, "blend");
    if (!blend) return BlendMode::Alpha;
    // The comparison is exact and case-sensitive, so "alpha" matches nothing. A value that is not
    // a string matches nothing either and reaches the throw, where dump can print any kind of
    // JSON.
    for (const auto& [name, mode] : names)
        if (*blend == name) return mode;
    throw ContentError(fmt::format("{}: blend {} is none of None, Alpha, Premultiplied, Additive, Max", path,
                                   blend->dump()));
}

std::shared_ptr<Material> Load(AssetContext& context) {
    const nlohmann::json& document = context.Data().Json();
    const std::string& path = context.Path();
    std::string shader = "sprite";
    if (const nlohmann::json* named = ContentReader::Find(document, "shader")) {
        // Checked before get, which would otherwise throw the JSON library's own type error
        // without naming the file.
        if (!named->is_string()) throw ContentError(path + ": \"shader\" must be a shader name");
        shader = named->get<std::string>();
    }
    auto material = std::make_shared<Material>(Graphics::Get().FindShader(shader), path);
    material->SetBlendMode(ReadBlend(document, path));
    ForEachProperty(document, "textures", path, [&](const std::string& name, const nlohmann::json& value) {
        if (!value.is_string()) ThrowValueMismatch("a texture path", value);
        material->SetTexture(name, context.Dependency<Texture>(value.get<std::string>()));
    });
    ForEachProperty(document, "floats", path, [&](const std::string& name, const nlohmann::json& value) {
        // The local's type decides how ReadValue interprets the number; the ints below use an int
        // local for the same reason.
        float number = 0;
        ReadValue(value, number);
        material->SetFloat(name, number);
    });
    ForEachProperty(document, "ints", path, [&](const std::string& name, const nlohmann::json& value) {
        int number = 0;
        ReadValue(value, number);
        material->SetInt(name, number);
    });
    ForEachProperty(document, "vectors", path, [&](const std::string& name, const nlohmann::json& value) {
        material->SetVector(name, ReadVector(value));
    });
    return material;
}

}  // namespace

void RegisterMaterialLoader(ContentCatalogue& catalogue) { catalogue.RegisterLoader<Material>(Load); }

}  // namespace platform
