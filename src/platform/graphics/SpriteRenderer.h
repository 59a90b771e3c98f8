// SpriteRenderer: draws a sprite at its object's transform, tinted by a
// colour, with the renderer's material and the sprite's texture as
// "_MainTex". Depends on Renderer and Sprite.
#pragma once

#include "platform/graphics/Renderer.h"

namespace platform {

class Sprite;

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The sprite's box through the object's transform; without a sprite, a
    // point at the object's position.
    Bounds GetBounds() const override;

private:
    void AppendQuads(std::vector<QuadVertex>& out) const override;
    TextureId MainTextureOverride() const override;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
};

}  // namespace platform
