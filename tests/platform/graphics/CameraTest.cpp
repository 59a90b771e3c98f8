// Cameras: the pixel rectangle on their target, world <-> screen points,
// the automatic aspect and the main camera.
#include "GraphicsWorld.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderTarget.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Compares per component with an absolute tolerance, since the conversions go through float
// division and rarely land on exact values.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(CameraTest, PointsConvertBothWaysThroughThePixelRectangleOfTheTarget) {
    testing::GraphicsWorld world({540, 960});
    SceneObject& object = world.ActiveScene().CreateRoot("Camera");
    object.GetTransform().SetLocalPosition({1, 2, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetTargetTexture(RenderTarget::Create({200, 100, TextureFormat::R8, TextureFilter::Point}));
    // The viewport is in fractions of the target, not of the frame: half of 200 pixels starts at x
    // = 100 and is 100 wide.
    camera.SetViewport({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera.GetPixelRect(), (PixelRect{100, 0, 100, 100}));
    // Square pixel rectangle, size 5: it sees x in [-4, 6], y in [-3, 7].
    const struct {
        Vec3 world, screen;
    } cases[] = {
        {{1, 2, 0}, {150, 50, 10}},
        {{-4, -3, 0}, {100, 0, 10}},
        {{6, 7, -10}, {200, 100, 0}},
    };
    // Ten units across 100 pixels give 10 pixels per unit, so world x = 1 lands at 100 + (1 + 4) *
    // 10 = 150. Screen z is the distance in front of the camera at z = -10, hence 10 for world z =
    // 0 and 0 for a point in the camera's own plane. The way back needs that distance to restore
    // the world z.
    for (const auto& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST(CameraTest, AspectFollowsTheFrameUntilSetAndReturnsWhenReset) {
    testing::GraphicsWorld world({540, 960});
    Camera& camera = world.ActiveScene().CreateRoot("Camera").AddComponent<Camera>();
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
    camera.SetAspect(1);
    // The view is twice the size of 5 high, so an aspect of 1 makes it 10 wide as well.
    EXPECT_FLOAT_EQ(camera.WorldView().width, 10);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
}

TEST(CameraTest, AFitSizeStaysWholeOnScreensOfEveryShape) {
    // The design band, 10.8 x 19.2 units: tall screens add height, wide ones width.
    const struct {
        PixelSize screen;
        float width, height;
    } cases[] = {
        {{540, 960}, 10.8f, 19.2f},
        {{720, 1280}, 10.8f, 19.2f},
        {{1080, 2400}, 10.8f, 24.0f},
        {{1536, 2048}, 14.4f, 19.2f},
        {{1920, 1080}, 34.1333f, 19.2f},
    };
    // The design aspect is 10.8 / 19.2 = 0.5625. A narrower screen keeps the width: 1080 / 2400 =
    // 0.45 gives a height of 10.8 / 0.45 = 24. A wider one keeps the height: 1536 / 2048 = 0.75
    // gives a width of 19.2 * 0.75 = 14.4.
    for (const auto& c : cases) {
        testing::GraphicsWorld world(c.screen);
        Camera& camera = world.ActiveScene().CreateRoot("Camera").AddComponent<Camera>();
        camera.SetFitSize(Vec2{10.8f, 19.2f});
        const Rect view = camera.WorldView();
        EXPECT_NEAR(view.width, c.width, 1e-3f) << c.screen.width << "x" << c.screen.height;
        EXPECT_NEAR(view.height, c.height, 1e-3f) << c.screen.width << "x" << c.screen.height;
        EXPECT_NEAR(view.x + view.width / 2, 0, 1e-4f) << "centred on the camera";
    }
}

TEST(CameraTest, TheMainCameraIsTheFirstActiveEnabledOneFlaggedMain) {
    testing::GraphicsWorld world({64, 64});
    Scene& scene = world.ActiveScene();
    scene.CreateRoot("Plain").AddComponent<Camera>();
    SceneObject& hidden = scene.CreateRoot("Hidden");
    hidden.AddComponent<Camera>().SetMain(true);
    hidden.SetActive(false);
    Camera& main = scene.CreateRoot("Main").AddComponent<Camera>();
    // Neither camera so far qualifies: one is active but not flagged, the other flagged but on an
    // inactive object. The third has no flag yet either.
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetMain(true);
    EXPECT_EQ(Camera::Main(), &main);
}

}  // namespace
}  // namespace platform
