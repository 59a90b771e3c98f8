// The game's sounds in memory and on the clock: what the shipped clips keep
// (effects decoded once, the music streamed from its compressed file, and
// what the music would take decoded), how long decoding them takes on the
// content worker, and what starting an effect costs a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoice.h"

namespace {

const std::filesystem::path Audio = std::filesystem::path(RUBOUT_CONTENT_DIR) / "audio";
const char* const Effects[] = {"win.ogg", "step.ogg", "whoosh.ogg", "click.ogg", "bonk.ogg"};
const char* const Music = "music/background.ogg";

std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LoadShippedSounds(benchmark::State& state) {
    platform::AudioSystem audio(platform::AudioDevice::Silent);
    std::vector<std::vector<std::uint8_t>> effectFiles;
    for (const char* name : Effects) effectFiles.push_back(Read(Audio / name));
    const std::vector<std::uint8_t> musicFile = Read(Audio / Music);
    std::size_t effects = 0, streamed = 0;
    for (auto _ : state) {
        effects = 0;
        for (const auto& file : effectFiles) effects += platform::AudioClip::FromMemory(file)->ByteSize();
        streamed = platform::AudioClip::StreamFromMemory(musicFile)->ByteSize();
    }
    state.counters["effects_decoded_bytes"] = static_cast<double>(effects);
    state.counters["music_streamed_bytes"] = static_cast<double>(streamed);
    state.counters["music_if_decoded_bytes"] = static_cast<double>(platform::AudioClip::FromMemory(musicFile)->ByteSize());
}
BENCHMARK(LoadShippedSounds)->Unit(benchmark::kMillisecond);

void StartAnEffect(benchmark::State& state) {
    platform::AudioSystem audio(platform::AudioDevice::Silent);
    platform::AudioVoice voice;
    voice.SetClip(platform::AudioClip::FromMemory(Read(Audio / "win.ogg")));
    for (auto _ : state) voice.Play();
}
BENCHMARK(StartAnEffect);

}  // namespace
