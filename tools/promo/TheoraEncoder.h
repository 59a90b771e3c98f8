// TheoraEncoder: RGBA frames to an Ogg Theora file, with libtheora's own
// encoder.
//
// Frames are turned into studio-range Rec. 601 Y'CbCr 4:2:0 (chroma the
// mean of each 2 x 2 block) and encoded at a fixed quality; the Ogg stream
// has a fixed serial number, so the same frames give the same file byte
// for byte. The last frame ends the stream.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace promo {

struct EncoderSettings {
    int width = 0, height = 0;  // even
    int framesPerSecond = 24;
    int quality = 16;            // libtheora's 0..63
    int keyframeEvery = 96;
};

class TheoraEncoder {
public:
    explicit TheoraEncoder(EncoderSettings settings);
    ~TheoraEncoder();
    TheoraEncoder(const TheoraEncoder&) = delete;
    TheoraEncoder& operator=(const TheoraEncoder&) = delete;

    // RGBA is width x height x 4, top row first. LAST closes the stream.
    void Add(std::span<const std::uint8_t> rgba, bool last);
    // The file so far; complete once the last frame went in.
    const std::vector<std::uint8_t>& File() const { return file_; }

private:
    struct State;
    void WritePages(bool flush);

    EncoderSettings settings_;
    std::unique_ptr<State> state_;
    std::vector<std::uint8_t> file_;
};

}  // namespace promo
