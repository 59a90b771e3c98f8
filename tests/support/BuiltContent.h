// BuiltContent: where tests find the build's copy of the content (fonts are
// only there), and a measure of how much a rasterised text covers.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/text/TextRasterizer.h"

namespace platform::testing {

inline std::filesystem::path BuiltContentRoot() {
    const char* build = std::getenv("RUBOUT_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / "content";
}

// Pixels that are more than half opaque: the glyphs a label actually shows.
inline int InkPixels(const TextImage& image) {
    int ink = 0;
    for (std::size_t p = 3; p < image.rgba.size(); p += 4) ink += image.rgba[p] > 128;
    return ink;
}

}  // namespace platform::testing
