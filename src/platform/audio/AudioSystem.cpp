#include "platform/audio/AudioSystem.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef RUBOUT_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kSpeakersProbedOnTheSide = false;
#else
constexpr bool kSpeakersProbedOnTheSide = true;
#endif

// Read by the content workers' clip decoders (WaitForDevice).
std::atomic<AudioSystem*> g_current = nullptr;
// Shared by every system of the process, so a voice left over from an earlier
// system can never mistake a new system's playback for its own.
std::atomic<std::uint64_t> g_nextTicket{1};

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
// Music and a handful of overlapping effects fit easily; more are added when
// every channel is busy (paused voices keep theirs).
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

#ifdef RUBOUT_HAVE_ALSA
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints a dozen lines to stderr while SDL looks for a sound card that
// is not there; that outcome is ours to report, once, so its messages are
// held back for the probe and only for the probe.
class QuietAudioProbe {
public:
#ifdef RUBOUT_HAVE_ALSA
    QuietAudioProbe() { snd_lib_error_set_handler(IgnoreAlsaMessage); }
    ~QuietAudioProbe() { snd_lib_error_set_handler(nullptr); }
#else
    QuietAudioProbe() = default;
#endif
    QuietAudioProbe(const QuietAudioProbe&) = delete;
    QuietAudioProbe& operator=(const QuietAudioProbe&) = delete;
};

}  // namespace

AudioSystem::AudioSystem(AudioDevice device) {
    if (g_current) throw std::logic_error("only one AudioSystem may exist at a time");
    std::promise<void> opened;
    opened_ = opened.get_future().share();
    g_current = this;
    // The silent device opens at once; the speakers are probed for on the
    // side, but in a browser page, whose audio (Web Audio) lives on the
    // page's main thread only and opens at once.
    if (device == AudioDevice::Silent || !kSpeakersProbedOnTheSide) {
        Open(device);
        opened.set_value();
        return;
    }
    opening_ = std::thread([this, device, opened = std::move(opened)]() mutable {
        Open(device);
        opened.set_value();
    });
}

void AudioSystem::Open(AudioDevice device) {
    if (device == AudioDevice::Speakers) {
        QuietAudioProbe quiet;
        open_ = OpenDevice(nullptr);
        if (!open_) Log::Info("no sound card ({}); sound plays on the silent device", SDL_GetError());
    }
    if (!open_) open_ = OpenDevice("dummy");
    if (!open_) {
        Log::Warning("the silent audio device failed too ({}); sound is off", SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("OGG clips cannot be decoded: {}", Mix_GetError());
    owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    heldChannels_.assign(owners_.size(), false);
}

AudioSystem::~AudioSystem() {
    AwaitDevice();
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

void AudioSystem::WaitForDevice() {
    if (AudioSystem* current = g_current) current->opened_.wait();
}

void AudioSystem::AwaitDevice() {
    if (opening_.joinable()) opening_.join();
}

bool AudioSystem::IsOpen() {
    AwaitDevice();
    return open_;
}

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
    heldChannels_.resize(owners_.size(), false);
    return static_cast<std::size_t>(first) < owners_.size() ? first : -1;
}

AudioSystem::Playback AudioSystem::Start(Mix_Chunk& chunk, bool loop, float volume) {
    AwaitDevice();
    if (!open_) return {};
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("all {} audio channels are busy; a clip is skipped", owners_.size());
        return {};
    }
    // The volume goes first: set after the start, the clip's first samples
    // would mix at whatever the channel's last voice had.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) {
        Log::Warning("a clip cannot start: {}", Mix_GetError());
        return {};
    }
    const Playback playback{channel, false, g_nextTicket++};
    owners_[static_cast<std::size_t>(channel)] = playback.ticket;
    heldChannels_[static_cast<std::size_t>(channel)] = false;
    if (suspended_) {
        Mix_Pause(channel);
        SetHeldBySuspend(playback, true);
    }
    return playback;
}

