// VibrationManager: a light haptic pulse for every step won and every level
// won, while the vibration switch is on.
//
// Init makes the haptics handle (taptic) and attaches WinVibro to OnLevelWon
// and then to OnStepWon. The switch is read at each pulse, so switching it
// between two steps of a stage applies to the next one. One pulse per event,
// no pattern, no delay.
//
// Depends on: EventManager (ErasingEvents), DataManager (IsVibroOn),
// platform/haptics (Taptic).
#pragma once

#include <optional>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/haptics/Taptic.h"

namespace rubout {

class VibrationManager : public Manager {
public:
    EventManager* eventManager = nullptr;
    DataManager* dataManager = nullptr;
    std::optional<platform::Taptic> taptic;

    void Init() override;

private:
    void WinVibro();
};

}  // namespace rubout
