// SpriteRenderer: draws a sprite at its object's transform, tinted by a
// colour, with the renderer's material and the sprite's texture as
// "_MainTex". A fill area makes it cover a world rectangle beyond its own
// box with mirrored copies of itself (each copy flipped against its
// neighbour, so edges meet without a seam): how a backdrop reaches screens
// of any shape. The copies are drawn only; bounds stay the sprite's own box.
// Depends on Renderer and Sprite.
#pragma once

#include "platform/graphics/Renderer.h"

#include <optional>

namespace platform {

class Sprite;

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::optional<Rect>& FillArea() const { return fillArea_; }
    void SetFillArea(std::optional<Rect> world) { fillArea_ = world; }

    // The sprite's box through the object's transform; without a sprite, a
    // point at the object's position.
    Bounds GetBounds() const override;
    float VertexAlpha() const override { return color_.a; }
    bool OpaqueArt() const override;

private:
    void AppendQuads(std::vector<QuadVertex>& out) const override;
    void AppendFill(std::vector<QuadVertex>& out, const Rect& uv) const;
    TextureId MainTextureOverride() const override;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    std::optional<Rect> fillArea_;
};

}  // namespace platform
