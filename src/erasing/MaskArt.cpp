/*
 * Walks a stage's JSON to collect the sprite art of its objects to erase, and hands the catalogue
 * that walk together with the pixel choice. Find reads the object paths from the stage's
 * components, ObjectAt resolves each path to a node, and AddSpriteArt takes the art from it.
 * Malformed or missing data is passed over at every step and never throws, so a stage without such
 * fields adds nothing.
 */
#include "erasing/MaskArt.h"

#include <string_view>

#include "erasing/EraseMask.h"
#include "platform/content/ContentCatalogue.h"

namespace rubout::MaskArt {
namespace {

// The fields of a stage's components that name objects to erase.
constexpr std::string_view ObjectFields[] = {"arrayOfErasingObjects", "erasingObjPerLanguage"};

// Null stands for both "not an object" and "no such field", so callers can chain lookups with one
// check.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// The object at PATH ("Window/DirtFace") below ROOT, by child names.
const nlohmann::json* ObjectAt(const nlohmann::json& root, std::string_view path) {
    // For "Window/DirtFace" the first round finds the child "Window" and leaves "DirtFace", and
    // the second finds that below it. An empty path gives the root itself. Among children of equal
    // name the first one wins, and a name not found ends the walk with null.
    const nlohmann::json* object = &root;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const nlohmann::json* children = Field(*object, "children");
        object = nullptr;
        if (!children || !children->is_array()) break;
        for (const nlohmann::json& child : *children)
            if (const nlohmann::json* childName = Field(child, "name"); childName && *childName == name) {
                object = &child;
                break;
            }
    }
    return object;
}

// The art of OBJECT's sprite renderer: "sprite": "art/x.svg" or {"texture": "art/x.svg", ...}.
void AddSpriteArt(const nlohmann::json& object, std::vector<std::string>& artPaths) {
    const nlohmann::json* components = Field(object, "components");
    if (!components || !components->is_array()) return;
    for (const nlohmann::json& component : *components) {
        const nlohmann::json* sprite = Field(component, "sprite");
        // The object form is reduced to its texture here, so the check below serves both forms.
        if (sprite && sprite->is_object()) sprite = Field(*sprite, "texture");
        if (sprite && sprite->is_string()) artPaths.push_back(sprite->get<std::string>());
    }
}

}  // namespace

// Paths are appended, so what the list already holds stays, and art shared by two objects is
// listed twice.
void Find(const nlohmann::json& stage, std::vector<std::string>& artPaths) {
    const nlohmann::json* components = Field(stage, "components");
    if (!components || !components->is_array()) return;
    for (const nlohmann::json& component : *components)
        for (const std::string_view field : ObjectFields) {
            const nlohmann::json* paths = Field(component, field);
            if (!paths || !paths->is_array()) continue;
            for (const nlohmann::json& path : *paths)
                if (path.is_string())
                    if (const nlohmann::json* object = ObjectAt(stage, path.get_ref<const std::string&>()))
                        AddSpriteArt(*object, artPaths);
        }
}

// The rectangle starts at 0, 0 and covers the full size, because the mask of a whole sprite
// samples that same area.
std::vector<std::size_t> ProbePixels(int width, int height) {
    return EraseMask::SamplePixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void Register(platform::ContentCatalogue& catalogue) { catalogue.SetAlphaProbe(Find, ProbePixels); }

}  // namespace rubout::MaskArt
