// RowOrder: which row of a block of pixels comes first in memory.
//
// Pictures read top row first; the GPU's row 0 is the bottom one. Pixels
// made for a texture are best written bottom row first where they are made,
// so the upload needs no flipped copy. Header only, no dependencies.
#pragma once

namespace platform {

enum class RowOrder { TopFirst, BottomFirst };

}  // namespace platform
