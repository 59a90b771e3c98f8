// TheoraDecoder: the frames of an Ogg Theora file, one after the other, as
// RGBA pixels.
//
// Reads the first Theora stream of the file (other streams are skipped),
// turns each frame's picture region from Y'CbCr (4:2:0, 4:2:2 or 4:4:4,
// studio range, as Theora stores it) into RGBA8, top row first, opaque.
// Rewind starts again from the first frame, which is how a player loops.
//
// Everything wrong with the bytes throws VideoError naming the clip: headers
// that are missing or broken, a packet that does not decode, and a file that
// ends before the stream's last packet (a truncated download or copy).
// Not thread-safe; one decoder belongs to one thread at a time.
//
// Depends on libtheoradec and libogg.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct TheoraState;

class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TheoraDecoder {
public:
    // Reads the headers at once. FILE must outlive the decoder.
    TheoraDecoder(std::span<const std::uint8_t> file, std::string name);
    ~TheoraDecoder();
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    double FramesPerSecond() const { return framesPerSecond_; }

    // The next frame into RGBA (resized to Width x Height x 4); false once
    // the stream has ended cleanly.
    bool NextFrame(std::vector<std::uint8_t>& rgba);
    void Rewind();

private:
    void Open();
    [[noreturn]] void Fail(const std::string& what) const;

    std::span<const std::uint8_t> file_;
    std::string name_;
    std::unique_ptr<TheoraState> state_;
    int width_ = 0, height_ = 0;
    double framesPerSecond_ = 0;
};

}  // namespace platform
