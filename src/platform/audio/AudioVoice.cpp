#include "platform/audio/AudioVoice.h"

#include "platform/base/Math.h"

#include <SDL_mixer.h>

#include <cmath>

namespace platform {

AudioVoice::~AudioVoice() { Stop(); }

bool AudioVoice::HoldsChannel() const {
    const AudioSystem* system = AudioSystem::Current();
    return system && system->Owns(playback_);
}

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioVoice::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (HoldsChannel()) Mix_Volume(playback_.channel, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioVoice::Play() {
    Stop();
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip_) return;
    playback_ = system->Start(clip_->Chunk(), loop_, volume_);
}

void AudioVoice::Pause() {
    if (HoldsChannel()) Mix_Pause(playback_.channel);
}

void AudioVoice::Resume() {
    if (HoldsChannel()) Mix_Resume(playback_.channel);
}

void AudioVoice::Stop() {
    if (HoldsChannel()) Mix_HaltChannel(playback_.channel);
    playback_ = {};
}

bool AudioVoice::IsPlaying() const {
    return HoldsChannel() && Mix_Playing(playback_.channel) && !Mix_Paused(playback_.channel);
}

bool AudioVoice::IsPaused() const { return HoldsChannel() && Mix_Paused(playback_.channel); }

}  // namespace platform
