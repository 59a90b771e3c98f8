/*
 * Looks up the current HapticsSystem at each tap, so no pointer can go stale.
 */
#include "platform/haptics/Taptic.h"

#include "platform/haptics/HapticsSystem.h"

namespace platform {

void Taptic::LightImpact() const {
    if (HapticsSystem* haptics = HapticsSystem::Current()) haptics->Pulse(HapticPulse::Light);
}

}  // namespace platform
