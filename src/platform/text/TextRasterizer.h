// TextRasterizer: text labels turned into RGBA pixels, cached by their inputs.
//
// Offers: Rasterize(text, font, style) -> TextImage. The style carries the
// pixel size, alignment in a box, word wrap, shrinking to fit the box, fill
// colour, outline and drop shadow. The same inputs give back the same cached image, so a label that
// does not change costs one lookup per frame. An image some label still holds
// stays cached (dropping it would free nothing); of the idle ones, whose label
// is gone, only the most recently used are kept, within a small byte budget,
// so texts that differ on every stage ("Level 34") never pile up.
//
// Pixels are RGBA8, rows top to bottom, with STRAIGHT (not premultiplied)
// alpha: blend with SRC_ALPHA, ONE_MINUS_SRC_ALPHA.
//
// Depends on: TextLayout, TextPainter, Font, platform/base/Math. Main thread only.
#pragma once

#include "platform/base/Math.h"
#include "platform/text/Font.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Every length is in pixels; y grows downwards.
struct TextStyle {
    int pixelSize = 32;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    // The box the text is aligned in. A zero side aligns about the box origin
    // instead (centred text is centred on x = 0).
    int boxWidth = 0;
    int boxHeight = 0;
    // Breaks lines to fit boxWidth (when it is positive).
    bool wordWrap = true;
    // Above 0: a text that does not fit the box (a side of 0 does not count)
    // at pixelSize is drawn smaller, down to this size, until it fits with
    // its outline and no word broken apart.
    int minPixelSize = 0;
    Color fill = Color::White();
    int outlineWidth = 0;
    Color outlineColor = Color::Black();
    int shadowX = 0, shadowY = 0;
    Color shadowColor = Color::Clear();  // no shadow while fully transparent

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // The laid-out text without outline or shadow: what a label reports as its
    // preferred size.
    int textWidth = 0, textHeight = 0;
    int lineCount = 0;
    // The size the text was drawn at: below the style's when it had to shrink.
    int pixelSize = 0;
    // Where pixel (0, 0) lies relative to the top-left corner of the box.
    int offsetX = 0, offsetY = 0;
};

class TextRasterizer {
public:
    // A few idle labels fit the default budget: the ones a pop-up shown again
    // asks for ("NEXT"), while the last stage's task text makes room.
    explicit TextRasterizer(std::size_t idleBudgetBytes = 256u << 10);

    // Never null; empty (0 x 0) for an empty text or a font that cannot be read.
    std::shared_ptr<const TextImage> Rasterize(std::string_view text, Font& font, const TextStyle& style);

private:
    struct Key {
        std::string text;
        std::uint64_t font;
        TextStyle style;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Recency = std::list<Key>;
    struct Entry {
        std::shared_ptr<const TextImage> image;
        Recency::iterator recency;
    };

    void EvictIdleOverBudget();

    std::size_t idleBudgetBytes_;
    Recency recency_;  // most recently used first
    std::unordered_map<Key, Entry, KeyHash> images_;
};

}  // namespace platform
