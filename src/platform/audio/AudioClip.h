// AudioClip: one sound, shared by every voice that plays it.
//
// Offers two kinds of clip. A decoded clip (FromFile, FromMemory; WAV and
// OGG) is decoded at once into the device's format: short effects, ready to
// start without delay. A streamed clip (StreamFromMemory; OGG) keeps only the
// compressed file and decodes it while it plays: music, which would take
// tens of megabytes decoded. The mixer plays one streamed clip at a time.
// Neither touches playback state, so the content catalogue may make clips on
// its worker thread once the AudioSystem is open; FromFile reads the disk and
// belongs to tools and tests.
//
// A clip carries a short name ("win" for audio/win.ogg) for logs and the
// headless sound recorder.
//
// Depends on: AudioSystem (the device must be open to decode), SDL_mixer,
// platform/base/Log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class AudioClip {
public:
    // Null when the data cannot be decoded (an error in the log) or when sound
    // is off altogether (quietly: the system has said so once already).
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> FromMemory(std::span<const std::uint8_t> bytes, std::string name = "clip");
    static std::shared_ptr<AudioClip> StreamFromMemory(std::vector<std::uint8_t> bytes, std::string name = "music");

    // "audio/music/background.ogg" -> "background".
    static std::string NameOf(const std::string& path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    bool IsStreamed() const { return music_ != nullptr; }
    // The decoded samples; only for a clip that is not streamed.
    Mix_Chunk& Chunk() const { return *chunk_; }
    // The stream; only for a streamed clip.
    Mix_Music& Music() const { return *music_; }
    const std::string& Name() const { return name_; }
    // What the clip keeps in memory: samples, or the compressed file.
    std::size_t ByteSize() const;

private:
    AudioClip(std::string name, Mix_Chunk* chunk, Mix_Music* music, std::vector<std::uint8_t> file);
    static void ReportFailure(const std::string& source);

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    // The stream reads from here while it plays.
    std::vector<std::uint8_t> file_;
};

}  // namespace platform
