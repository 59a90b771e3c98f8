// Taptic: the game's handle on the haptics, the way a haptics plug-in hands
// one out: made when the game wants it, asked for a light impact that
// returns at once. Without a HapticsSystem it does nothing.
//
// Depends on: HapticsSystem.
#pragma once

namespace platform {

class Taptic {
public:
    void LightImpact() const;
};

}  // namespace platform
