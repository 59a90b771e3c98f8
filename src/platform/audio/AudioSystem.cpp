#include "platform/audio/AudioSystem.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

AudioSystem* g_current = nullptr;
// Shared by every system of the process, so a voice left over from an earlier
// system can never mistake a new system's playback for its own.
std::atomic<std::uint64_t> g_nextTicket{1};

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
// Music and a handful of overlapping effects fit easily; more are added when
// every channel is busy (paused voices keep theirs).
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

}  // namespace

AudioSystem::AudioSystem(AudioDevice device) {
    if (g_current) throw std::logic_error("only one AudioSystem may exist at a time");
    g_current = this;

    open_ = device == AudioDevice::Speakers && OpenDevice(nullptr);
    if (!open_ && device == AudioDevice::Speakers)
        Log::Warning("no audio device ({}); sound plays silently", SDL_GetError());
    if (!open_) open_ = OpenDevice("dummy");
    if (!open_) {
        Log::Warning("the silent audio device failed too ({}); sound is off", SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("OGG clips cannot be decoded: {}", Mix_GetError());
    owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

AudioSystem::~AudioSystem() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

bool AudioSystem::OpenDevice(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint has done its work; a later system must be free to pick speakers.
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", reason.c_str());
        opened = false;
    }
    return opened;
}

int AudioSystem::FreeChannel() {
    for (std::size_t channel = 0; channel < owners_.size(); ++channel)
        if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    if (owners_.size() >= static_cast<std::size_t>(kMostChannels)) return -1;
    const int first = static_cast<int>(owners_.size());
    owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)), 0);
    return static_cast<std::size_t>(first) < owners_.size() ? first : -1;
}

AudioSystem::Playback AudioSystem::Start(Mix_Chunk& chunk, bool loop, float volume) {
    if (!open_) return {};
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("all {} audio channels are busy; a clip is skipped", owners_.size());
        return {};
    }
    // The volume goes first: set after the start, the clip's first samples
    // would mix at whatever the channel's last voice had.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) {
        Log::Warning("a clip cannot start: {}", Mix_GetError());
        return {};
    }
    const Playback playback{channel, g_nextTicket++};
    owners_[static_cast<std::size_t>(channel)] = playback.ticket;
    return playback;
}

bool AudioSystem::Owns(const Playback& playback) const {
    return playback.channel >= 0 && static_cast<std::size_t>(playback.channel) < owners_.size() &&
           owners_[static_cast<std::size_t>(playback.channel)] == playback.ticket;
}

}  // namespace platform
