// TextLayout: a UTF-8 text broken into lines of runs that each use one font.
//
// Offers: TextLayout::Build(text, font, pixelSize, wrapWidth). Every character
// is drawn by the first entry of the font's chain that has it; consecutive
// characters of the same entry form a run, shaped as one piece. Lines break at
// '\n' and, with a wrap width, greedily at spaces and between CJK characters
// (not before closing or after opening punctuation); a word wider than the
// whole line is broken between characters, and the layout says so, so a
// label that may shrink can try a smaller size first. Positions are in
// pixels, x right.
//
// Depends on: Font, SDL_ttf. Main thread only.
#pragma once

#include "platform/text/Font.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextRun {
    std::size_t entry = 0;  // index into the font's chain
    std::string text;
    int x = 0;  // from the start of the line
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int ascent = 0;    // baseline below the top of a line: the tallest entry used
    int lineSkip = 0;  // from one line's top to the next
    int width = 0;     // the widest line
    int height = 0;    // top of the first line to the lowest descent of the last
    bool wordSplit = false;  // a word was broken between characters to fit the wrap width

    // WRAP_WIDTH <= 0 breaks at '\n' only. Empty when TEXT is, or when the
    // primary font file cannot be opened.
    static TextLayout Build(std::string_view text, Font& font, int pixelSize, int wrapWidth);
};

}  // namespace platform
