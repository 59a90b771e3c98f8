/*
 * Checks field values and gives their faults a location. Assets are fetched during the read, while
 * object paths are queued by Defer until ResolveReferences gets a way to look them up. SetContext
 * must name the object and component before their fields are read, because Where builds each
 * message's location from them.
 */
#include "platform/content/ContentReader.h"

#include <fmt/format.h>

namespace platform {

ContentReader::ContentReader(std::string address, AssetProvider& assets, const SharedAssets& shared)
    : address_(std::move(address)), assets_(assets), shared_(shared) {}

const nlohmann::json* ContentReader::Find(const nlohmann::json& fields, std::string_view field) {
    // Fields that are not an object count as having none, so defaults stay.
    if (!fields.is_object()) return nullptr;
    const auto it = fields.find(field);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

std::string ContentReader::Where(std::string_view field) const {
    const std::string object = object_ ? object_->Path() : std::string("?");
    return fmt::format("{}: object '{}', {}.{}", address_, object, component_, field);
}

void ContentReader::Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(field), problem));
}

void ContentReader::SetContext(const SceneObject* object, std::string component) {
    object_ = object;
    component_ = std::move(component);
}

void ContentReader::Defer(std::string field, const nlohmann::json& path, const std::type_info& type,
                          Assignment assign) {
    if (!path.is_string())
        Fail(field, fmt::format("expected an object path, got {} {}", path.type_name(), path.dump()));
    // The location is formatted now: by the time the path is resolved, SetContext may have moved
    // on to another component.
    references_.push_back({Where(field), path.get<std::string>(), ReadableTypeName(type), std::move(assign)});
}

void ContentReader::ResolveReferences(const std::function<SceneObject*(std::string_view path)>& find) {
    for (const PendingReference& reference : references_) {
        SceneObject* object = find(reference.path);
        if (!object) throw ContentError(fmt::format("{}: no object at path '{}'", reference.where, reference.path));
        // Assign returns false when the object lacks the wanted component; a plain SceneObject
        // target accepts any object.
        if (!reference.assign(*object))
            throw ContentError(fmt::format("{}: the object at path '{}' has no {}", reference.where, reference.path,
                                           reference.typeName));
    }
    // The assignments hold references to their targets, so those must stay in place until here.
    references_.clear();
}

std::shared_ptr<void> ContentReader::ProvideAsset(std::string_view field, const nlohmann::json& path,
                                                  const std::type_info& type) {
    const bool described = path.is_object();
    // The type is tested first because get_ref throws on a value that is not a string. An empty
    // string is refused here, though as an object path it means the root.
    if (!described && (!path.is_string() || path.get_ref<const std::string&>().empty()))
        Fail(field, fmt::format("expected a content path or a description, got {} {}", path.type_name(), path.dump()));
    try {
        return described ? assets_.ProvideInline(path, type) : assets_.Provide(path.get<std::string>(), type);
    } catch (const std::exception& e) {
        // The provider's message is kept and gains the field that asked for the asset.
        Fail(field, e.what());
    }
}

const std::string& ContentReader::SharedName(std::string_view field, const nlohmann::json& name) const {
    if (!name.is_string())
        Fail(field, fmt::format("expected a shared asset name, got {} {}", name.type_name(), name.dump()));
    // Refers into the JSON value, so it is valid only while that lives unchanged.
    return name.get_ref<const std::string&>();
}

void ContentReader::FailShared(std::string_view field, const std::string& name, const std::type_info& type) const {
    const std::string registered = shared_.TypeNameOf(name);
    // An empty type name means the name is unknown; otherwise it is registered under another type.
    if (registered.empty()) Fail(field, fmt::format("no shared asset is registered as '{}'", name));
    Fail(field, fmt::format("shared asset '{}' is a {}, not a {}", name, registered, ReadableTypeName(type)));
}

}  // namespace platform
