/*
 * Moves frames from a VideoStream to a texture and on to the target image. Play and Pause both go
 * through Prepare, which creates the stream once; OnUpdate then advances the time, takes the due
 * frame, and either shows it or gives up through FailWith.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/base/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/runtime/Runtime.h"

namespace platform {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    if (stream_ || failed_) return;
    if (!clip) {
        FailWith("VideoPlayer on '" + GetObject().Name() + "' has no clip");
        return;
    }
    // Must be read before the first Show replaces the image's sprite, or FailWith would have no
    // poster to restore.
    if (targetImage) poster_ = targetImage->GetSprite();
    stream_ = std::make_unique<VideoStream>(clip, isLooping);
}

void VideoPlayer::Play() {
    Prepare();
    playing_ = !failed_;
}

void VideoPlayer::Pause() {
    Prepare();
    playing_ = false;
}

void VideoPlayer::OnUpdate() {
    if (!stream_) return;
    Clock& clock = Runtime::Get().GetClock();
    // The frame a player starts on is the one at its current time; from then
    // on time moves with the clock.
    if (playing_ && wasPlaying_) time_ += clock.UnscaledDeltaTime();
    wasPlaying_ = playing_;
    std::optional<VideoStream::Frame> frame = stream_->TakeDue(time_, clock.IsFixedStep());
    if (const std::optional<std::string> error = stream_->Error()) {
        FailWith(*error);
        return;
    }
    if (frame) Show(*frame);
    // Finished also requires an empty queue, so the last frame has been shown by the time playing
    // stops.
    if (playing_ && !isLooping && stream_->Finished()) playing_ = false;
}

void VideoPlayer::Show(const VideoStream::Frame& frame) {
    // The texture and sprite are reused while the frame size stays the same; only the pixels are
    // uploaded again.
    if (!texture_ || texture_->Width() != frame.width || texture_->Height() != frame.height) {
        const TextureDesc desc{frame.width, frame.height, TextureFormat::RGBA8, TextureFilter::Linear};
        texture_ = Texture::Create(desc, frame.rgba, clip->Name());
        frameSprite_ = Sprite::Whole(texture_, 100, clip->Name());
    } else {
        texture_->Update(frame.rgba);
    }
    if (targetImage) targetImage->SetSprite(frameSprite_);
    frameShown_ = frame.index;
}

void VideoPlayer::FailWith(const std::string& error) {
    Log::Error("VideoPlayer: {}; showing the poster frame", error);
    failed_ = true;
    playing_ = false;
    // Destroying the stream joins its thread. With failed_ set, Prepare will not start another.
    stream_.reset();
    if (targetImage && poster_) targetImage->SetSprite(poster_);
}

void VideoPlayer::OnDestroyed() { stream_.reset(); }

}  // namespace platform
