// The frame's drawing on the real GL back end: draw order, batching of
// sprites that share a texture (on a recording device), cameras by depth
// with their layer masks and targets, and particles drawn into an R8 target
// read back through a readable texture (transparent ones not at all).
#include "GraphicsWorld.h"
#include "platform/ui/RecordingDevice.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// An 8x8 frame seen by cameras of orthographic size 4: one world unit per pixel.
class SceneRenderPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!world_.Ready()) GTEST_SKIP() << "no headless GL context";
    }

    Camera& AddCamera(const char* name, float depth, std::uint32_t mask) {
        Camera& camera = world_.ActiveScene().CreateRoot(name).AddComponent<Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographicSize(4);
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }

    // A 2x2-unit square centred at the origin.
    SpriteRenderer& AddSquare(const char* name, Color color, int order = 0, float z = 0, int layer = 0) {
        SceneObject& object = world_.ActiveScene().CreateRoot(name);
        object.GetTransform().SetLocalPosition({0, 0, z});
        object.SetLayer(layer);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Whole(world_.Solid(2, 2, color), 1));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Frame pixel at (x, y) from the bottom-left.
    std::vector<int> FramePixel(int x, int y) {
        const auto p = world_.Device().ReadPixels({}, {x, y, 1, 1});
        return {p[0], p[1], p[2], p[3]};
    }

    testing::GraphicsWorld world_{{8, 8}, true};
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
const std::vector<int> kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255};

TEST_F(SceneRenderPassTest, SortingOrderWinsThenFartherZGoesFirstThenCreationOrder) {
    const struct {
        const char* what;
        int redOrder, greenOrder;
        float redZ, greenZ;
        std::vector<int> onTop;
    } cases[] = {
        {"higher sorting order on top, though created first", 1, 0, 0, 0, kRedPixel},
        {"nearer z on top, though created first", 0, 0, -1, 0, kRedPixel},
        {"sorting order beats z", 0, 1, -1, 0, kGreenPixel},
        {"ties: the later one on top", 0, 0, 0, 0, kGreenPixel},
    };
    AddCamera("Main", 0, ~0u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& red = AddSquare("Red", kRed, c.redOrder, c.redZ).GetObject();
        SceneObject& green = AddSquare("Green", kGreen, c.greenOrder, c.greenZ).GetObject();
        world_.Render();
        EXPECT_EQ(FramePixel(4, 4), c.onTop);
        EXPECT_EQ(FramePixel(0, 0), (std::vector<int>{0, 0, 0, 255})) << "outside: the clear colour";
        world_.GetRuntime().Scenes().DestroyImmediate(red);
        world_.GetRuntime().Scenes().DestroyImmediate(green);
    }
}

TEST_F(SceneRenderPassTest, AFillAreaRepeatsTheSpriteMirroredSoItsEdgesMeetWithoutASeam) {
    AddCamera("Main", 0, 0xffffffffu);
    // Left column red, right column green: a 2x2-unit sprite at the origin.
    DecodedImage image{2, 2, {}};
    for (int i = 0; i < 4; ++i)
        for (std::uint8_t channel : {i % 2 == 0 ? 255 : 0, i % 2 == 0 ? 0 : 255, 0, 255})
            image.rgba.push_back(channel);
    auto& renderer = world_.ActiveScene().CreateRoot("Backdrop").AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::Whole(Texture::FromImage(image, TextureFilter::Point), 1));
    renderer.SetFillArea(Rect{-4, -4, 8, 8});
    world_.Render();

    const struct {
        int x, y;
        std::vector<int> colour;
    } cases[] = {
        {3, 4, kRedPixel}, {4, 4, kGreenPixel},  // the sprite itself
        {5, 4, kGreenPixel}, {6, 4, kRedPixel},  // flipped to its right
        {2, 4, kRedPixel}, {1, 4, kGreenPixel},  // flipped to its left
        {5, 1, kGreenPixel}, {0, 7, kGreenPixel},  // rows above and below, to the frame's corners
    };
    for (const auto& c : cases) EXPECT_EQ(FramePixel(c.x, c.y), c.colour) << "at " << c.x << ", " << c.y;
    EXPECT_NEAR(renderer.GetBounds().extents.x, 1, 1e-5f) << "the copies are drawn only";
}

