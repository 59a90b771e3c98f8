// AudioSystem: the audio device and the mixer channels that voices play on.
//
// Offers: opening the device for the run (Speakers, or Silent: SDL's dummy
// driver, which mixes in real time and plays nothing, for headless runs);
// Current() for the voices. Sound never stops the game: when the speakers
// cannot be opened the silent device stands in, and when even that fails
// the system stays closed and every voice is quiet.
//
// One at a time, owned by the engine; tests make their own. Clips and voices
// may outlive it and simply fall quiet.
//
// Depends on: SDL2 audio, SDL_mixer, platform/base/Log. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;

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

    // A device, real or silent, is mixing.
    bool IsOpen() const { return open_; }

    // One clip started on one channel. The ticket tells this playback from a
    // later one on the same channel, once the channel has been reused.
    struct Playback {
        int channel = -1;
        std::uint64_t ticket = 0;
    };
    // An empty playback when the system is closed or no channel can be had.
    Playback Start(Mix_Chunk& chunk, bool loop, float volume);
    // PLAYBACK still holds its channel (it may have come to its end there).
    bool Owns(const Playback& playback) const;

private:
    bool OpenDevice(const char* driver);
    // A channel with nothing on it, adding channels when all are taken; -1 at the limit.
    int FreeChannel();

    bool open_ = false;
    std::vector<std::uint64_t> owners_;  // ticket per channel
};

}  // namespace platform
