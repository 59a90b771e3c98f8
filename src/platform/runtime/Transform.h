// Transform: where a scene object sits, relative to its parent.
//
// Local position (x, y, z), rotation as an Euler angle about z in degrees,
// and scale; world values go through the parent chain. z only orders
// drawing, it is never rotated or scaled.
#pragma once

#include "platform/base/Math.h"

namespace platform {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float EulerZ() const;
    Vec2 LossyScale() const;

    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

private:
    Affine2D LocalMatrix() const;
    float WorldZ() const;

    SceneObject& owner_;
    Vec3 localPosition_;
    float localEulerZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
