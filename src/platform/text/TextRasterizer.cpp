#include "platform/text/TextRasterizer.h"

#include "platform/text/TextLayout.h"
#include "platform/text/TextPainter.h"

#include <bit>
#include <functional>

namespace platform {
namespace {

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

void Mix(std::size_t& seed, const Color& c) {
    for (float channel : {c.r, c.g, c.b, c.a}) Mix(seed, std::bit_cast<std::uint32_t>(channel));
}

}  // namespace

// Equality decides a hit; the hash only spreads keys, so a field left out
// here costs speed, never a wrong image.
std::size_t TextRasterizer::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    const TextStyle& s = key.style;
    Mix(seed, static_cast<std::size_t>(key.font));
    for (int value : {s.pixelSize, static_cast<int>(s.horizontal),
                      static_cast<int>(s.vertical), s.boxWidth, s.boxHeight, static_cast<int>(s.wordWrap),
                      s.outlineWidth, s.shadowX, s.shadowY})
        Mix(seed, static_cast<std::size_t>(value));
    Mix(seed, s.fill);
    Mix(seed, s.outlineColor);
    Mix(seed, s.shadowColor);
    return seed;
}

TextRasterizer::TextRasterizer(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

std::shared_ptr<const TextImage> TextRasterizer::Rasterize(std::string_view text, Font& font, const TextStyle& style) {
    Key key{std::string(text), font.Id(), style};
    if (auto found = images_.find(key); found != images_.end()) {
        recency_.splice(recency_.begin(), recency_, found->second.recency);
        return found->second.image;
    }

    const int wrapWidth = style.wordWrap ? style.boxWidth : 0;
    auto image = std::make_shared<const TextImage>(
        TextPainter::Paint(TextLayout::Build(text, font, style.pixelSize, wrapWidth), font, style));

    usedBytes_ += image->rgba.size();
    recency_.push_front(key);
    images_.emplace(std::move(key), Entry{image, recency_.begin()});
    EvictOverBudget();
    return image;
}

// The newest image always stays, however large: it is the one being drawn.
void TextRasterizer::EvictOverBudget() {
    while (usedBytes_ > budgetBytes_ && images_.size() > 1) {
        const auto oldest = images_.find(recency_.back());
        usedBytes_ -= oldest->second.image->rgba.size();
        images_.erase(oldest);
        recency_.pop_back();
    }
}

}  // namespace platform
