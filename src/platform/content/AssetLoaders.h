// AssetLoaders: how each asset type is made from a content file.
//
// One loader per type, registered by the module that owns the type (each in
// its own small file), run on the main thread once the worker has read the
// file:
//
//   catalogue.RegisterLoader<Texture>([&device](AssetContext& c) {
//       return Texture::FromImage(c.TakeImage());
//   });
//   // a loader may need other assets of the same load:
//   auto texture = c.Dependency<Texture>(c.Data().Json().at("texture").get<std::string>());
//
// A type whose fields may describe it inline (a sprite cut from a sheet) also
// registers an inline loader, given the description object:
//
//   catalogue.RegisterInlineLoader<Sprite>([](const nlohmann::json& d, AssetProvider& assets) { ... });
//
// A loader returns null only for an asset this device has no use for (sound
// that is switched off); the field then reads as none. The catalogue
// registers the PrefabAsset loader itself.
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
    AssetContext(AssetData& data, AssetProvider& dependencies) : data_(data), dependencies_(dependencies) {}

    const AssetData& Data() const { return data_; }
    // The file's decoded image, handed over: its pixels go with it once used.
    DecodedImage TakeImage() { return data_.TakeImage(); }
    const std::string& Path() const { return data_.Path(); }
    AssetProvider& Dependencies() { return dependencies_; }

    template <class U>
    std::shared_ptr<U> Dependency(const std::string& path) {
        return std::static_pointer_cast<U>(dependencies_.Provide(path, typeid(U)));
    }

private:
    AssetData& data_;
    AssetProvider& dependencies_;
};

class AssetLoaders {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(AssetContext&)>;
    template <class T>
    using InlineLoader = std::function<std::shared_ptr<T>(const nlohmann::json& description, AssetProvider& assets)>;

    // Throws std::logic_error when T already has a loader.
    template <class T>
    void Register(Loader<T> load) {
        Add(typeid(T), [load = std::move(load)](AssetContext& context) -> std::shared_ptr<void> {
            return load(context);
        });
    }

    template <class T>
    void RegisterInline(InlineLoader<T> load) {
        AddInline(typeid(T), [load = std::move(load)](const nlohmann::json& description, AssetProvider& assets)
                                 -> std::shared_ptr<void> { return load(description, assets); });
    }

    // Each throws ContentError when TYPE has no such loader or the loader fails.
    std::shared_ptr<void> Load(std::type_index type, AssetContext& context) const;
    std::shared_ptr<void> LoadInline(std::type_index type, const nlohmann::json& description,
                                     AssetProvider& assets) const;

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(AssetContext&)>;
    using ErasedInlineLoader = std::function<std::shared_ptr<void>(const nlohmann::json&, AssetProvider&)>;
    void Add(std::type_index type, ErasedLoader load);
    void AddInline(std::type_index type, ErasedInlineLoader load);

    std::map<std::type_index, ErasedLoader> loaders_;
    std::map<std::type_index, ErasedInlineLoader> inlineLoaders_;
};

}  // namespace platform