AudioSystem::Playback AudioSystem::Start(Mix_Music& music, bool loop, float volume) {
    AwaitDevice();
    if (!open_) return {};
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(&music, loop ? -1 : 1) < 0) {
        Log::Warning("a stream cannot start: {}", Mix_GetError());
        return {};
    }
    const Playback playback{-1, true, g_nextTicket++};
    streamOwner_ = playback.ticket;
    streamHeld_ = false;
    if (suspended_) {
        Mix_PauseMusic();
        SetHeldBySuspend(playback, true);
    }
    return playback;
}

bool AudioSystem::Owns(const Playback& playback) const {
    if (playback.ticket == 0) return false;
    if (playback.stream) return streamOwner_ == playback.ticket;
    return playback.channel >= 0 && static_cast<std::size_t>(playback.channel) < owners_.size() &&
           owners_[static_cast<std::size_t>(playback.channel)] == playback.ticket;
}

bool AudioSystem::IsHeldBySuspend(const Playback& playback) const {
    return playback.stream ? streamHeld_ : heldChannels_[static_cast<std::size_t>(playback.channel)];
}

void AudioSystem::SetHeldBySuspend(const Playback& playback, bool held) {
    if (playback.stream)
        streamHeld_ = held;
    else
        heldChannels_[static_cast<std::size_t>(playback.channel)] = held;
}

void AudioSystem::Pause(const Playback& playback) {
    if (!Owns(playback)) return;
    // Paused by the game now: Continue must leave it paused.
    SetHeldBySuspend(playback, false);
    if (playback.stream)
        Mix_PauseMusic();
    else
        Mix_Pause(playback.channel);
}

void AudioSystem::Resume(const Playback& playback) {
    if (!Owns(playback)) return;
    if (suspended_) {
        // The game wants it back, the player is still away: it waits for Continue.
        if (IsPaused(playback)) SetHeldBySuspend(playback, true);
        return;
    }
    if (playback.stream)
        Mix_ResumeMusic();
    else
        Mix_Resume(playback.channel);
}

void AudioSystem::Stop(const Playback& playback) {
    if (!Owns(playback)) return;
    SetHeldBySuspend(playback, false);
    if (playback.stream) {
        Mix_HaltMusic();
        streamOwner_ = 0;
    } else {
        Mix_HaltChannel(playback.channel);
    }
}

void AudioSystem::SetVolume(const Playback& playback, float volume) {
    if (!Owns(playback)) return;
    if (playback.stream)
        Mix_VolumeMusic(MixerVolume(volume));
    else
        Mix_Volume(playback.channel, MixerVolume(volume));
}

bool AudioSystem::IsPlaying(const Playback& playback) const {
    if (!Owns(playback)) return false;
    if (playback.stream) return Mix_PlayingMusic() && (!Mix_PausedMusic() || streamHeld_);
    return Mix_Playing(playback.channel) && (!Mix_Paused(playback.channel) || IsHeldBySuspend(playback));
}

bool AudioSystem::IsPaused(const Playback& playback) const {
    if (!Owns(playback)) return false;
    if (playback.stream) return Mix_PlayingMusic() && Mix_PausedMusic() && !streamHeld_;
    return Mix_Playing(playback.channel) && Mix_Paused(playback.channel) && !IsHeldBySuspend(playback);
}

void AudioSystem::Suspend() {
    AwaitDevice();
    if (suspended_ || !open_) return;
    suspended_ = true;
    for (std::size_t channel = 0; channel < owners_.size(); ++channel) {
        const int c = static_cast<int>(channel);
        if (Mix_Playing(c) && !Mix_Paused(c)) {
            Mix_Pause(c);
            heldChannels_[channel] = true;
        }
    }
    if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
        Mix_PauseMusic();
        streamHeld_ = true;
    }
    Log::Info("audio held while the game is away");
}

void AudioSystem::Continue() {
    if (!suspended_) return;
    suspended_ = false;
    for (std::size_t channel = 0; channel < owners_.size(); ++channel) {
        if (!heldChannels_[channel]) continue;
        heldChannels_[channel] = false;
        Mix_Resume(static_cast<int>(channel));
    }
    if (streamHeld_) {
        streamHeld_ = false;
        Mix_ResumeMusic();
    }
    Log::Info("audio goes on");
}

}  // namespace platform
