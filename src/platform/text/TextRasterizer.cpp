#include "platform/text/TextRasterizer.h"

#include "platform/text/TextLayout.h"
#include "platform/text/TextPainter.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace platform {
namespace {

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

void Mix(std::size_t& seed, const Color& c) {
    for (float channel : {c.r, c.g, c.b, c.a}) Mix(seed, std::bit_cast<std::uint32_t>(channel));
}

// Each smaller try is this much of the one before, so a label that overflows
// a lot is fitted in a handful of layouts, and every try opens at most one
// more face size.
constexpr float kShrinkStep = 0.92f;

bool Fits(const TextLayout& layout, const TextStyle& style) {
    const int margin = 2 * style.outlineWidth;
    if (layout.wordSplit) return false;
    if (style.boxWidth > 0 && layout.width + margin > style.boxWidth) return false;
    return style.boxHeight <= 0 || layout.height + margin <= style.boxHeight;
}

// The layout at the style's size or, when it may shrink and does not fit,
// at the largest size of the shrinking steps that does (STYLE's pixel size is
// set to it). A single line that is too wide jumps straight to the size its
// width allows, as width grows with size.
TextLayout FitLayout(std::string_view text, Font& font, TextStyle& style) {
    const int wrapWidth = style.wordWrap ? style.boxWidth : 0;
    TextLayout layout = TextLayout::Build(text, font, style.pixelSize, wrapWidth);
    const int smallest = std::max(1, style.minPixelSize);
    while (style.minPixelSize > 0 && style.pixelSize > smallest && !Fits(layout, style)) {
        int next = std::min(style.pixelSize - 1, static_cast<int>(static_cast<float>(style.pixelSize) * kShrinkStep));
        const int room = style.boxWidth - 2 * style.outlineWidth;
        if (wrapWidth <= 0 && room > 0 && layout.width > room)
            next = std::min(next, style.pixelSize * room / layout.width);
        style.pixelSize = std::max(smallest, next);
        layout = TextLayout::Build(text, font, style.pixelSize, wrapWidth);
    }
    return layout;
}

}  // namespace

// Equality decides a hit; the hash only spreads keys, so a field left out
// here costs speed, never a wrong image.
std::size_t TextRasterizer::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    const TextStyle& s = key.style;
    Mix(seed, static_cast<std::size_t>(key.font));
    for (int value : {s.pixelSize, s.minPixelSize, static_cast<int>(s.horizontal),
                      static_cast<int>(s.vertical), s.boxWidth, s.boxHeight, static_cast<int>(s.wordWrap),
                      s.outlineWidth, s.shadowX, s.shadowY})
        Mix(seed, static_cast<std::size_t>(value));
    Mix(seed, s.fill);
    Mix(seed, s.outlineColor);
    Mix(seed, s.shadowColor);
    return seed;
}

TextRasterizer::TextRasterizer(std::size_t idleBudgetBytes) : idleBudgetBytes_(idleBudgetBytes) {}

std::shared_ptr<const TextImage> TextRasterizer::Rasterize(std::string_view text, Font& font, const TextStyle& style) {
    Key key{std::string(text), font.Id(), style};
    if (auto found = images_.find(key); found != images_.end()) {
        recency_.splice(recency_.begin(), recency_, found->second.recency);
        return found->second.image;
    }

    TextStyle fitted = style;
    const TextLayout layout = FitLayout(text, font, fitted);
    TextImage painted = TextPainter::Paint(layout, font, fitted);
    painted.pixelSize = fitted.pixelSize;
    // The layout and the painter are done with their faces.
    font.CloseIdleFaces();
    auto image = std::make_shared<const TextImage>(std::move(painted));

    recency_.push_front(key);
    images_.emplace(std::move(key), Entry{image, recency_.begin()});
    EvictIdleOverBudget();
    return image;
}

// An image only the cache holds is idle. Labels let go of theirs when they are
// destroyed, which the cache is not told of, so the idle bytes are counted
// afresh here, on a miss: a handful of entries, once per new text. The newest
// image is held by the caller, so it is never the one dropped.
void TextRasterizer::EvictIdleOverBudget() {
    const auto idle = [](const Entry& entry) { return entry.image.use_count() == 1; };
    std::size_t idleBytes = 0;
    for (const auto& [key, entry] : images_)
        if (idle(entry)) idleBytes += entry.image->rgba.size();
    for (auto it = recency_.end(); idleBytes > idleBudgetBytes_ && it != recency_.begin();) {
        const auto found = images_.find(*--it);
        if (!idle(found->second)) continue;
        idleBytes -= found->second.image->rgba.size();
        images_.erase(found);
        it = recency_.erase(it);
    }
}

}  // namespace platform
