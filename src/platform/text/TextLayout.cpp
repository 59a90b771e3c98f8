/*
 * Decodes UTF-8 into glyph records, gives each a font chain entry, then cuts the glyphs into lines
 * and the lines into runs. The entries must be assigned before anything is measured, because they
 * decide which face measures which bytes; the LineBreaker constructor sees to that. Ranges passed
 * between the methods are half-open glyph indexes, and ForEachRun turns them into bytes of the
 * text. The breaker only views the text, which must outlive it, while the finished runs own their
 * copies.
 */
#include "platform/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <set>

namespace platform {
namespace {

// One decoded character; entry is its index in the font's chain, a placeholder until AssignEntries
// runs.
struct Glyph {
    char32_t code;
    std::size_t begin, end;  // byte range in the text
    std::size_t entry;
};

constexpr char32_t kReplacement = 0xFFFD;

// Invalid bytes become one replacement character each, so a broken string
// still lays out and the fault shows on screen.
std::vector<Glyph> Decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 110 means 2, 1110 means 3, 11110 means
        // 4. A stray continuation byte gives 0, which marks it invalid.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop, so a sequence cut off by the end of the text is never read past
        // it.
        if (length == 0 || i + length > text.size()) length = 0;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) {
                length = 0;
                break;
            }
            // Each continuation byte adds six bits: E4 B8 AD starts as 0x4, becomes 0x138, then
            // 0x4E2D.
            code = (code << 6) | (next & 0x3F);
        }
        if (length == 0) {
            code = kReplacement;
            // Only the lead byte is consumed, so E4 41 gives one replacement character and then a
            // readable "A".
            length = 1;
        }
        glyphs.push_back({code, i, i + length, 0});
        i += length;
    }
    return glyphs;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == 0x3000; }

