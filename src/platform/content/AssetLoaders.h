// AssetLoaders: how each asset type is made from a content file.
//
// One loader per type, registered by the module that owns the type (each in
// its own small file), run on the main thread once the worker has read the
// file:
//
//   catalogue.RegisterLoader<Texture>([&device](AssetContext& c) {
//       return Texture::Upload(device, c.Data().Image());
//   });
//   // a loader may need other assets of the same load:
//   auto texture = c.Dependency<Texture>(c.Data().Json().at("texture").get<std::string>());
//
// The catalogue registers the PrefabAsset loader itself.
//
// Depends on: AssetData, AssetProvider, ContentError.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/content/AssetData.h"
#include "platform/content/AssetProvider.h"

namespace platform {

// What a loader sees: the file it makes an asset of, and the other assets of
// the same load. Dependencies must be named literally in the file, or the
// worker will not have read them.
class AssetContext {
public:
    AssetContext(const AssetData& data, AssetProvider& dependencies) : data_(data), dependencies_(dependencies) {}

    const AssetData& Data() const { return data_; }
    const std::string& Path() const { return data_.Path(); }
    AssetProvider& Dependencies() { return dependencies_; }

    template <class U>
    std::shared_ptr<U> Dependency(const std::string& path) {
        return std::static_pointer_cast<U>(dependencies_.Provide(path, typeid(U)));
    }

private:
    const AssetData& data_;
    AssetProvider& dependencies_;
};

class AssetLoaders {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(AssetContext&)>;

    // Throws std::logic_error when T already has a loader.
    template <class T>
    void Register(Loader<T> load) {
        Add(typeid(T), [load = std::move(load)](AssetContext& context) -> std::shared_ptr<void> {
            return load(context);
        });
    }

    bool Handles(std::type_index type) const { return loaders_.contains(type); }
    // Never null; throws ContentError when TYPE has no loader or the loader fails.
    std::shared_ptr<void> Load(std::type_index type, AssetContext& context) const;

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(AssetContext&)>;
    void Add(std::type_index type, ErasedLoader load);

    std::map<std::type_index, ErasedLoader> loaders_;
};

}  // namespace platform
