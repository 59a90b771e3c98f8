// Shared graphics assets give their device resources back with their last
// owner, and temporary targets are reused and then freed when left idle, so
// memory after many stages equals memory after a few.
#include "GraphicsWorld.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AssetLifetimeTest, DeviceResourcesGoWithTheLastOwnerOfTheirAsset) {
    testing::GraphicsWorld world({64, 64});
    Shader::Find("sprite");  // shaders are kept for the run
    const ResourceCounts baseline = world.Device().GetLiveCounts();
    {
        SceneObject& stage = world.ActiveScene().CreateRoot("Stage");
        auto& renderer = stage.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Whole(world.Solid(4, 4, Color::White())));
        renderer.GetMaterial().SetTexture("_MaskTex", RenderTarget::Create({8, 8, TextureFormat::R8, TextureFilter::Point}));
        EXPECT_EQ(world.Device().GetLiveCounts().textures, baseline.textures + 1);
        EXPECT_EQ(world.Device().GetLiveCounts().renderTargets, baseline.renderTargets + 1);
        world.GetRuntime().Scenes().DestroyImmediate(stage);
    }
    EXPECT_EQ(world.Device().GetLiveCounts(), baseline);
}

TEST(AssetLifetimeTest, TemporaryTargetsAreReusedByDescriptionAndFreedWhenIdle) {
    testing::GraphicsWorld world({64, 64});
    RenderTargetPool& pool = world.GetGraphics().Temporaries();
    const TextureDesc desc{16, 16, TextureFormat::RGBA8, TextureFilter::Linear};
    auto first = pool.Get(desc);
    RenderTarget* firstAddress = first.get();
    pool.Release(std::move(first));
    auto again = pool.Get(desc);
    EXPECT_EQ(again.get(), firstAddress);
    auto other = pool.Get({16, 16, TextureFormat::R8, TextureFilter::Linear});
    EXPECT_NE(other.get(), firstAddress) << "another format is another target";
    pool.Release(std::move(again));
    pool.Release(std::move(other));
    EXPECT_EQ(world.Device().GetLiveCounts().renderTargets, 2u);

    for (std::uint64_t frame = 0; frame < RenderTargetPool::kIdleFramesBeforeFree; ++frame) world.Render();
    EXPECT_EQ(world.Device().GetLiveCounts().renderTargets, 0u);
}

}  // namespace
}  // namespace platform
