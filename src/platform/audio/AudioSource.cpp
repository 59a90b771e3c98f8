#include "platform/audio/AudioSource.h"

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' cannot play while it is inactive or disabled", GetObject().Path());
        return;
    }
    voice_.Play();
}

void AudioSource::OnEnabled() {
    if (firstEnableSeen_) return;
    firstEnableSeen_ = true;
    if (playOnCreate_) Play();
}

// A source that is switched off falls silent rather than resuming later: what
// it was playing belongs to the moment it was turned off.
void AudioSource::OnDisabled() { voice_.Stop(); }

}  // namespace platform
