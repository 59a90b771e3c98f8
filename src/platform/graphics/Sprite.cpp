/*
 * Holds a texture rectangle and converts it two ways: to a box in world units around the pivot,
 * and to normalised texture coordinates. The constructor's checks let both conversions use the
 * texture and divide by pixels per unit without testing again.
 */
#include "platform/graphics/Sprite.h"

#include "platform/graphics/Texture.h"

#include <stdexcept>

namespace platform {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)) {
    // Tests the member, since the parameter has been moved from.
    if (!texture_) throw std::invalid_argument("sprite '" + name_ + "' has no texture");
    if (pixelsPerUnit_ <= 0) throw std::invalid_argument("sprite '" + name_ + "' needs positive pixels per unit");
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
    // Checked here too, because the size is read before the constructor runs.
    if (!texture) throw std::invalid_argument("sprite '" + name + "' has no texture");
    const Rect rect{0, 0, static_cast<float>(texture->AuthoredWidth()), static_cast<float>(texture->AuthoredHeight())};
    return std::make_shared<Sprite>(std::move(texture), rect, Vec2{0.5f, 0.5f}, pixelsPerUnit, std::move(name));
}

Bounds Sprite::LocalBounds() const {
    const Vec3 extents{rect_.width / pixelsPerUnit_ * 0.5f, rect_.height / pixelsPerUnit_ * 0.5f, 0};
    // A 200 pixel width at 100 per unit with pivot x 0 gives centre 1 and extent 1, so the box
    // runs from 0 to 2.
    const Vec3 center{(0.5f - pivot_.x) * rect_.width / pixelsPerUnit_, (0.5f - pivot_.y) * rect_.height / pixelsPerUnit_,
                      0};
    return {center, extents};
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(texture_->AuthoredWidth()), h = static_cast<float>(texture_->AuthoredHeight());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace platform
