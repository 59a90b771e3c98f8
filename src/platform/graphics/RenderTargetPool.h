// RenderTargetPool: temporary render targets, reused by description.
//
// Get hands out a free target of the same size, format and filter or makes
// one; Release gives it back. Targets left free for a few frames are
// destroyed, so passing sizes (one per stage's sprite) do not pile up over a
// long run. Depends on RenderTarget.
#pragma once

#include "platform/graphics/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class RenderTargetPool {
public:
    static constexpr std::uint64_t kIdleFramesBeforeFree = 3;

    std::shared_ptr<RenderTarget> Get(const TextureDesc& desc);
    void Release(std::shared_ptr<RenderTarget> target);
    // One frame has passed.
    void Tick();
    void Clear() { free_.clear(); }
    std::size_t FreeCount() const { return free_.size(); }

private:
    struct Free {
        std::shared_ptr<RenderTarget> target;
        std::uint64_t releasedAt = 0;
    };

    std::vector<Free> free_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
