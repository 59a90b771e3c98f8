/*
 * Default for providers without inline assets: refuses with a ContentError quoting the type and
 * the description's text.
 */
#include "platform/content/AssetProvider.h"

#include "platform/content/ContentError.h"

namespace platform {

std::shared_ptr<void> AssetProvider::ProvideInline(const nlohmann::json& description, std::type_index type) {
    throw ContentError("no " + ReadableTypeName(type) + " can be described inline here: " + description.dump());
}

}  // namespace platform
