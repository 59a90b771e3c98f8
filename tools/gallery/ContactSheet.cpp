/*
 * Checks that the frames share one size, paints the whole sheet in ink, then copies each frame
 * into its cell, so gaps and unused cells stay ink.
 */
#include "gallery/ContactSheet.h"

#include <algorithm>
#include <cstring>

namespace rubout::gallery {
namespace {

constexpr int Gap = 6;
// The art direction's ink, #2B2D42.
constexpr std::uint8_t Ink[4] = {0x2B, 0x2D, 0x42, 0xFF};

}  // namespace

platform::DecodedImage ContactSheet(const std::vector<platform::DecodedImage>& frames, int columns) {
    if (frames.empty() || columns <= 0) throw platform::ImageError("a contact sheet needs frames and columns");
    const int w = frames.front().width, h = frames.front().height;
    for (const platform::DecodedImage& frame : frames)
        if (frame.width != w || frame.height != h) throw platform::ImageError("contact sheet frames differ in size");

    const int count = static_cast<int>(frames.size());
    const int across = std::min(columns, count);
    // Rounds up: 11 frames in 10 columns need 2 rows. The extra Gap in the sheet size closes the
    // right and bottom edges, so 10 frames 270 wide give 10 * 276 + 6 = 2766 pixels.
    const int rows = (count + columns - 1) / columns;
    platform::DecodedImage sheet{across * (w + Gap) + Gap, rows * (h + Gap) + Gap, {}};
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) std::memcpy(&sheet.rgba[i], Ink, 4);

    for (int i = 0; i < count; ++i) {
        const int left = Gap + (i % columns) * (w + Gap), top = Gap + (i / columns) * (h + Gap);
        // Copies line by line, so each frame's rgba must hold w * h * 4 bytes with no padding
        // between lines.
        for (int y = 0; y < h; ++y)
            std::memcpy(&sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4],
                        &frames[i].rgba[static_cast<std::size_t>(y) * w * 4], static_cast<std::size_t>(w) * 4);
    }
    return sheet;
}

}  // namespace rubout::gallery
