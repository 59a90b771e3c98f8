/*
 * Weak entries by key: a lookup gives null both for an unknown key and for an asset that has died
 * but is not yet pruned.
 */
#include "platform/content/AssetCache.h"

namespace platform {

std::shared_ptr<void> AssetCache::Find(const AssetKey& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second.lock();
}

void AssetCache::Insert(const AssetKey& key, const std::shared_ptr<void>& asset) { entries_[key] = asset; }

void AssetCache::DropExpired() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace platform
