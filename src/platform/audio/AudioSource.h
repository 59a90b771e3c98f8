// AudioSource: the scene component that plays sound from a scene object.
//
// Offers: a clip, volume (0..1), loop and play-on-create (off by default)
// set in content or by code; Play from the start, Pause, Resume, Stop,
// IsPlaying (false while paused). It sounds only while active and enabled:
// disabling it, deactivating its object or destroying it stops the sound, and
// Play on a source that is not active is refused with a warning. An empty
// clip plays nothing and reports nothing.
//
// When the AudioSystem records (headless runs), every play, and every pause
// or stop of a clip that was sounding, is written down under the object's
// name: "412 Game Sounds play win".
//
// Depends on: AudioVoice, platform/runtime (Component). Main thread only.
#pragma once

#include "platform/audio/AudioVoice.h"
#include "platform/runtime/Component.h"

#include <memory>
#include <string_view>

namespace platform {

class AudioSource : public Component {
public:
    AudioSource() = default;

    void SetClip(std::shared_ptr<AudioClip> clip) { voice_.SetClip(std::move(clip)); }
    const std::shared_ptr<AudioClip>& Clip() const { return voice_.Clip(); }
    void SetVolume(float volume) { voice_.SetVolume(volume); }
    float Volume() const { return voice_.Volume(); }
    // Taken into account by the next Play.
    void SetLoop(bool loop) { voice_.SetLoop(loop); }
    bool Loop() const { return voice_.Loop(); }
    // Starts the clip the first time the source is active and enabled.
    void SetPlayOnCreate(bool play) { playOnCreate_ = play; }
    bool PlayOnCreate() const { return playOnCreate_; }

    void Play();
    void Pause();
    void Resume() { voice_.Resume(); }
    void Stop();
    bool IsPlaying() const { return voice_.IsPlaying(); }
    bool IsPaused() const { return voice_.IsPaused(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Record(std::string_view action) const;

    AudioVoice voice_;
    bool playOnCreate_ = false;
    bool firstEnableSeen_ = false;
};

}  // namespace platform
