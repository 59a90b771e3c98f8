/*
 * Keeps two tables of type-erased loaders, one for files and one for inline descriptions, each
 * keyed by the asset type. The header's templates wrap typed loaders into these tables; Load and
 * LoadInline look the type up and run the loader through Guarded, so a missing or failing loader
 * reaches the caller as ContentError. Registering a type twice is a std::logic_error instead.
 */
#include "platform/content/AssetLoaders.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/content/ContentError.h"

namespace platform {
namespace {

// Loader faults that are not content errors yet (a device refusing a
// texture) still name the asset.
template <class F>
std::shared_ptr<void> Guarded(std::string_view what, F&& load) {
    // ContentError passes through unchanged, so its message gets no second prefix; other standard
    // exceptions are rewrapped with the asset's name.
    try {
        return load();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentError(fmt::format("{}: {}", what, e.what()));
    }
}

}  // namespace

void AssetLoaders::Add(std::type_index type, ErasedLoader load) {
    // emplace leaves an existing entry alone, so the first loader stays registered after the
    // throw.
    if (!loaders_.emplace(type, std::move(load)).second)
        throw std::logic_error(fmt::format("asset type {} has two loaders", ReadableTypeName(type)));
}

void AssetLoaders::AddInline(std::type_index type, ErasedInlineLoader load) {
    if (!inlineLoaders_.emplace(type, std::move(load)).second)
        throw std::logic_error(fmt::format("asset type {} has two inline loaders", ReadableTypeName(type)));
}

std::shared_ptr<void> AssetLoaders::Load(std::type_index type, AssetContext& context) const {
    const auto it = loaders_.find(type);
    if (it == loaders_.end())
        throw ContentError(fmt::format("{}: no loader makes a {} of a file", context.Path(), ReadableTypeName(type)));
    return Guarded(context.Path(), [&] { return it->second(context); });
}

std::shared_ptr<void> AssetLoaders::LoadInline(std::type_index type, const nlohmann::json& description,
                                               AssetProvider& assets) const {
    const auto it = inlineLoaders_.find(type);
    if (it == inlineLoaders_.end())
        throw ContentError(fmt::format("a {} cannot be described inline", ReadableTypeName(type)));
    return Guarded(ReadableTypeName(type), [&] { return it->second(description, assets); });
}

}  // namespace platform
