// Test sounds without tools or files: a mono 16-bit PCM WAV of a sine tone,
// built in memory.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::testing {

inline std::vector<std::uint8_t> SineWaveWav(float seconds, float hertz = 440, std::uint32_t rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + frames * 2);
    const auto tag = [&](std::string_view four) {
        for (char c : four) wav.push_back(static_cast<std::uint8_t>(c));
    };
    const auto little = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    tag("RIFF");
    little(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    little(16, 4);        // size of the format block
    little(1, 2);         // PCM
    little(1, 2);         // mono
    little(rate, 4);
    little(rate * 2, 4);  // bytes per second
    little(2, 2);         // bytes per frame
    little(16, 2);        // bits per sample
    tag("data");
    little(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * 3.14159265358979 * hertz * i / rate;
        little(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(12000.0 * std::sin(phase)))), 2);
    }
    return wav;
}

}  // namespace platform::testing
