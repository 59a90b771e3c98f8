/*
 * Keeps pending decodes by texture address and watches tracked textures through weak pointers, so
 * tracking does not keep them alive. Prefetch and Pixels share Decode objects, whose claim flag
 * and future join the worker and main thread.
 */
#include "platform/content/engine/OnDemandArt.h"

#include "platform/graphics/Texture.h"

namespace platform {

OnDemandArt::OnDemandArt(PostJob post, std::function<float()> scale)
    : post_(std::move(post)), scale_(std::move(scale)) {}

void OnDemandArt::Decode::Run() {
    // exchange returns the old value, so only the first caller decodes; a later one returns at
    // once and the result comes through the future.
    if (claimed.exchange(true)) return;
    try {
        promise.set_value(ImageDecoder::DecodeFile(file, options));
    } catch (...) {
        // The failure is stored and rethrown by result.get() in Pixels, on the drawing side.
        promise.set_exception(std::current_exception());
    }
}

std::shared_ptr<OnDemandArt::Decode> OnDemandArt::Start(const Texture& texture) {
    auto decode = std::make_shared<Decode>();
    decode->file = texture.SourceFile();
    decode->options = {.svgScale = scale_(), .rows = RowOrder::BottomFirst};
    decodes_[&texture] = decode;
    return decode;
}

void OnDemandArt::Prefetch(const Texture& texture) {
    if (!post_ || decodes_.contains(&texture)) return;
    post_([decode = Start(texture)] { decode->Run(); });
}

DecodedImage OnDemandArt::Pixels(const Texture& texture) {
    std::shared_ptr<Decode> decode;
    if (const auto found = decodes_.find(&texture); found != decodes_.end()) {
        decode = std::move(found->second);
        decodes_.erase(found);
    } else {
        decode = Start(texture);
        // Start has just filed this decode for later pickup, but it is consumed now.
        decodes_.erase(&texture);
    }
    // Not started on a worker yet: done here, not queued behind other work.
    decode->Run();
    return decode->result.get();
}

void OnDemandArt::Track(const std::shared_ptr<Texture>& texture) { tracked_.push_back({texture, 0}); }

void OnDemandArt::Pump() {
    // Dropped on the 61st Pump. A posted job holds its own reference, so erasing the entry does
    // not destroy a decode in progress.
    std::erase_if(decodes_, [](auto& entry) { return ++entry.second->framesWaiting > IdleFramesBeforeEviction; });
    std::erase_if(tracked_, [](const Tracked& entry) { return entry.texture.expired(); });
    for (Tracked& entry : tracked_) {
        const std::shared_ptr<Texture> texture = entry.texture.lock();
        if (texture->UsedSinceLastAsked() || !texture->IsOnDevice()) {
            entry.idleFrames = 0;
        } else if (++entry.idleFrames >= IdleFramesBeforeEviction) {
            texture->Evict();
            entry.idleFrames = 0;
        }
    }
}

}  // namespace platform
