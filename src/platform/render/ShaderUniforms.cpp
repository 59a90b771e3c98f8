/*
 * Searches one flat list by name; Set keeps a name from appearing twice, so the first match is the
 * only one.
 */
#include "platform/render/ShaderUniforms.h"

#include <algorithm>

namespace platform {

const ShaderUniforms::Value* ShaderUniforms::Find(std::string_view name) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.name == name; });
    // Points into entries_: a later Set that appends may reallocate the list and leave this
    // pointer dangling.
    return it == entries_.end() ? nullptr : &it->value;
}

bool ShaderUniforms::UsesTexture(TextureId texture) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        const TextureId* bound = std::get_if<TextureId>(&e.value);
        // Entries of another kind give null here and never match.
        return bound && *bound == texture;
    });
}

void ShaderUniforms::Set(std::string_view name, Value value) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end())
        it->value = std::move(value);
    else
        entries_.push_back({std::string(name), std::move(value)});
}

}  // namespace platform
