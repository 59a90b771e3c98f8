#include "platform/audio/AudioSource.h"

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"

#include <fmt/format.h>

namespace platform {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' cannot play while it is inactive or disabled", GetObject().Path());
        return;
    }
    voice_.Play();
    if (voice_.Clip()) Record("play");
}

void AudioSource::Pause() {
    const bool sounding = voice_.IsPlaying();
    voice_.Pause();
    if (sounding) Record("pause");
}

void AudioSource::Stop() {
    const bool sounding = voice_.IsPlaying() || voice_.IsPaused();
    voice_.Stop();
    if (sounding) Record("stop");
}

void AudioSource::Record(std::string_view action) const {
    const AudioSystem* system = AudioSystem::Current();
    FrameRecorder* recorder = system ? system->Recorder() : nullptr;
    if (!recorder) return;
    const std::string clip = voice_.Clip() ? voice_.Clip()->Name() : "-";
    recorder->Record(fmt::format("{} {} {}", GetObject().Name(), action, clip));
}

void AudioSource::OnEnabled() {
    if (firstEnableSeen_) return;
    firstEnableSeen_ = true;
    if (playOnCreate_) Play();
}

// A source that is switched off falls silent rather than resuming later: what
// it was playing belongs to the moment it was turned off.
void AudioSource::OnDisabled() { Stop(); }

}  // namespace platform
