/*
 * Forwards one clip's playback to whichever AudioSystem is current at the moment of the call, and
 * does nothing when there is none. Play keeps the Playback that Start returns, and the later calls
 * hand it back to name that playback.
 */
#include "platform/audio/AudioVoice.h"

#include "platform/base/Math.h"

namespace platform {

AudioVoice::~AudioVoice() { Stop(); }

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // The stop comes before the voice gives up its reference to the old clip, so the samples are
    // not freed under a sounding channel.
    Stop();
    clip_ = std::move(clip);
}

void AudioVoice::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(playback_, volume_);
}

void AudioVoice::Play() {
    Stop();
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip_) return;
    playback_ = clip_->IsStreamed() ? system->Start(clip_->Music(), loop_, volume_)
                                    : system->Start(clip_->Chunk(), loop_, volume_);
}

void AudioVoice::Pause() {
    if (AudioSystem* system = AudioSystem::Current()) system->Pause(playback_);
}

void AudioVoice::Resume() {
    if (AudioSystem* system = AudioSystem::Current()) system->Resume(playback_);
}

void AudioVoice::Stop() {
    if (AudioSystem* system = AudioSystem::Current()) system->Stop(playback_);
    playback_ = {};
}

bool AudioVoice::IsPlaying() const {
    const AudioSystem* system = AudioSystem::Current();
    return system && system->IsPlaying(playback_);
}

bool AudioVoice::IsPaused() const {
    const AudioSystem* system = AudioSystem::Current();
    return system && system->IsPaused(playback_);
}

}  // namespace platform
