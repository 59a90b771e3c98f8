// RenderTypes: the plain values that cross the render device boundary.
//
// Offers the resource handles (TextureId, RenderTargetId, ShaderId: a uint32_t,
// 0 = none), the texture description (size, R8 or RGBA8, point or linear
// filtering), pixel rectangles (with their intersection and bounding
// union), blend modes, Vec4 and the quad vertex.
// Depends on base/Math.h only; no back end type ever appears here.
//
// Conventions shared by every back end:
// - pixel rectangles and texture coordinates have their origin at the
//   bottom-left corner, y up, like the game's screen space;
// - pixel buffers (uploads and read-backs) are rows top row first, like an
//   image file, tightly packed: 1 byte per pixel for R8, 4 for RGBA8.
#pragma once

#include "platform/base/Math.h"

#include <algorithm>
#include <cstdint>

namespace platform {

struct TextureId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

struct RenderTargetId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RenderTargetId, RenderTargetId) = default;
};

struct ShaderId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ShaderId, ShaderId) = default;
};

enum class TextureFormat { R8, RGBA8 };
enum class TextureFilter { Point, Linear };

// Straight-alpha colours throughout; Premultiplied is there for sources that
// already carry premultiplied colour (text, some particles).
enum class BlendMode { None, Alpha, Premultiplied, Additive, Max };

struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // An empty rectangle lies inside any other.
    bool Contains(PixelRect other) const {
        return other.IsEmpty() || (other.x >= x && other.y >= y && other.x + other.width <= x + width &&
                                   other.y + other.height <= y + height);
    }
    friend bool operator==(PixelRect, PixelRect) = default;
};

// Empty ({}) when they do not overlap.
inline PixelRect Intersection(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect BoundingUnion(PixelRect a, PixelRect b) {
    if (a.IsEmpty()) return b.IsEmpty() ? PixelRect{} : b;
    if (b.IsEmpty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

struct TextureDesc {
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::RGBA8;
    TextureFilter filter = TextureFilter::Linear;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vec4, Vec4) = default;
};

// A quad is four consecutive vertices: bottom-left, bottom-right, top-right,
// top-left (any consistent winding works; nothing is culled).
struct QuadVertex {
    Vec2 position;  // world units, mapped by the draw's view-projection
    Vec2 uv;
    Color color;
};

inline int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

}  // namespace platform
