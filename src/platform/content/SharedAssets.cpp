/*
 * Maps each name to an object's address and registered type; the header's templates compare that
 * type before casting the untyped pointer back.
 */
#include "platform/content/SharedAssets.h"

#include <stdexcept>

#include "platform/content/ContentError.h"

namespace platform {

void SharedAssets::Add(std::string name, const std::type_info& type, void* asset) {
    if (entries_.contains(name)) throw std::logic_error("shared asset '" + name + "' is registered twice");
    // Only the address is kept, so the asset must outlive its use through this directory.
    entries_.emplace(std::move(name), Entry{&type, asset});
}

const SharedAssets::Entry* SharedAssets::FindEntry(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string SharedAssets::TypeNameOf(std::string_view name) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) return {};
    return ReadableTypeName(*it->second.type);
}

}  // namespace platform