// Scripts written without spaces between words: a line may end after any of them.
bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsIn(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// The common line-start and line-end rules of Japanese and Chinese typesetting.
bool NoBreakBefore(char32_t c) { return IsIn(c, U"、。，．・：；！？）」』】〕〉》ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)]}%"); }
bool NoBreakAfter(char32_t c) { return IsIn(c, U"（「『【〔〈《([{"); }

class LineBreaker {
public:
    LineBreaker(std::string_view text, Font& font, int pixelSize)
        : text_(text), font_(font), size_(pixelSize), glyphs_(Decode(text)) {
        AssignEntries();
    }

    TextLayout Build(int wrapWidth) {
        TextLayout layout;
        // Without the primary face there is no layout, even if a fallback could be opened.
        if (glyphs_.empty() || !font_.Face(0, size_)) return layout;
        std::size_t start = 0;
        // Runs one step past the last glyph, so the end of the text closes a paragraph as '\n'
        // does: "a\n" gives two lines.
        for (std::size_t i = 0; i <= glyphs_.size(); ++i) {
            if (i < glyphs_.size() && glyphs_[i].code != '\n') continue;
            if (wrapWidth > 0)
                WrapParagraph(start, i, wrapWidth, layout);
            else
                layout.lines.push_back(MakeLine(start, i));
            start = i + 1;
        }
        SetMetrics(layout);
        return layout;
    }

private:
    // Spaces take the entry of their neighbours so they never split a run.
    void AssignEntries() {
        // One past the last valid index, so it can mark glyphs that have no entry yet.
        const std::size_t none = font_.ChainLength();
        std::size_t last = none;
        for (auto& g : glyphs_) {
            if (IsSpace(g.code) || g.code == '\n') {
                g.entry = last;
                continue;
            }
            g.entry = last = font_.EntryFor(g.code, size_);
        }
        // The forward pass leaves only leading spaces unmarked; the backward pass gives them the
        // entry of the character after them, or 0 when the text is all spaces.
        std::size_t next = last == none ? 0 : last;
        for (auto g = glyphs_.rbegin(); g != glyphs_.rend(); ++g) {
            if (g->entry == none) g->entry = next;
            next = g->entry;
        }
    }

    // Needs k >= 1. The order of the tests matters: a break comes after a run of spaces, never
    // inside it, and a space overrides the punctuation rules. "中文" may break in the middle, "中。"
    // and "ab" may not.
    bool BreakAllowedBefore(std::size_t k) const {
        const char32_t before = glyphs_[k - 1].code, after = glyphs_[k].code;
        if (IsSpace(after)) return false;
        if (IsSpace(before)) return true;
        if (NoBreakBefore(after) || NoBreakAfter(before)) return false;
        return IsBreakAnywhere(before) || IsBreakAnywhere(after);
    }

    std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(glyphs_[end - 1].code)) --end;
        return end;
    }

    std::size_t SkipSpaces(std::size_t begin, std::size_t end) const {
        while (begin < end && IsSpace(glyphs_[begin].code)) ++begin;
        return begin;
    }

    template <class Visit>
    void ForEachRun(std::size_t begin, std::size_t end, Visit visit) const {
        while (begin < end) {
            std::size_t stop = begin + 1;
            while (stop < end && glyphs_[stop].entry == glyphs_[begin].entry) ++stop;
            visit(glyphs_[begin].entry,
                  std::string(text_.substr(glyphs_[begin].begin, glyphs_[stop - 1].end - glyphs_[begin].begin)));
            begin = stop;
        }
    }

    // A face that cannot be opened, or a failed measurement, counts as zero width and does not
    // stop the layout.
    int RunWidth(std::size_t entry, const std::string& run) const {
        int w = 0, h = 0;
        TTF_Font* face = font_.Face(entry, size_);
        if (!face || TTF_SizeUTF8(face, run.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // Measures whole runs just as MakeLine does, so the width FitLine tests is the width the line
    // gets.
    int Width(std::size_t begin, std::size_t end) const {
        int width = 0;
        ForEachRun(begin, end, [&](std::size_t entry, const std::string& run) { width += RunWidth(entry, run); });
        return width;
    }

    TextLine MakeLine(std::size_t begin, std::size_t end) const {
        TextLine line;
        ForEachRun(begin, end, [&](std::size_t entry, std::string run) {
            const int w = RunWidth(entry, run);
            // The width so far is the run's position: runs of 30 and 12 pixels start at 0 and 30,
            // and the line is 42 wide.
            line.runs.push_back({entry, std::move(run), line.width});
            line.width += w;
        });
        return line;
    }

    // Spaces at a wrap belong to neither line: they are trimmed from the end of one and skipped
    // before the next. Spaces that open the paragraph stay.
    void WrapParagraph(std::size_t begin, std::size_t end, int wrapWidth, TextLayout& layout) const {
        std::size_t start = begin;
        do {
            const std::size_t stop = FitLine(start, end, wrapWidth, layout.wordSplit);
            layout.lines.push_back(MakeLine(start, TrimEnd(start, stop)));
            start = SkipSpaces(stop, end);
        } while (start < end);
    }

    // The furthest break that still fits; a first word that alone is too wide
    // is cut between characters (and SPLIT set), keeping at least one so the
    // loop moves on.
    std::size_t FitLine(std::size_t start, std::size_t end, int wrapWidth, bool& split) const {
        std::size_t fit = 0;
        for (std::size_t k = start + 1; k <= end; ++k) {
            if (k < end && !BreakAllowedBefore(k)) continue;
            // Trailing spaces are not measured. If "aa" fits and "aa bb" does not, fit stays 3,
            // just after the space.
            if (Width(start, TrimEnd(start, k)) > wrapWidth) break;
            fit = k;
        }
        if (fit != 0) return fit;
        split = true;
        fit = std::min(start + 1, end);
        while (fit < end && Width(start, fit + 1) <= wrapWidth) ++fit;
        return fit;
    }

    void SetMetrics(TextLayout& layout) const {
        // Entry 0 is in the set from the start, so the primary face's metrics count even where
        // only fallbacks draw. The set covers the whole text, which gives all lines the same
        // spacing.
        std::set<std::size_t> used{0};
        for (const auto& g : glyphs_) used.insert(g.entry);
        int descent = 0;
        for (std::size_t entry : used) {
            TTF_Font* face = font_.Face(entry, size_);
            if (!face) continue;
            layout.ascent = std::max(layout.ascent, TTF_FontAscent(face));
            // SDL_ttf reports the descent as a negative number, hence the sign change.
            descent = std::max(descent, -TTF_FontDescent(face));
            layout.lineSkip = std::max(layout.lineSkip, TTF_FontLineSkip(face));
        }
        for (const auto& line : layout.lines) layout.width = std::max(layout.width, line.width);
        const int count = static_cast<int>(layout.lines.size());
        // Three lines with a skip of 20, ascent 16 and descent 5 are 2 * 20 + 21 = 61 high.
        layout.height = count == 0 ? 0 : (count - 1) * layout.lineSkip + layout.ascent + descent;
    }

    std::string_view text_;
    Font& font_;
    int size_;
    std::vector<Glyph> glyphs_;
};

}  // namespace

TextLayout TextLayout::Build(std::string_view text, Font& font, int pixelSize, int wrapWidth) {
    return LineBreaker(text, font, pixelSize).Build(wrapWidth);
}

}  // namespace platform
