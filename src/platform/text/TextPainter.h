// TextPainter: draws a laid-out text, its outline and its shadow into pixels.
//
// Offers: TextPainter::Paint(layout, font, style) -> TextImage. Each run is
// rendered by FreeType as a coverage mask; the outline comes from the same
// glyphs stroked outwards. The layers are blended shadow, outline, fill, from
// the bottom up, and written as RGBA8 with straight alpha.
//
// Depends on: TextLayout, Font, TextRasterizer's value types, SDL_ttf.
#pragma once

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRasterizer.h"

namespace platform {

class TextPainter {
public:
    static TextImage Paint(const TextLayout& layout, Font& font, const TextStyle& style);
};

}  // namespace platform
