#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

#include <SDL_mixer.h>

#include <string>

namespace platform {

// Clips are converted to the device's format as they decode, so the device
// must be open first; on a content worker this waits for the probe.
std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path) {
    AudioSystem::WaitForDevice();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ReportFailure(path.string());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(NameOf(path.string()), chunk, nullptr, {}));
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const std::uint8_t> bytes, std::string name) {
    AudioSystem::WaitForDevice();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        ReportFailure(name);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, nullptr, {}));
}

std::shared_ptr<AudioClip> AudioClip::StreamFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    // The stream keeps reading these bytes, so they move into the clip first
    // and the stream is opened on the clip's own copy.
    AudioSystem::WaitForDevice();
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), nullptr, nullptr, std::move(bytes)));
    SDL_RWops* source = SDL_RWFromConstMem(clip->file_.data(), static_cast<int>(clip->file_.size()));
    clip->music_ = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!clip->music_) {
        ReportFailure(clip->name_);
        return nullptr;
    }
    return clip;
}

std::string AudioClip::NameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, Mix_Music* music, std::vector<std::uint8_t> file)
    : name_(std::move(name)), chunk_(chunk), music_(music), file_(std::move(file)) {}

void AudioClip::ReportFailure(const std::string& source) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        Log::Debug("{} is not decoded: sound is off", source);
    else
        Log::Error("{} cannot be decoded: {}", source, Mix_GetError());
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

std::size_t AudioClip::ByteSize() const { return chunk_ ? chunk_->alen : file_.size(); }

}  // namespace platform
