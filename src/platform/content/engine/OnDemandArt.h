// OnDemandArt: interface art on the device only while it is drawn.
//
// A pop-up's panel, a hidden button's icons, the loading screen's logo once
// the loading screen has gone: art like this spends most of a run off
// screen. The catalogue loads interface art as on-demand textures (the load
// decodes what is on screen when its template is built, and only reads the
// size of what is hidden), and this is their supply:
//   - Prefetch posts the decode to the catalogue's workers (a pop-up asks
//     for its art as it starts to show);
//   - Pixels hands them over when a texture is drawn: it waits for a decode
//     a worker has started, or does one that has not started itself, so no
//     frame waits behind a queue of stage art and none is drawn without its art;
//   - Pump, once per frame, evicts the tracked textures that no one has drawn
//     for IdleFramesBeforeEviction frames (their next draw decodes them anew),
//     and drops pixels asked for ahead that no draw took in that time.
// SVGs decode at the catalogue's art scale of the moment, bottom row first,
// as a load decodes them.
//
// Depends on: graphics (Texture, TextureSupply), image/ImageDecoder.
// Main thread, but for the decodes it posts.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/TextureSupply.h"

namespace platform {

class OnDemandArt final : public TextureSupply {
public:
    using PostJob = std::function<void(std::function<void()>)>;
    // POST hands a decode to the workers; SCALE gives the art scale now.
    OnDemandArt(PostJob post, std::function<float()> scale);

    // A second at 60 frames per second: a pop-up that blinks, or a button
    // that is hidden for a moment, keeps its art.
    static constexpr int IdleFramesBeforeEviction = 60;

    // TEXTURE is evicted once it is not drawn for a while.
    void Track(const std::shared_ptr<Texture>& texture);
    void Pump();
    // The workers are going: decodes run on the main thread from now on.
    void Detach() { post_ = {}; }

    void Prefetch(const Texture& texture) override;
    DecodedImage Pixels(const Texture& texture) override;
    void Forget(const Texture& texture) override { decodes_.erase(&texture); }

private:
    // One decode, run by whichever comes first: a worker or the main thread.
    struct Decode {
        std::filesystem::path file;
        DecodeOptions options;
        std::atomic<bool> claimed{false};
        std::promise<DecodedImage> promise;
        std::future<DecodedImage> result = promise.get_future();
        int framesWaiting = 0;  // main thread
        void Run();
    };
    std::shared_ptr<Decode> Start(const Texture& texture);

    struct Tracked {
        std::weak_ptr<Texture> texture;
        int idleFrames = 0;
    };

    PostJob post_;
    std::function<float()> scale_;
    std::map<const Texture*, std::shared_ptr<Decode>> decodes_;
    std::vector<Tracked> tracked_;
};

}  // namespace platform
