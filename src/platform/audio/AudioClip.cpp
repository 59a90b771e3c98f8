#include "platform/audio/AudioClip.h"

#include "platform/base/Log.h"

#include <SDL_mixer.h>

#include <string>

namespace platform {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path) {
    return Adopt(Mix_LoadWAV(path.c_str()), path.string());
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const std::uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Adopt(source ? Mix_LoadWAV_RW(source, 1) : nullptr, "a clip in memory");
}

std::shared_ptr<AudioClip> AudioClip::Adopt(Mix_Chunk* chunk, const std::string& source) {
    if (chunk) return std::shared_ptr<AudioClip>(new AudioClip(chunk));
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        Log::Debug("{} is not decoded: sound is off", source);
    else
        Log::Error("{} cannot be decoded: {}", source, Mix_GetError());
    return nullptr;
}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace platform
