#include "platform/content/AssetLoaders.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/content/ContentError.h"

namespace platform {

void AssetLoaders::Add(std::type_index type, ErasedLoader load) {
    if (!loaders_.emplace(type, std::move(load)).second)
        throw std::logic_error(fmt::format("asset type {} has two loaders", ReadableTypeName(type)));
}

std::shared_ptr<void> AssetLoaders::Load(std::type_index type, AssetContext& context) const {
    const auto it = loaders_.find(type);
    if (it == loaders_.end()) throw ContentError(fmt::format("{}: no loader makes assets of type {}", context.Path(), ReadableTypeName(type)));
    std::shared_ptr<void> asset;
    try {
        asset = it->second(context);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentError(fmt::format("{}: {}", context.Path(), e.what()));
    }
    if (!asset) throw ContentError(fmt::format("{}: its loader made nothing", context.Path()));
    return asset;
}

}  // namespace platform
