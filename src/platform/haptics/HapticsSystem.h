// HapticsSystem: short vibrations, where the device has something to vibrate.
//
// Offers Pulse(Light): one short, soft impact. At start-up (Probe) it looks
// for SDL's haptic devices (on a phone, the vibrator) and then for a game
// controller that can rumble; a desktop without either plays no pulse, which
// is said once in the log. Headless runs (None) probe nothing and, through
// RecordTo, write one line per pulse instead ("412 light", see
// FrameRecorder), so tests can check what a player would have felt.
//
//   HapticsSystem haptics(HapticsDevice::Probe);
//   HapticsSystem::Current()->Pulse(HapticPulse::Light);
//
// One at a time, owned by the engine; tests make their own.
//
// Depends on: SDL2 (haptic, game controller), platform/base (Log,
// FrameRecorder). Main thread only.
#pragma once

#include <memory>

#include "platform/base/FrameRecorder.h"

struct _SDL_Haptic;
struct _SDL_GameController;

namespace platform {

enum class HapticsDevice { Probe, None };
enum class HapticPulse { Light };

class HapticsSystem {
public:
    explicit HapticsSystem(HapticsDevice device);
    ~HapticsSystem();
    HapticsSystem(const HapticsSystem&) = delete;
    HapticsSystem& operator=(const HapticsSystem&) = delete;

    // The system of this run, or nullptr: callers then feel nothing.
    static HapticsSystem* Current();

    // Something on this device vibrates.
    bool HasDevice() const { return haptic_ || controller_; }
    // Returns at once; the device plays the pulse by itself.
    void Pulse(HapticPulse pulse);

    void RecordTo(std::unique_ptr<FrameRecorder> recorder) { recorder_ = std::move(recorder); }

private:
    void Probe();

    bool initialized_ = false;
    _SDL_Haptic* haptic_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
    std::unique_ptr<FrameRecorder> recorder_;
};

}  // namespace platform
