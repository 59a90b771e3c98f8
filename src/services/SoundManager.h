// SoundManager: the background music and the short effects.
//
// Init copies the clips of SoundConfig, makes the scene objects
// "Sounds And Music" with its children "Game Sounds" (game effects),
// "UISounds" (clicks) and "MusicSource" (the looping music), one audio source
// each at the volumes of SoundConfig, and attaches its handlers:
//
//   OnGameLoaded            -> BackgroundMusic   music starts
//   MusicStateChanged       -> MusicStateChanged follows the music switch
//   OnLevelWon              -> WinSound
//   OnLevelFinished         -> NextLevelSound
//   OnStepWon               -> StepWonSound
//   OnUiClickedSound        -> UiSound           every button click
//   OnRewardVideoStarted    -> (inline)          music paused during the video
//   OnRewardedReturnedFalse -> BackgroundMusic   music again after the video
//   OnRewardedReturnedTrue  -> BackgroundMusic
//   OnLevelStarted          -> BackgroundMusic   makes sure music plays
//   OnStrokeBlocked         -> BlockedSound      the soft "bonk"
//
// The effect channels are single voices: an effect cuts whatever its channel
// still plays (a win cuts a step-won chime), while a click and a win sound
// together. The sound switch is read only when an effect starts, so
// switching sound off lets a sounding effect finish. BackgroundMusic never
// restarts music that plays; a paused channel counts as not playing, so
// after a video the music is set again, unless it was switched off.
//
// Depends on: EventManager, DataManager (IsSoundOn, IsMusicOn), SoundConfig,
// platform audio sources and the active scene.
#pragma once

#include <memory>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/SceneObject.h"
#include "services/SoundConfig.h"

namespace rubout {

class SoundManager : public Manager {
public:
    static constexpr const char* HolderName = "Sounds And Music";
    static constexpr const char* GameSoundsName = "Game Sounds";
    static constexpr const char* UiSoundsName = "UISounds";
    static constexpr const char* MusicName = "MusicSource";

    EventManager* eventManager = nullptr;
    DataManager* dataManager = nullptr;
    const SoundConfig* sound = nullptr;

    platform::Handle<platform::SceneObject> soundMusicHolder;
    platform::Handle<platform::SceneObject> soundObject;
    platform::Handle<platform::SceneObject> soundObjectForUi;
    platform::Handle<platform::SceneObject> soundObjectMusic;
    platform::Handle<platform::AudioSource> audioSource;
    platform::Handle<platform::AudioSource> audioSourceForUi;
    platform::Handle<platform::AudioSource> audioSourceForMusic;
    std::shared_ptr<platform::AudioClip> winClip;
    std::shared_ptr<platform::AudioClip> stepWonClip;
    std::shared_ptr<platform::AudioClip> uIClip;
    std::shared_ptr<platform::AudioClip> nextLevelClip;
    std::shared_ptr<platform::AudioClip> musicClip;
    std::shared_ptr<platform::AudioClip> blockedClip;

    void Init() override;

private:
    void CreateSources();
    void WinSound();
    void StepWonSound();
    void NextLevelSound();
    void UiSound();
    void BlockedSound();
    void BackgroundMusic();
    void MusicStateChanged();
    // Sets CLIP on CHANNEL and plays it from the start, when sound is on.
    void PlayEffect(const platform::Handle<platform::AudioSource>& channel,
                    const std::shared_ptr<platform::AudioClip>& clip);
};

}  // namespace rubout
