/*
 * Finds one device that can vibrate and plays a fixed short pulse on it. The constructor registers
 * the object as the current one and may probe; Probe leaves at most one of haptic_ and controller_
 * set, and Pulse plays on whichever it finds. With neither set, a pulse is at most recorded.
 */
#include "platform/haptics/HapticsSystem.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/base/Log.h"

namespace platform {
namespace {

HapticsSystem* g_current = nullptr;

// A light tap: short enough to feel like a click rather than a buzz.
constexpr float kLightStrength = 0.35f;
constexpr Uint32 kLightMilliseconds = 25;
// SDL takes controller rumble as 0 to 0xFFFF, so this is about 0.31 of full strength, near the
// 0.35 used for haptic devices.
constexpr Uint16 kLightRumble = 0x5000;

}  // namespace

HapticsSystem::HapticsSystem(HapticsDevice device) {
    // Thrown before g_current is written, and a constructor that throws runs no destructor, so the
    // existing system stays registered.
    if (g_current) throw std::logic_error("only one HapticsSystem may exist at a time");
    g_current = this;
    if (device == HapticsDevice::Probe) Probe();
}

HapticsSystem::~HapticsSystem() {
    // Devices are closed while their SDL subsystems are still up; the subsystems are quit only if
    // Probe started them.
    if (haptic_) SDL_HapticClose(haptic_);
    if (controller_) SDL_GameControllerClose(controller_);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    g_current = nullptr;
}

HapticsSystem* HapticsSystem::Current() { return g_current; }

void HapticsSystem::Probe() {
    initialized_ = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
    if (!initialized_) {
        Log::Info("haptics: not available here ({}); pulses are not felt", SDL_GetError());
        return;
    }
    for (int index = 0; index < SDL_NumHaptics() && !haptic_; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        // SDL_HapticRumblePlay works only on a device whose rumble was initialised, so one that
        // fails this step is closed and the search goes on.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            haptic_ = haptic;
            Log::Info("haptics: pulses on {}", SDL_HapticName(index) ? SDL_HapticName(index) : "the vibrator");
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
    // Controllers are tried only when no haptic device was found.
    for (int index = 0; index < SDL_NumJoysticks() && !haptic_ && !controller_; ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            controller_ = controller;
            Log::Info("haptics: pulses on {}", SDL_GameControllerName(controller));
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    if (!HasDevice()) Log::Info("haptics: nothing here vibrates; pulses are not felt");
}

void HapticsSystem::Pulse(HapticPulse) {
    // Recorded before the device is looked at, so a run without one still logs its pulses.
    if (recorder_) recorder_->Record("light");
    if (haptic_)
        SDL_HapticRumblePlay(haptic_, kLightStrength, kLightMilliseconds);
    else if (controller_)
        SDL_GameControllerRumble(controller_, kLightRumble, kLightRumble, kLightMilliseconds);
}

}  // namespace platform
