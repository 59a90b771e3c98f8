/*
 * Computes world values on demand by climbing the parent chain, so nothing is cached and a moved
 * parent takes effect at once.
 */
#include "platform/runtime/Transform.h"

#include "platform/runtime/SceneObject.h"

namespace platform {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::Trs(localPosition_.XY(), localEulerZ_, {localScale_.x, localScale_.y});
}

Affine2D Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    // The local matrix is applied first, then the parent's.
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

float Transform::WorldZ() const {
    const Transform* parent = Parent();
    return localPosition_.z + (parent ? parent->WorldZ() : 0.0f);
}

Vec3 Transform::Position() const {
    const Vec2 p = LocalToWorld().Apply({0, 0});
    return {p.x, p.y, WorldZ()};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Vec2 local = parent->WorldToLocal().Apply(world.XY());
    // z bypasses the matrix and is just offset: world z 5 under a parent at 3 stores 2.
    localPosition_ = {local.x, local.y, world.z - parent->WorldZ()};
}

float Transform::EulerZ() const {
    const Transform* parent = Parent();
    // A plain sum, not wrapped: 20 under a parent at 350 gives 370.
    return localEulerZ_ + (parent ? parent->EulerZ() : 0.0f);
}

Vec2 Transform::LossyScale() const {
    const Affine2D m = LocalToWorld();
    // Lengths are never negative, so a mirrored axis reads as positive.
    return {Vec2{m.a, m.b}.Length(), Vec2{m.c, m.d}.Length()};
}

}  // namespace platform
