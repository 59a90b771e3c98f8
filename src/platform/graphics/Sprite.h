// Sprite: a rectangle of a texture placed in world units.
//
// The rectangle is in the texture's authored pixels from the bottom-left
// corner, the pivot is normalised within it ((0.5, 0.5) = centre) and
// PixelsPerUnit converts those pixels to world units (the art is authored at
// 100). Art rasterised smaller than authored changes none of them: only the
// texture knows how many device pixels it holds. A shared asset; depends on Texture.
#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <string>

namespace platform {

class Texture;

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           std::string name = {});
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                                         std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const std::string& Name() const { return name_; }
    Rect GetRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // Around the pivot, in world units before the object's transform.
    Bounds LocalBounds() const;
    // The rectangle as texture coordinates.
    Rect UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace platform
