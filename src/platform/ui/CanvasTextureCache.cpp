/*
 * Keeps one device texture per object slot and decides at each request whether to return, refill
 * or replace it. Get finds the entry by slot index, then compares the full id, version and size;
 * ReleaseUnused drops entries whose owner is gone, and the destructor frees the rest.
 */
#include "platform/ui/CanvasTextureCache.h"

namespace platform {

CanvasTextureCache::~CanvasTextureCache() {
    for (const auto& [slot, entry] : entries_) device_.DestroyTexture(entry.texture);
}

TextureId CanvasTextureCache::Get(const Object& owner, std::uint64_t version, int width, int height,
                                  std::span<const std::uint8_t> rgba) {
    Entry& entry = entries_[owner.Id().index];
    // A slot reused by a newer object must not inherit the old one's pixels.
    const bool sameOwner = entry.owner == owner.Id() && entry.texture;
    if (sameOwner && entry.version == version) return entry.texture;
    // Same owner and size: the texture id stays as it was and just the pixels are replaced.
    if (sameOwner && entry.width == width && entry.height == height) {
        device_.UpdateTexture(entry.texture, rgba);
    } else {
        device_.DestroyTexture(entry.texture);
        entry.texture = device_.CreateTexture({width, height, TextureFormat::RGBA8, TextureFilter::Linear}, rgba);
        entry.width = width;
        entry.height = height;
    }
    entry.owner = owner.Id();
    entry.version = version;
    return entry.texture;
}

void CanvasTextureCache::ReleaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (Object::Find(it->second.owner)) {
            ++it;
            continue;
        }
        device_.DestroyTexture(it->second.texture);
        // erase returns the following entry, so the iterator is advanced by hand only where the
        // entry is kept.
        it = entries_.erase(it);
    }
}

}  // namespace platform