// Opaque art at full alpha is drawn without blending and a sprite at alpha
// 0 not at all: what shows must be exactly what blending would have shown.
TEST_F(SceneRenderPassTest, OpaqueArtCoversWhatIsUnderItWhileFadedTranslucentOrInvisibleArtBlends) {
    const struct {
        const char* what;
        bool opaqueArt;
        std::uint8_t artAlpha;
        float tint;
        std::vector<int> shown;
    } cases[] = {
        {"opaque art covers", true, 255, 1, kRedPixel},
        {"faded opaque art blends", true, 255, 0.5f, {128, 127, 0, 255}},
        {"translucent art blends", false, 128, 1, {128, 127, 0, 255}},
        {"invisible art leaves what is under it", true, 255, 0, kGreenPixel},
    };
    AddCamera("Main", 0, ~0u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& under = AddSquare("Under", kGreen, 0).GetObject();
        DecodedImage art{2, 2, {}, c.opaqueArt};
        for (int i = 0; i < 4; ++i)
            for (std::uint8_t channel : {std::uint8_t{255}, std::uint8_t{0}, std::uint8_t{0}, c.artAlpha})
                art.rgba.push_back(channel);
        auto& over = world_.ActiveScene().CreateRoot("Over").AddComponent<SpriteRenderer>();
        over.SetSprite(Sprite::Whole(Texture::FromImage(art, TextureFilter::Point), 1));
        over.SetSortingOrder(1);
        over.SetColor({1, 1, 1, c.tint});
        world_.Render();
        const std::vector<int> pixel = FramePixel(4, 4);
        for (std::size_t channel = 0; channel < 4; ++channel) EXPECT_NEAR(pixel[channel], c.shown[channel], 1);
        world_.GetRuntime().Scenes().DestroyImmediate(under);
        world_.GetRuntime().Scenes().DestroyImmediate(over.GetObject());
    }
}

