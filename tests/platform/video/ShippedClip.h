// ShippedClip: the game's promotional clip as it is committed, and cut-down
// copies of it, for the video tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform::testing {

inline std::vector<std::uint8_t> ShippedClipBytes() {
    std::ifstream in(RUBOUT_SOURCE_DIR "/content/video/promo.ogv", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped clip cut off after its first KEEP bytes.
inline std::vector<std::uint8_t> TruncatedClip(std::size_t keep) {
    std::vector<std::uint8_t> bytes = ShippedClipBytes();
    bytes.resize(keep < bytes.size() ? keep : bytes.size());
    return bytes;
}

}  // namespace platform::testing
