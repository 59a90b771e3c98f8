// AudioVoice: one clip at a time played on a mixer channel of the AudioSystem.
//
// Offers: Play (from the start), Pause, Resume, Stop, IsPlaying, loop on/off,
// volume 0..1 (clamped, applied at once, also to a clip already sounding).
// A looping voice plays its clip until stopped: music is a looping voice
// with a streamed clip.
// Without an open AudioSystem, or without a clip, a voice stays quiet and
// every call is harmless.
//
// Depends on: AudioSystem, AudioClip, SDL_mixer. Main thread only.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <memory>

namespace platform {

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // A different clip stops what is sounding; the same one changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    // Taken into account by the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // Always from the start, cutting off the clip if it is still sounding.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // False while paused, as after Stop or at the clip's end.
    bool IsPlaying() const;
    bool IsPaused() const;

private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    AudioSystem::Playback playback_;
};

}  // namespace platform
