/*
 * Turns game events into sound. Init takes over the clips, builds the audio sources and attaches
 * the handlers, and from then on events drive everything. Effects pass through PlayEffect, which
 * puts a clip on one of two channels; music passes through BackgroundMusic, which several events
 * call to get it going again. The sound and music switches are read from dataManager at each call,
 * so no copy of them is kept here.
 */
#include "services/SoundManager.h"

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"

namespace rubout {
namespace {

// Makes a child of the holder with an audio source of its own. The volume is set once, so a later
// change to SoundConfig does not reach the channel.
platform::AudioSource& AddChannel(platform::SceneObject& holder, const char* name, float volume, bool loop) {
    platform::AudioSource& source = holder.CreateChild(name).AddComponent<platform::AudioSource>();
    // The source has no clip yet; playback waits until PlayEffect or BackgroundMusic sets one.
    source.SetPlayOnCreate(false);
    source.SetVolume(volume);
    source.SetLoop(loop);
    return source;
}

}  // namespace

void SoundManager::Init() {
    if (!sound) {
        // Silence rather than no game: every clip stays empty.
        platform::Log::Error("SoundManager: sound is not set; the game plays without sound");
    } else {
        winClip = sound->winSound;
        uIClip = sound->UISound;
        stepWonClip = sound->stepWonSound;
        nextLevelClip = sound->nextLevelSound;
        musicClip = sound->backgroundMusic;
        blockedClip = sound->blockedSound;
    }
    // Runs even without a SoundConfig, then with volume 1 on each channel, and before the handlers
    // are attached, so that they find their channels in place.
    CreateSources();

    ErasingEvents& erasing = eventManager->erasingEvents;
    AdEvents& ads = eventManager->adEvents;
    eventManager->OnGameLoaded.Attach(*this, &SoundManager::BackgroundMusic);
    eventManager->settingsEvents.MusicStateChanged.Attach(*this, &SoundManager::MusicStateChanged);
    erasing.OnLevelWon.Attach(*this, &SoundManager::WinSound);
    erasing.OnLevelFinished.Attach(*this, &SoundManager::NextLevelSound);
    erasing.OnStepWon.Attach(*this, &SoundManager::StepWonSound);
    eventManager->OnUiClickedSound.Attach(*this, &SoundManager::UiSound);
    ads.OnRewardVideoStarted.Attach(this, "PauseMusic", [this] {
        if (audioSourceForMusic) audioSourceForMusic->Pause();
    });
    ads.OnRewardedReturnedFalse.Attach(*this, &SoundManager::BackgroundMusic);
    ads.OnRewardedReturnedTrue.Attach(*this, &SoundManager::BackgroundMusic);
    erasing.OnLevelStarted.Attach(*this, &SoundManager::BackgroundMusic);
    erasing.OnStrokeBlocked.Attach(*this, &SoundManager::BlockedSound);
}

void SoundManager::CreateSources() {
    const float soundsVolume = sound ? sound->soundsVolume : 1;
    const float uiVolume = sound ? sound->uiVolume : 1;
    const float musicVolume = sound ? sound->musicVolume : 1;
    // The game never leaves its scene, so these live for the whole run.
    platform::SceneObject& holder = platform::Runtime::Get().Scenes().ActiveScene().CreateRoot(HolderName);
    soundMusicHolder = holder;
    audioSource = AddChannel(holder, GameSoundsName, soundsVolume, false);
    audioSourceForUi = AddChannel(holder, UiSoundsName, uiVolume, false);
    audioSourceForMusic = AddChannel(holder, MusicName, musicVolume, true);
    soundObject = audioSource->GetObject();
    soundObjectForUi = audioSourceForUi->GetObject();
    soundObjectMusic = audioSourceForMusic->GetObject();
}

void SoundManager::PlayEffect(const platform::Handle<platform::AudioSource>& channel,
                              const std::shared_ptr<platform::AudioClip>& clip) {
    // Clicks and game effects both come through here, so one switch silences the two channels. An
    // effect asked for while it is off is dropped, not kept for later.
    if (!dataManager->IsSoundOn() || !channel) return;
    channel->SetClip(clip);
    channel->Play();
}

void SoundManager::WinSound() { PlayEffect(audioSource, winClip); }
void SoundManager::StepWonSound() { PlayEffect(audioSource, stepWonClip); }
void SoundManager::NextLevelSound() { PlayEffect(audioSource, nextLevelClip); }
void SoundManager::BlockedSound() { PlayEffect(audioSource, blockedClip); }
void SoundManager::UiSound() { PlayEffect(audioSourceForUi, uIClip); }

void SoundManager::BackgroundMusic() {
    // Several events may call this in a row: OnGameLoaded starts the music, and an OnLevelStarted
    // soon after finds it playing and returns, so the track is not thrown back to its start.
    if (!dataManager->IsMusicOn() || !audioSourceForMusic || audioSourceForMusic->IsPlaying()) return;
    audioSourceForMusic->SetClip(musicClip);
    audioSourceForMusic->Play();
}

// The handler takes no value and reads the switch itself, so the switch has to be changed before
// the event is raised. Turning music on goes through BackgroundMusic, which leaves music that
// already plays alone.
void SoundManager::MusicStateChanged() {
    if (dataManager->IsMusicOn()) {
        BackgroundMusic();
    } else if (audioSourceForMusic) {
        audioSourceForMusic->Stop();
    }
}

}  // namespace rubout
