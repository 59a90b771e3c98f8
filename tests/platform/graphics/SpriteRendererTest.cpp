// Sprite renderers: the renderer's own material copy, and world bounds from
// the sprite's rectangle, pivot and pixels per unit through the transform.
#include "GraphicsWorld.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Reading through GetMaterial is what makes the copy; a renderer that is only assigned a material
// keeps pointing at the shared one, as the second renderer here does.
TEST(SpriteRendererTest, GetMaterialGivesEachRendererItsOwnCopyOnceAndLeavesTheSharedOneAlone) {
    testing::GraphicsWorld world({64, 64});
    auto shared = std::make_shared<Material>(Shader::Find("sprite"), "Erasing");
    const auto mask = world.Solid(1, 1, Color::Black());
    shared->SetTexture("_MaskTex", mask);
    auto& first = world.ActiveScene().CreateRoot("A").AddComponent<SpriteRenderer>();
    auto& second = world.ActiveScene().CreateRoot("B").AddComponent<SpriteRenderer>();
    first.SetMaterial(shared);
    second.SetMaterial(shared);

    // Held by reference so that the address can be compared with that of a later call, which must
    // not copy again.
    Material& own = first.GetMaterial();
    own.SetVector("_MinPos", {0.25f, 0.5f, 0, 0});
    EXPECT_EQ(&first.GetMaterial(), &own) << "the copy is made once";
    EXPECT_EQ(own.GetTexture("_MaskTex"), mask) << "bindings are inherited";
    EXPECT_FALSE(shared->HasProperty("_MinPos"));
    EXPECT_EQ(second.GetSharedMaterial(), shared);

    // Assigning a material replaces the renderer's own copy, even when it is the one the copy was
    // made from, so changes made to that copy do not carry over.
    first.SetMaterial(shared);
    EXPECT_EQ(first.GetSharedMaterial(), shared);
    EXPECT_NE(&first.GetMaterial(), shared.get()) << "reading again makes a fresh copy";
}

TEST(SpriteRendererTest, WorldBoundsFollowRectanglePivotPixelsPerUnitAndTransform) {
    testing::GraphicsWorld world({64, 64});
    const auto texture = world.Solid(200, 100, Color::White());
    const struct {
        const char* what;
        Vec2 pivot;
        float pixelsPerUnit;
        Vec3 scale;
        float degrees;
        Vec3 center, extents;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, 100, {1, 1, 1}, 0, {1, 1, 3}, {1, 0.5f, 0}},
        {"scaled", {0.5f, 0.5f}, 100, {2, 1, 1}, 0, {1, 1, 3}, {2, 0.5f, 0}},
        {"pivot at the corner", {0, 0}, 100, {1, 1, 1}, 0, {2, 1.5f, 3}, {1, 0.5f, 0}},
        {"denser pixels", {0.5f, 0.5f}, 200, {1, 1, 1}, 0, {1, 1, 3}, {0.5f, 0.25f, 0}},
        {"turned a quarter", {0.5f, 0.5f}, 100, {1, 1, 1}, 90, {1, 1, 3}, {0.5f, 1, 0}},
    };
    // Extents are half the size in units: 200 x 100 pixels at 100 per unit is 2 x 1, so (1, 0.5).
    // The object's position is where the pivot sits: with the pivot at the corner, the centre
    // moves from (1, 1) by those extents to (2, 1.5). Doubling the pixels per unit halves the
    // extents, and a quarter turn swaps them, because the bounds stay aligned to the world axes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& object = world.ActiveScene().CreateRoot(c.what);
        object.GetTransform().SetLocalPosition({1, 1, 3});
        object.GetTransform().SetLocalScale(c.scale);
        object.GetTransform().SetLocalEulerZ(c.degrees);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 200, 100}, c.pivot, c.pixelsPerUnit));
        const Bounds bounds = renderer.GetBounds();
        EXPECT_NEAR(bounds.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(bounds.center.y, c.center.y, 1e-4f);
        // A sprite is flat, so the centre's z is simply the object's own, 3 in every case.
        EXPECT_NEAR(bounds.center.z, c.center.z, 1e-4f);
        EXPECT_NEAR(bounds.extents.x, c.extents.x, 1e-4f);
        EXPECT_NEAR(bounds.extents.y, c.extents.y, 1e-4f);
    }
}

}  // namespace
}  // namespace platform
