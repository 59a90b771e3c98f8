// TextLabel: a text of the interface, drawn as one textured quad.
//
// What it offers: the font asset (its fallback chain draws Latin, Cyrillic
// and CJK alike), the font material (fill colour, outline width and colour,
// shadow offset and colour), the UTF-8 text, the font size in canvas units,
// horizontal and vertical alignment inside the rect, word wrapping inside the
// rect on or off, shrinking to fit the rect (down to a smallest font size, so
// a long translation is drawn smaller rather than past its box), and the
// Graphic's colour (its rgb tints the fill, its alpha
// fades the whole label, outline and shadow included).
//
// The text is rasterised at the size it is seen on screen (font size times
// the canvas scale factor), at draw time and only when something changed:
// setters that change nothing return early, the others mark the label dirty,
// and what depends on the layout (rect size, scale, colour) is compared with
// the last raster. Each new raster bumps Version(), which is what the canvas
// texture cache uploads by.
//
// Depends on: Graphic, text (Font, TextRasterizer), CanvasDrawContext.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/Font.h"
#include "platform/text/TextRasterizer.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Lengths in canvas units; the shadow offset is x right, y up.
struct FontMaterial {
    Color fill = Color::White();
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset;
    Color shadowColor = Color::Clear();
    friend bool operator==(const FontMaterial&, const FontMaterial&) = default;
};

class TextLabel : public Graphic {
public:
    TextLabel() = default;

    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    const FontMaterial& Material() const { return material_; }
    void SetMaterial(const FontMaterial& material);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    HorizontalAlign Horizontal() const { return horizontal_; }
    VerticalAlign Vertical() const { return vertical_; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    // On: a text too big for the rect at FontSize is drawn at the largest
    // smaller size that fits, but not below MinFontSize (0: no lower bound).
    bool ShrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink);
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size);

    // The raster for a rect of BOX canvas units seen at SCALE_FACTOR screen
    // pixels per unit, redrawn by RASTERIZER only when something changed.
    // Null while there is no font or no text.
    const TextImage* Rasterize(TextRasterizer& rasterizer, Vec2 box, float scaleFactor);
    std::uint64_t Version() const { return version_; }

    void Draw(CanvasDrawContext& context, const CanvasElement& element) override;

private:
    TextStyle StyleFor(Vec2 box, float scaleFactor) const;
    void MarkDirty() { dirty_ = true; }

    std::shared_ptr<Font> font_;
    FontMaterial material_;
    std::string text_;
    float fontSize_ = 36;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    bool wordWrap_ = true;
    bool shrinkToFit_ = false;
    float minFontSize_ = 0;

    bool dirty_ = true;
    TextStyle rasterStyle_;
    std::shared_ptr<const TextImage> image_;
    std::uint64_t version_ = 0;
};

}  // namespace platform
