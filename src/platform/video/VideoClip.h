// VideoClip: one compressed video (Ogg Theora, ".ogv"), shared by every
// player that shows it.
//
// It keeps the file as it came, a few hundred kilobytes, and decodes
// nothing itself: each VideoPlayer decodes its own copy of the stream on a
// thread of its own, so two players never share decoder state. Whether the
// bytes are a valid video is only found out while they decode.
//
// Depends on nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class VideoClip {
public:
    VideoClip(std::vector<std::uint8_t> file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

    const std::vector<std::uint8_t>& File() const { return file_; }
    // The content path, for the log ("video/promo.ogv").
    const std::string& Name() const { return name_; }

private:
    std::vector<std::uint8_t> file_;
    std::string name_;
};

}  // namespace platform
