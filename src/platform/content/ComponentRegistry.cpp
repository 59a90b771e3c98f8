/*
 * Maps type names to factory and reader entries; a pointer from Find stays valid while more types
 * are added, as map nodes do not move.
 */
#include "platform/content/ComponentRegistry.h"

#include <stdexcept>

namespace platform {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    const auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : &it->second;
}

void ComponentRegistry::Add(std::string typeName, Entry entry) {
    // Checked before typeName is moved from.
    if (entries_.contains(typeName))
        throw std::logic_error("component type '" + typeName + "' is registered twice");
    entries_.emplace(std::move(typeName), std::move(entry));
}

}  // namespace platform
