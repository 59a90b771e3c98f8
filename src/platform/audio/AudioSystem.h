// AudioSystem: the audio device and the mixer channels that voices play on.
//
// Offers:
//   - opening the device for the run: Speakers, or Silent (SDL's dummy
//     driver, which mixes in real time and plays nothing) for headless runs.
//     Sound never stops the game: without a sound card the silent device
//     stands in, said in one info line, and when even that fails the system
//     stays closed and every voice is quiet. Looking for the speakers takes
//     a window run about a tenth of a second, so it happens on a thread of
//     its own while the display opens and the first frames are drawn: the
//     first call that needs the device waits for it (WaitForDevice, on any
//     thread, for the clip decoders of the content workers);
//   - Start for a decoded clip on a channel of its own, or for a streamed
//     clip on the mixer's one music stream (a new stream cuts the old one);
//     Pause, Resume, Stop, SetVolume and the playing state of a playback;
//   - Suspend / Continue: everything that sounds holds while the player is
//     away (the window lost focus, the app went to the background) and goes
//     on where it was on return. A suspended playback still counts as
//     playing, so the game never restarts what it only cannot hear;
//   - RecordTo: headless runs write every play, pause and stop to a
//     recorder ("412 Game Sounds play win", see FrameRecorder).
//
// One at a time, owned by the engine; tests make their own. Clips and voices
// may outlive it and simply fall quiet.
//
// Depends on: SDL2 audio, SDL_mixer, ALSA where there is one (only to keep
// its probing quiet), platform/base (Log, FrameRecorder). Main thread only,
// but for WaitForDevice.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/FrameRecorder.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

enum class AudioDevice { Speakers, Silent };

class AudioSystem {
public:
    explicit AudioSystem(AudioDevice device = AudioDevice::Speakers);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system of this run, or nullptr: audio is optional, callers stay quiet.
    static AudioSystem* Current();

    // A device, real or silent, is mixing. Waits for the opening.
    bool IsOpen();
    // Any thread: returns once the current system's device is open (or has
    // failed to open), so that clips can be decoded for it. Returns at once
    // when there is no system.
    static void WaitForDevice();

    // One clip started on one channel, or on the music stream. The ticket
    // tells this playback from a later one on the same channel, once the
    // channel has been reused.
    struct Playback {
        int channel = -1;
        bool stream = false;
        std::uint64_t ticket = 0;
    };
    // An empty playback when the system is closed or no channel can be had.
    Playback Start(Mix_Chunk& chunk, bool loop, float volume);
    Playback Start(Mix_Music& music, bool loop, float volume);
    // PLAYBACK still holds its channel (it may have come to its end there).
    bool Owns(const Playback& playback) const;

    // Each does nothing for a playback the system does not own.
    void Pause(const Playback& playback);
    void Resume(const Playback& playback);
    void Stop(const Playback& playback);
    void SetVolume(const Playback& playback, float volume);
    // Sounding, or held only by Suspend; false once paused or ended.
    bool IsPlaying(const Playback& playback) const;
    bool IsPaused(const Playback& playback) const;

    void Suspend();
    void Continue();
    bool IsSuspended() const { return suspended_; }

    void RecordTo(std::unique_ptr<FrameRecorder> recorder) { recorder_ = std::move(recorder); }
    // Null unless the run records.
    FrameRecorder* Recorder() const { return recorder_.get(); }

private:
    void Open(AudioDevice device);
    // Main thread: the opening thread is done and joined.
    void AwaitDevice();
    bool OpenDevice(const char* driver);
    // A channel with nothing on it, adding channels when all are taken; -1 at the limit.
    int FreeChannel();
    bool IsHeldBySuspend(const Playback& playback) const;
    void SetHeldBySuspend(const Playback& playback, bool held);

    bool open_ = false;  // written by the opening thread, read once it is joined
    std::shared_future<void> opened_;
    std::thread opening_;
    bool suspended_ = false;
    std::vector<std::uint64_t> owners_;  // ticket per channel
    std::uint64_t streamOwner_ = 0;
    // What Suspend paused, so Continue resumes that and nothing the game paused.
    std::vector<bool> heldChannels_;
    bool streamHeld_ = false;
    std::unique_ptr<FrameRecorder> recorder_;
};

}  // namespace platform
