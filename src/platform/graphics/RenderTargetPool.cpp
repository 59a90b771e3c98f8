/*
 * Keeps released targets in a free list, each stamped with the frame it came back, and hands out
 * the first match before making a new one. Tick advances the count behind both stamps and expiry.
 */
#include "platform/graphics/RenderTargetPool.h"

#include <algorithm>

namespace platform {
namespace {

bool SameDesc(const TextureDesc& a, const TextureDesc& b) {
    return a.width == b.width && a.height == b.height && a.format == b.format && a.filter == b.filter;
}

}  // namespace

std::shared_ptr<RenderTarget> RenderTargetPool::Get(const TextureDesc& desc) {
    const auto match = std::find_if(free_.begin(), free_.end(), [&](const Free& f) { return SameDesc(f.target->Desc(), desc); });
    if (match == free_.end()) return RenderTarget::Create(desc, "Temporary");
    // Taken out before the erase, which destroys the entry.
    std::shared_ptr<RenderTarget> target = std::move(match->target);
    free_.erase(match);
    return target;
}

void RenderTargetPool::Release(std::shared_ptr<RenderTarget> target) {
    if (target) free_.push_back({std::move(target), frame_});
}

void RenderTargetPool::Tick() {
    ++frame_;
    // Released at frame 10, a target survives ticks 11 and 12 and goes at 13.
    std::erase_if(free_, [&](const Free& f) { return frame_ - f.releasedAt >= kIdleFramesBeforeFree; });
}

}  // namespace platform
