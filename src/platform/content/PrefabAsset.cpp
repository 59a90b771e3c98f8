/*
 * Parses a template's JSON into PrefabNodes and checks it by building it once. Load tells scene
 * from prefab, and TreeParser walks the objects recursively, turning value errors into
 * ContentErrors that name the address, object path and field. A throwaway PrefabBuilder run then
 * exercises the component readers, with RecordingProvider between them and the real provider to
 * fill the asset map that later instances draw on.
 */
#include "platform/content/PrefabAsset.h"

#include <fmt/format.h>

#include "platform/content/ContentError.h"
#include "platform/content/ContentValue.h"
#include "platform/content/PrefabBuilder.h"

namespace platform {
namespace {

// Turns the tree of one file into PrefabNodes, naming the object and field at fault.
class TreeParser {
public:
    // Keeps a reference, so the address must outlive the parser; Load passes the asset's own copy.
    explicit TreeParser(const std::string& address) : address_(address) {}

    PrefabNode Node(const nlohmann::json& j, const std::string& parentPath) {
        PrefabNode node;
        if (!j.is_object()) Fail(parentPath, "", fmt::format("expected an object, got {}", j.type_name()));
        // Until the name is read there is only the parent's path to report, so a fault up to here
        // is placed there. Afterwards "Door" under "Hall" is reported as "Hall/Door".
        Field(j, "name", node.name, parentPath);
        const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        Field(j, "active", node.active, path);
        Field(j, "layer", node.layer, path);
        if (const auto transform = j.find("transform"); transform != j.end() && !transform->is_null()) {
            if (!transform->is_object()) Fail(path, "transform", "expected an object");
            Field(*transform, "position", node.position, path, "transform.");
            Field(*transform, "rotation", node.rotation, path, "transform.");
            Field(*transform, "scale", node.scale, path, "transform.");
        }
        // The size before the push is the index of the component being parsed, 0 for the first,
        // and ends up in messages as components[0].
        for (const nlohmann::json& component : List(j, "components", path))
            node.components.push_back(Component(component, path, node.components.size()));
        for (const nlohmann::json& child : List(j, "children", path)) node.children.push_back(Node(child, path));
        return node;
    }

private:
    [[noreturn]] void Fail(const std::string& path, std::string_view field, std::string_view problem) const {
        throw ContentError(fmt::format("{}: object '{}'{}{}: {}", address_, path, field.empty() ? "" : ", field ",
                                       field, problem));
    }

    // Missing and null both leave VALUE at its default. The prefix serves only the message, so a
    // bad position is reported as transform.position.
    template <class T>
    void Field(const nlohmann::json& j, const char* name, T& value, const std::string& path,
               std::string_view prefix = {}) const {
        const auto found = j.find(name);
        if (found == j.end() || found->is_null()) return;
        try {
            ReadValue(*found, value);
        } catch (const ContentValueError& e) {
            Fail(path, std::string(prefix) + name, e.what());
        }
    }

    // Returns a reference into J or to one shared empty array, so callers loop without copying and
    // an absent list acts as an empty one.
    const nlohmann::json& List(const nlohmann::json& j, const char* name, const std::string& path) const {
        static const nlohmann::json empty = nlohmann::json::array();
        const auto found = j.find(name);
        if (found == j.end() || found->is_null()) return empty;
        if (!found->is_array()) Fail(path, name, fmt::format("expected an array, got {}", found->type_name()));
        return *found;
    }

    PrefabComponent Component(const nlohmann::json& j, const std::string& path, std::size_t index) const {
        const std::string field = fmt::format("components[{}]", index);
        if (!j.is_object()) Fail(path, field, fmt::format("expected an object, got {}", j.type_name()));
        PrefabComponent component;
        Field(j, "type", component.type, path, field + ".");
        if (component.type.empty()) Fail(path, field, "a component needs a \"type\"");
        Field(j, "enabled", component.enabled, path, field + ".");
        // The whole object is kept because only the component's registered reader, run during a
        // build, can interpret the remaining fields.
        component.fields = j;
        return component;
    }

    const std::string& address_;
};

// Remembers every asset the test build asks for, so the template keeps them.
class RecordingProvider final : public AssetProvider {
public:
    RecordingProvider(AssetProvider& inner, AssetMap& record) : inner_(inner), record_(record) {}
    std::shared_ptr<void> Provide(const std::string& path, std::type_index type) override {
        std::shared_ptr<void> asset = inner_.Provide(path, type);
        // Recorded only after the inner provider returns, so a throw leaves no entry. A null
        // answer is recorded too, and instances then get the same null.
        record_[{path, type}] = asset;
        return asset;
    }
    std::shared_ptr<void> ProvideInline(const nlohmann::json& description, std::type_index type) override {
        std::shared_ptr<void> asset = inner_.ProvideInline(description, type);
        record_[InlineAssetKey(description, type)] = asset;
        return asset;
    }

private:
    AssetProvider& inner_;
    AssetMap& record_;
};

}  // namespace

std::shared_ptr<PrefabAsset> PrefabAsset::Load(std::string address, const nlohmann::json& document,
                                               const ComponentRegistry& registry, const SharedAssets& shared,
                                               AssetProvider& dependencies) {
    std::shared_ptr<PrefabAsset> asset(new PrefabAsset());
    // These members are set before the build below, since PrefabBuilder takes the address,
    // registry and shared assets from the template.
    asset->address_ = std::move(address);
    asset->registry_ = &registry;
    asset->shared_ = &shared;
    TreeParser parser(asset->address_);
    // A document that is not an object falls to the prefab branch, where Node rejects it and names
    // its type. A "roots" key of null still means a scene, and fails the array test.
    const auto roots = document.is_object() ? document.find("roots") : document.end();
    if (document.is_object() && roots != document.end()) {
        asset->scene_ = true;
        if (!roots->is_array()) throw ContentError(asset->address_ + ": \"roots\" must be an array of objects");
        for (const nlohmann::json& root : *roots) asset->roots_.push_back(parser.Node(root, ""));
    } else {
        asset->roots_.push_back(parser.Node(document, ""));
    }
    RecordingProvider recorder(dependencies, asset->assets_);
    // The objects built are destroyed at the end of this statement; the recorded assets stay in
    // the template.
    PrefabBuilder(*asset, recorder).Build();
    return asset;
}

}  // namespace platform
