// SoundConfig: the game's clips and the volumes of its three channels.
//
// Content, set up like an editor asset: the scene "Game" has an object with a
// "SoundConfig" component whose fields name the clips by asset reference
// (ServicesComponents reads it), so they load with the scene. When the scene
// comes in, the component copies its record into the one it targets, the
// composition root's shared "SoundConfig", which SoundManager reads at
// start-up one frame later. A missing clip plays nothing.
// backgroundMusic is under audio/music/, so it streams rather than decodes.
// blockedSound is the soft "bonk" of a stroke that touched what it must not.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Component.h"

namespace rubout {

struct SoundConfig {
    std::shared_ptr<platform::AudioClip> winSound;
    std::shared_ptr<platform::AudioClip> UISound;
    std::shared_ptr<platform::AudioClip> stepWonSound;
    std::shared_ptr<platform::AudioClip> nextLevelSound;
    std::shared_ptr<platform::AudioClip> backgroundMusic;
    float soundsVolume = 1;
    float uiVolume = 1;
    float musicVolume = 1;
    std::shared_ptr<platform::AudioClip> blockedSound;
};

// The component through which content carries the record.
class SoundConfigAsset : public platform::Component {
public:
    SoundConfig config;
    // Receives config when the object is created; may be unset.
    SoundConfig* target = nullptr;

protected:
    void OnCreated() override {
        if (target) *target = config;
    }
};

}  // namespace rubout
