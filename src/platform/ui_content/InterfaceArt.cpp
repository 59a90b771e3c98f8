/*
 * Walks the JSON of a prefab or scene from its roots down and records a keeping for each art path
 * it meets. Walk carries two facts from parent to child, being under a canvas and being hidden,
 * and they decide the keeping of the art an object's components name. Add merges repeated mentions
 * of one path, also with what the caller's map already holds.
 */
#include "platform/ui_content/InterfaceArt.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;

bool IsArt(std::string_view value) { return value.ends_with(".svg") || value.ends_with(".png"); }

// Recurses through arrays and objects alike; only values are looked at, not keys.
void CollectArt(const Json& value, std::vector<std::string>& out) {
    if (value.is_string()) {
        if (IsArt(value.get_ref<const std::string&>())) out.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        for (const Json& item : value) CollectArt(item, out);
    }
}

// The view points into the JSON string, so it must not outlive the document. A missing or
// non-string type gives an empty view.
std::string_view TypeOf(const Json& component) {
    const auto type = component.find("type");
    return type != component.end() && type->is_string() ? std::string_view(type->get_ref<const std::string&>()) : "";
}

bool IsTransparentGroup(const Json& component) {
    if (TypeOf(component) != "CanvasGroup") return false;
    const auto alpha = component.find("alpha");
    return alpha != component.end() && alpha->is_number() && alpha->get<double>() <= 0;
}

void Add(ArtKeepings& keepings, const std::string& art, ArtKeeping keeping) {
    const auto [known, added] = keepings.emplace(art, keeping);
    // The larger keeping wins whatever the order of the walk, so the rule rests on the order of
    // ArtKeeping's values.
    if (!added) known->second = std::max(known->second, keeping);
}

// Both flags are passed by value: what an object sets reaches its descendants but not its
// siblings.
void Walk(const Json& object, bool underCanvas, bool hidden, const std::set<std::string>& neverShown,
          ArtKeepings& keepings) {
    if (!object.is_object()) return;
    const auto active = object.find("active");
    if (active != object.end() && active->is_boolean() && !active->get<bool>()) hidden = true;
    const auto components = object.find("components");
    const bool listed = components != object.end() && components->is_array();
    if (listed) {
        // All components are checked before any art is given a keeping, because a CanvasGroup may
        // be listed after the Image it hides.
        for (const Json& component : *components) {
            if (!component.is_object()) continue;
            const std::string_view type = TypeOf(component);
            underCanvas = underCanvas || type == "Canvas";
            hidden = hidden || IsTransparentGroup(component) || neverShown.contains(std::string(type));
        }
        const ArtKeeping keeping = !underCanvas ? ArtKeeping::Always
                                   : hidden     ? ArtKeeping::WhenDrawn
                                                : ArtKeeping::WhileDrawn;
        std::vector<std::string> art;
        for (const Json& component : *components) CollectArt(component, art);
        for (const std::string& path : art) Add(keepings, path, keeping);
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Json& child : *children) Walk(child, underCanvas, hidden, neverShown, keepings);
}

}  // namespace

void KeepInterfaceArt(const Json& document, const std::set<std::string>& neverShown, ArtKeepings& keepings) {
    if (!document.is_object()) return;
    const auto roots = document.find("roots");
    if (roots == document.end()) {
        // Not a scene: a prefab is one object tree; the art of other files
        // (a material's texture) is drawn by the scene.
        if (document.contains("components") || document.contains("children")) {
            // Starts outside any canvas, so a prefab's art counts as interface art only below a
            // Canvas component of its own.
            Walk(document, false, false, neverShown, keepings);
        } else {
            std::vector<std::string> art;
            CollectArt(document, art);
            for (const std::string& path : art) Add(keepings, path, ArtKeeping::Always);
        }
        return;
    }
    if (roots->is_array())
        for (const Json& root : *roots) Walk(root, false, false, neverShown, keepings);
}

}  // namespace platform
