/*
 * Answers step wins and level wins with the same light impact; taptic is filled before the
 * handlers are attached, and WinVibro does nothing while it is empty.
 */
#include "services/VibrationManager.h"

namespace rubout {

void VibrationManager::Init() {
    taptic.emplace();
    ErasingEvents& erasing = eventManager->erasingEvents;
    erasing.OnLevelWon.Attach(*this, &VibrationManager::WinVibro);
    erasing.OnStepWon.Attach(*this, &VibrationManager::WinVibro);
}

void VibrationManager::WinVibro() {
    if (dataManager->IsVibroOn() && taptic) taptic->LightImpact();
}

}  // namespace rubout
