// AssetCache: the assets currently alive, by content path and type.
//
// Holds weak references only: an asset lives exactly as long as a template,
// an instance or another asset holds it, and a later load that names it again
// while it is alive shares it instead of decoding and uploading a second copy.
// Dropping the entries of assets that died is UnloadUnusedAssets' job.
//
// Depends on: AssetProvider (the key). Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>

#include "platform/content/AssetProvider.h"

namespace platform {

class AssetCache {
public:
    // The live asset under KEY, or null.
    std::shared_ptr<void> Find(const AssetKey& key) const;
    void Insert(const AssetKey& key, const std::shared_ptr<void>& asset);
    void DropExpired();
    // Calls VISIT with every live asset of TYPE.
    template <class T>
    void ForEachAlive(std::type_index type, const std::function<void(T&)>& visit) const {
        for (const auto& [key, entry] : entries_)
            if (key.second == type)
                if (const std::shared_ptr<void> alive = entry.lock()) visit(*static_cast<T*>(alive.get()));
    }
    std::size_t EntryCount() const { return entries_.size(); }

private:
    std::map<AssetKey, std::weak_ptr<void>> entries_;
};

}  // namespace platform
