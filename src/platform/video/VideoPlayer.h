// VideoPlayer: plays a VideoClip into an interface image.
//
// What it offers, Unity's subset the game needs: Play, Pause, the loop
// switch, whether it plays, and the playback time. The first Play or Pause
// starts the clip decoding on its own thread (VideoStream), so a player
// paused right after it is made has its first frame ready when it is told
// to play. Each frame, on the main thread, the frame that is due is
// uploaded to the player's texture and the target image shows it; the
// playback time follows the game's unscaled clock, so fixed-step runs see
// the same frames every time.
//
// The poster frame is the sprite the target image shows before the video
// takes over. When the clip fails to decode (broken or cut short), the
// error goes to the log once, the image goes back to the poster and the
// player stops for good; the game goes on.
//
// Depends on: VideoStream, VideoClip, runtime (Component, Clock), graphics
// (Texture, Sprite), ui (Image), base (Log).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoStream.h"

namespace platform {

class Sprite;
class Texture;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Set before the first Play or Pause.
    std::shared_ptr<const VideoClip> clip;
    Handle<Image> targetImage;
    bool isLooping = true;

    void Play();
    void Pause();
    bool IsPlaying() const { return playing_; }
    // Seconds of the clip played so far, counting on across loops.
    double Time() const { return time_; }
    // The number of the frame on show (counting on across loops), -1 before the first.
    std::int64_t FrameShown() const { return frameShown_; }
    // The clip could not be decoded; the poster is on show.
    bool Failed() const { return failed_; }

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Prepare();
    void Show(const VideoStream::Frame& frame);
    void FailWith(const std::string& error);

    std::unique_ptr<VideoStream> stream_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Sprite> frameSprite_;
    std::shared_ptr<Sprite> poster_;
    bool playing_ = false;
    bool wasPlaying_ = false;  // in the last update
    bool failed_ = false;
    double time_ = 0;
    std::int64_t frameShown_ = -1;
};

}  // namespace platform
