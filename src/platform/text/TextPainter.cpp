/*
 * Turns a finished layout into an RGBA image: it aligns the lines in the box, stamps their runs
 * into coverage layers and blends shadow, outline and fill pixel by pixel. The image covers only
 * the text block and its padding, and its offsets place it relative to the box. The layout must
 * come from the same font and pixel size as the style, because its run positions and ascent are
 * reused here.
 */
#include "platform/text/TextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace platform {
namespace {

// One 8-bit layer of glyph coverage; overlapping glyphs keep the stronger value.
struct Coverage {
    int width, height;
    std::vector<std::uint8_t> alpha;

    Coverage(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * h, 0) {}

    // Zero outside the layer lets the shadow be sampled at shifted coordinates without a range
    // check by the caller.
    std::uint8_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[static_cast<std::size_t>(y) * width + x];
    }

    // Draws in white because only the alpha is kept; whatever falls outside the layer is clipped.
    void Stamp(TTF_Font* face, const std::string& text, int left, int top) {
        if (!face) return;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
            TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
        // A run of spaces renders nothing and that is no failure.
        if (!rendered) return;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
            SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        if (!argb) return;
        for (int y = 0; y < argb->h; ++y) {
            const int row = top + y;
            if (row < 0 || row >= height) continue;
            // Rows lie pitch bytes apart, which can be more than four times the width.
            const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                         static_cast<std::size_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const int column = left + x;
                if (column < 0 || column >= width) continue;
                auto& target = alpha[static_cast<std::size_t>(row) * width + column];
                target = std::max(target, static_cast<std::uint8_t>(source[x] >> 24));
            }
        }
    }
};

// Negative when the text is larger than the box: box 100 and extent 140 give -20 centred and -40
// at the end.
int AlignedStart(int box, int extent, int alignment) {
    // alignment: 0 start, 1 centre, 2 end of the box
    return alignment == 0 ? 0 : alignment == 1 ? (box - extent) / 2 : box - extent;
}

// Premultiplied accumulation of the layers of one pixel.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;

    // An opaque red at coverage 128 over nothing gives r and a of about 0.5; Store divides by a
    // again and writes 255, 0, 0, 128.
    void Over(Color c, std::uint8_t coverage) {
        const float s = c.a * static_cast<float>(coverage) / 255.0f;
        r = c.r * s + r * (1 - s);
        g = c.g * s + g * (1 - s);
        b = c.b * s + b * (1 - s);
        a = s + a * (1 - s);
    }

    void Store(std::uint8_t* out) const {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        // A pixel no layer touched has a == 0 and is stored as four zeros, without a division.
        const float unpremultiply = a > 0 ? 1.0f / a : 0.0f;
        out[0] = byte(r * unpremultiply);
        out[1] = byte(g * unpremultiply);
        out[2] = byte(b * unpremultiply);
        out[3] = byte(a);
    }
};

}  // namespace

TextImage TextPainter::Paint(const TextLayout& layout, Font& font, const TextStyle& style) {
    TextImage image;
    if (layout.lines.empty()) return image;

    const int outline = std::max(0, style.outlineWidth);
    const bool shadow = style.shadowColor.a > 0;
    const int dx = shadow ? style.shadowX : 0, dy = shadow ? style.shadowY : 0;
    // Only a shadow to the left or top needs room there: with outline 2, dx -3 pads 5 and dx 3
    // pads 2.
    const int padLeft = outline + std::max(0, -dx), padTop = outline + std::max(0, -dy);

    std::vector<int> lineX;
    int blockLeft = 0, blockRight = 0;
    for (const auto& line : layout.lines) {
        const int x = AlignedStart(style.boxWidth, line.width, static_cast<int>(style.horizontal));
        // The first line sets the block's edges; starting from the zeros would stretch the block
        // to the box's left edge.
        blockLeft = lineX.empty() ? x : std::min(blockLeft, x);
        blockRight = lineX.empty() ? x + line.width : std::max(blockRight, x + line.width);
        lineX.push_back(x);
    }
    const int blockTop = AlignedStart(style.boxHeight, layout.height, static_cast<int>(style.vertical));

    image.textWidth = layout.width;
    image.textHeight = layout.height;
    image.lineCount = static_cast<int>(layout.lines.size());
    // A block 50 wide with outline 2 and dx 3 gives 50 + 4 + 3 = 57; abs counts the shadow on
    // whichever side it falls.
    image.width = blockRight - blockLeft + 2 * outline + std::abs(dx);
    image.height = layout.height + 2 * outline + std::abs(dy);
    image.offsetX = blockLeft - padLeft;
    image.offsetY = blockTop - padTop;
    // Sizes and offsets are already filled in here, so the caller still gets them with empty
    // pixels.
    if (image.width <= 0 || image.height <= 0) return image;

    Coverage fill(image.width, image.height), body(image.width, image.height);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const int lineTop = padTop + static_cast<int>(i) * layout.lineSkip;
        for (const auto& run : layout.lines[i].runs) {
            TTF_Font* face = font.Face(run.entry, style.pixelSize);
            if (!face) continue;
            const int left = padLeft + lineX[i] - blockLeft + run.x;
            // Puts all faces on one baseline: with a layout ascent of 20, a face of ascent 16
            // starts 4 pixels lower.
            const int top = lineTop + layout.ascent - TTF_FontAscent(face);
            fill.Stamp(face, run.text, left, top);
            // Outlined glyphs are larger by the outline on every side, so they start that much
            // further up and left to stay centred on the fill.
            if (outline > 0)
                body.Stamp(font.Face(run.entry, style.pixelSize, outline), run.text, left - outline, top - outline);
        }
    }
    // With no outline the body was never stamped, so this makes it equal to the fill, which the
    // shadow then uses.
    for (std::size_t p = 0; p < body.alpha.size(); ++p) body.alpha[p] = std::max(body.alpha[p], fill.alpha[p]);

    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Pixel pixel;
            // Back to front, since each layer covers the ones before it. Reading at x - dx moves
            // the shadow by +dx.
            if (shadow) pixel.Over(style.shadowColor, body.At(x - dx, y - dy));
            if (outline > 0) pixel.Over(style.outlineColor, body.At(x, y));
            pixel.Over(style.fill, fill.At(x, y));
            pixel.Store(&image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4]);
        }
    return image;
}

}  // namespace platform
