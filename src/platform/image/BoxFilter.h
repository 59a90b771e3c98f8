// BoxFilter: RGBA8 pixels shrunk by averaging the area each new pixel covers.
//
// What it is for: art whose alpha must first be read at its authored size
// (the erase masks) is rasterised once at that size and then brought down to
// the size it is drawn at, instead of being rasterised twice. Any ratio, each
// axis on its own; averaged with premultiplied alpha, so transparent pixels
// lend no colour to the edges. Straight alpha in and out, rows in the same
// order as they come, or the other way up when asked (the decoder then
// needs no flipped copy). Depends on nothing but the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// SOURCE holds SOURCE_HEIGHT rows of SOURCE_WIDTH pixels, PITCH bytes apart.
// WIDTH and HEIGHT are at most the source's and at least 1. REVERSE_ROWS
// puts the new row made from the source's last rows first. ROWS_DONE, when
// given, hears as the filter goes that the source's rows above a row are not
// read again (so a caller may let them go).
std::vector<std::uint8_t> BoxFilterRgba(const std::uint8_t* source, int sourceWidth, int sourceHeight,
                                        std::size_t pitch, int width, int height, bool reverseRows = false,
                                        const std::function<void(int row)>& rowsDone = {});

}  // namespace platform
