// ContactSheet: many frames of the same size on one picture, in reading
// order, COLUMNS to a row, with a thin ink gap around each so neighbouring
// skies do not run together.
#pragma once

#include <vector>

#include "platform/image/ImageDecoder.h"

namespace rubout::gallery {

// Throws ImageError when the frames differ in size or there are none.
platform::DecodedImage ContactSheet(const std::vector<platform::DecodedImage>& frames, int columns);

}  // namespace rubout::gallery
