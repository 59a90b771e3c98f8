// SoundConfig: the game's clips and the volumes of its three channels.
//
// Content, set up like an editor asset: the root of prefabs/SoundConfig.json
// carries a "SoundConfig" component whose fields name the clips by asset
// reference (ServicesComponents reads it; the composition root copies it
// into this record once, before start-up). A missing clip plays nothing.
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
};

}  // namespace rubout
