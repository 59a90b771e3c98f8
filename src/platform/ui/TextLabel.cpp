/*
 * Turns the label's settings into a pixel-based TextStyle, has the text rasterised with it, and
 * adds the image to the canvas batch as one quad. Draw is the path through it all: it works out
 * the colour, asks Rasterize for a current image, fetches the texture for that version and
 * converts pixels back to canvas units. The setters only flag a change, so several of them before
 * a draw cost one raster.
 */
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/CanvasTextureCache.h"

namespace platform {
namespace {

// Rounds to the nearest whole pixel: 36 units at scale 1.5 give 54.
int Pixels(float units, float scaleFactor) { return static_cast<int>(std::lround(units * scaleFactor)); }

}  // namespace

void TextLabel::SetFont(std::shared_ptr<Font> font) {
    // Compares the pointers, so another Font object counts as a change even if it holds the same
    // font.
    if (font_ == font) return;
    font_ = std::move(font);
    MarkDirty();
}

void TextLabel::SetMaterial(const FontMaterial& material) {
    if (material_ == material) return;
    material_ = material;
    MarkDirty();
}

void TextLabel::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    MarkDirty();
}

void TextLabel::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    MarkDirty();
}

void TextLabel::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    if (horizontal_ == horizontal && vertical_ == vertical) return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    MarkDirty();
}

void TextLabel::SetWordWrap(bool wrap) {
    if (wordWrap_ == wrap) return;
    wordWrap_ = wrap;
    MarkDirty();
}

void TextLabel::SetShrinkToFit(bool shrink) {
    if (shrinkToFit_ == shrink) return;
    shrinkToFit_ = shrink;
    MarkDirty();
}

void TextLabel::SetMinFontSize(float size) {
    if (minFontSize_ == size) return;
    minFontSize_ = size;
    MarkDirty();
}

TextStyle TextLabel::StyleFor(Vec2 box, float scaleFactor) const {
    const Color color = GetColor();
    TextStyle style;
    // At least one pixel, however small the font size or the scale.
    style.pixelSize = std::max(1, Pixels(fontSize_, scaleFactor));
    style.horizontal = horizontal_;
    style.vertical = vertical_;
    style.boxWidth = std::max(0, Pixels(box.x, scaleFactor));
    style.boxHeight = std::max(0, Pixels(box.y, scaleFactor));
    style.wordWrap = wordWrap_;
    // Set only when shrinking is on; otherwise the style keeps its default, so changing the
    // minimum size does not alter the style.
    if (shrinkToFit_) style.minPixelSize = std::max(1, Pixels(minFontSize_, scaleFactor));
    // The alpha is left to the quad's colour, so fading a label never
    // rasterises it again.
    style.fill = {material_.fill.r * color.r, material_.fill.g * color.g, material_.fill.b * color.b, material_.fill.a};
    style.outlineWidth = Pixels(material_.outlineWidth, scaleFactor);
    style.outlineColor = material_.outlineColor;
    style.shadowX = Pixels(material_.shadowOffset.x, scaleFactor);
    style.shadowY = -Pixels(material_.shadowOffset.y, scaleFactor);  // the rasteriser's y grows downwards
    style.shadowColor = material_.shadowColor;
    return style;
}

const TextImage* TextLabel::Rasterize(TextRasterizer& rasterizer, Vec2 box, float scaleFactor) {
    if (!font_ || text_.empty()) return nullptr;
    const TextStyle style = StyleFor(box, scaleFactor);
    // The flag covers the text and font, which are not part of the style; comparing styles catches
    // a new rect size, scale or colour. A missing image is asked for again on the next call.
    if (dirty_ || !image_ || style != rasterStyle_) {
        image_ = rasterizer.Rasterize(text_, *font_, style);
        rasterStyle_ = style;
        dirty_ = false;
        // Must go up with each new raster, or Draw would ask the texture cache for the new image
        // under the old version.
        ++version_;
    }
    return image_.get();
}

void TextLabel::Draw(CanvasDrawContext& context, const CanvasElement& element) {
    if (!context.text || context.scaleFactor <= 0) return;
    // A faded-out label is neither drawn nor laid out again.
    const Color tint = Tint();
    // The label's own rgb is already in the raster's fill, so only the tint's rgb is applied here.
    // The three alphas multiply: 0.5, 1 and 0.5 give 0.25.
    const Color color{tint.r, tint.g, tint.b, GetColor().a * tint.a * element.alpha};
    if (color.a <= 0) return;
    const Rect& box = element.frame.rect;
    const TextImage* image = Rasterize(*context.text, {box.width, box.height}, context.scaleFactor);
    if (!image || image->width == 0 || image->height == 0) return;
    const TextureId texture = context.textures.Get(*this, version_, image->width, image->height, image->rgba);
    // The image's offset is from the box's top-left corner, in pixels, y down.
    const float scale = context.scaleFactor;
    const float width = static_cast<float>(image->width) / scale;
    const float height = static_cast<float>(image->height) / scale;
    // At scale 2, a 200 by 50 image with offset (10, 20) in a box with x 0 and top 100 is 100 by
    // 25 units, with left 5 and top 90. Its lower edge, top - height, is then 65.
    const float left = box.x + static_cast<float>(image->offsetX) / scale;
    const float top = box.YMax() - static_cast<float>(image->offsetY) / scale;
    context.batch.Add(texture, element.frame.CanvasCorners({left, top - height, width, height}), {0, 0, 1, 1}, color);
}

}  // namespace platform
