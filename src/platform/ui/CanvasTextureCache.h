// CanvasTextureCache: the device textures that interface elements fill with
// pixels of their own (a text label's rasterised text).
//
// An element asks for its texture with a version number; the pixels are
// uploaded only when the version moved on (and a new texture made only when
// the size changed), so an unchanged label costs one lookup per frame. The
// cache owns the textures: elements stay free of the device, and textures of
// elements that are gone are freed by ReleaseUnused, the rest with the cache.
//
// Depends on: render (RenderDevice), runtime (Object ids).
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/render/RenderDevice.h"
#include "platform/runtime/Object.h"

namespace platform {

class CanvasTextureCache {
public:
    explicit CanvasTextureCache(RenderDevice& device) : device_(device) {}
    ~CanvasTextureCache();
    CanvasTextureCache(const CanvasTextureCache&) = delete;
    CanvasTextureCache& operator=(const CanvasTextureCache&) = delete;

    // OWNER's texture holding RGBA (WIDTH x HEIGHT, top row first) of VERSION.
    TextureId Get(const Object& owner, std::uint64_t version, int width, int height,
                  std::span<const std::uint8_t> rgba);
    // Frees the textures whose owners no longer exist.
    void ReleaseUnused();

private:
    struct Entry {
        ObjectId owner;
        TextureId texture;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };

    RenderDevice& device_;
    std::unordered_map<std::uint32_t, Entry> entries_;  // by the owner's slot
};

}  // namespace platform
