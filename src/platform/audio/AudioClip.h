// AudioClip: one decoded sound, shared by every voice that plays it.
//
// Offers: FromFile and FromMemory for WAV and OGG data, decoded at once into
// the device's format. Decoding touches no playback state, so the content
// catalogue may call FromMemory on its worker thread once the AudioSystem is
// open; FromFile reads the disk and belongs to tools and tests.
//
// Depends on: AudioSystem (the device must be open to decode), SDL_mixer,
// platform/base/Log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace platform {

class AudioClip {
public:
    // Null when the data cannot be decoded (an error in the log) or when sound
    // is off altogether (quietly: the system has said so once already).
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> FromMemory(std::span<const std::uint8_t> bytes);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    Mix_Chunk& Chunk() const { return *chunk_; }

private:
    explicit AudioClip(Mix_Chunk* chunk) : chunk_(chunk) {}
    static std::shared_ptr<AudioClip> Adopt(Mix_Chunk* chunk, const std::string& source);

    Mix_Chunk* chunk_;
};

}  // namespace platform