// Two squares with one texture around a third with another: the later one
// joins the first one's draw only when the third does not overlap it, so
// what shows is what drawing them one by one shows.
TEST(SceneRenderPassBatchingTest, SpritesSharingATextureShareADrawUnlessSomethingBetweenThemOverlapsTheLater) {
    testing::RecordingDevice device({8, 8});
    Graphics graphics(device, RUBOUT_SHADER_DIR);
    Runtime runtime(true);
    Scene& scene = runtime.Scenes().ActiveScene();
    Camera& camera = scene.CreateRoot("Main").AddComponent<Camera>();
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    camera.SetOrthographicSize(4);
    const auto solid = [](Color c) {
        DecodedImage image{2, 2, {}};
        for (int i = 0; i < 4; ++i)
            for (float channel : {c.r, c.g, c.b, c.a}) image.rgba.push_back(static_cast<std::uint8_t>(channel * 255));
        return Texture::FromImage(image, TextureFilter::Point);
    };
    const std::shared_ptr<Texture> shared = solid({1, 0, 0, 0.5f}), other = solid({0, 1, 0, 0.5f});
    const auto square = [&](const char* name, const std::shared_ptr<Texture>& texture, int order, Vec3 at) -> SceneObject& {
        SceneObject& object = scene.CreateRoot(name);
        object.GetTransform().SetLocalPosition(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Whole(texture, 1));
        renderer.SetSortingOrder(order);
        return object;
    };
    const struct {
        const char* what;
        Vec3 between;
        std::vector<TextureId> draws;
    } cases[] = {
        {"apart", {0, 3, 0}, {shared->Id(), other->Id()}},
        {"over the later one", {1, 0, 0}, {shared->Id(), other->Id(), shared->Id()}},
        {"touching the later one", {0, 0, 0}, {shared->Id(), other->Id(), shared->Id()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& first = square("First", shared, 0, {-2, 0, 0});
        SceneObject& between = square("Between", other, 1, c.between);
        SceneObject& later = square("Later", shared, 2, {2, 0, 0});
        device.draws.clear();
        graphics.RenderScenes(runtime.Scenes(), 1.0f / 60);
        std::vector<TextureId> drawn;
        for (const auto& draw : device.draws) drawn.push_back(draw.texture);
        EXPECT_EQ(drawn, c.draws);
        for (SceneObject* object : {&first, &between, &later}) runtime.Scenes().DestroyImmediate(*object);
    }
}

TEST_F(SceneRenderPassTest, CamerasDrawByDepthOnlyTheLayersTheirMasksSelect) {
    // Created first but deeper: draws second, over the first camera's clear.
    Camera& overlay = AddCamera("Overlay", 1, 1u << 3);
    overlay.SetClearMode(Camera::ClearMode::Nothing);
    AddCamera("Main", 0, 1u << 0);
    SpriteRenderer& red = AddSquare("Red", kRed, 5, 0, 0);
    red.GetTransform().SetLocalPosition({-2, 0, 0});
    SpriteRenderer& green = AddSquare("Green", kGreen, 0, 0, 3);
    green.GetTransform().SetLocalPosition({2, 0, 0});
    world_.Render();
    EXPECT_EQ(FramePixel(2, 4), kRedPixel);
    EXPECT_EQ(FramePixel(6, 4), kGreenPixel);
    EXPECT_TRUE(red.IsVisible());

    green.SetEnabled(false);
    red.GetTransform().SetLocalPosition({20, 0, 0});
    world_.Render();
    EXPECT_EQ(FramePixel(6, 4), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_FALSE(red.IsVisible()) << "out of every camera's view";
}

TEST_F(SceneRenderPassTest, ParticlesDrawnIntoAnR8TargetReadBackBottomRowFirst) {
    auto trail = RenderTarget::Create({8, 8, TextureFormat::R8, TextureFilter::Point}, "Trail");
    AddCamera("Erasing", 0, ~0u).SetTargetTexture(trail);
    SceneObject& eraser = world_.ActiveScene().CreateRoot("Eraser");
    eraser.GetTransform().SetLocalPosition({-2.5f, -2.5f, 0});
    auto& particles = eraser.AddComponent<ParticleSystem>();
    particles.SetRateOverTime(60);
    particles.SetStartSize(1);
    world_.Render();

    const auto pixels = Texture::ReadFrom(*trail, {0, 0, 8, 8})->GetPixels();
    ASSERT_EQ(pixels.size(), 64u);
    EXPECT_EQ(pixels[1 * 8 + 1], (Color{1, 0, 0, 1})) << "world (-2.5, -2.5) is pixel (1, 1)";
    int lit = 0;
    for (const Color& c : pixels) lit += c.r > 0;
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(FramePixel(1, 1), (std::vector<int>{0, 0, 0, 0})) << "the frame was not drawn into";
}

// The eraser's trail emits transparent particles while no finger rubs: they
// must not cost a draw, nor widen what the trail's copy has to cover.
TEST_F(SceneRenderPassTest, ParticlesThatAreAllTransparentAreNotDrawnAndTheTargetStaysUntouched) {
    auto trail = RenderTarget::Create({8, 8, TextureFormat::R8, TextureFilter::Point}, "Trail");
    AddCamera("Erasing", 0, ~0u).SetTargetTexture(trail);
    SceneObject& eraser = world_.ActiveScene().CreateRoot("Eraser");
    eraser.GetTransform().SetLocalPosition({-2.5f, -2.5f, 0});
    auto& particles = eraser.AddComponent<ParticleSystem>();
    particles.SetRateOverTime(60);
    particles.SetStartSize(1);
    particles.SetStartColor(Color::Clear());
    world_.Render();
    ASSERT_FALSE(particles.Particles().empty());
    EXPECT_TRUE(trail->WrittenArea().IsEmpty());

    particles.SetStartColor({1, 0, 0, 1});
    world_.Render();
    EXPECT_EQ(trail->WrittenArea(), (PixelRect{1, 1, 1, 1})) << "one visible particle among transparent ones";
}

TEST_F(SceneRenderPassTest, TheErasingMaterialHidesItsSpriteWhereTheMaskIsLitAndGlowsForAHint) {
    AddCamera("Main", 0, ~0u);
    SpriteRenderer& picture = AddSquare("Picture", kRed);
    picture.GetTransform().SetLocalScale({4, 4, 1});  // the whole frame
    // Lit on the left half of the screen, as if rubbed there.
    const DecodedImage rubbed{2, 1, {255, 0, 0, 255, 0, 0, 0, 255}};
    auto erasing = std::make_shared<Material>(Shader::Find("erasing"), "Erasing");
    erasing->SetTexture("_MaskTex", Texture::FromImage(rubbed, TextureFilter::Point));
    picture.SetMaterial(erasing);
    picture.GetMaterial().SetVector("_MinPos", {0, 0, 0, 0});
    picture.GetMaterial().SetVector("_MaxPos", {1, 1, 0, 0});
    world_.Render();
    EXPECT_EQ(FramePixel(1, 4), (std::vector<int>{0, 0, 0, 255})) << "rubbed out: the background shows";
    EXPECT_EQ(FramePixel(6, 4), kRedPixel);

    picture.GetMaterial().SetInt("_IsHint", 1);
    picture.GetMaterial().SetFloat("_AnimatedAlpha", 1);
    world_.Render();
    EXPECT_GT(FramePixel(6, 4)[1], 100) << "the hint glow shows on what is left";
    EXPECT_EQ(FramePixel(1, 4), (std::vector<int>{0, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
