/*
 * Plays touches frame by frame on the eraser icon and checks where it stands, when it is drawn,
 * how it swings and which sprite it wears. A test calls AddPointer first, which wires the icon to
 * the fixture's hub and input area and runs one frame; Press, Move and Release then feed the
 * finger in screen pixels. The input area decides at the press whether a touch counts, and later
 * moves do not change that.
 */
#include "erasing/ErasingPointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/ui/Button.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Vec2;
using platform::Vec3;

// The erasing screen in small: a camera showing 100 pixels per world unit
// centred on the origin, the input area over the whole screen and a button
// on top of it in the bottom-left corner, and the eraser icon with three
// icons. The event system updates before the pointer, so the input area
// knows of a press in the frame the pointer first sees it.
class ErasingPointerTest : public testing::GameUiWorld {
protected:
    ErasingPointerTest() {
        auto& camera = ActiveScene().CreateRoot("Camera").AddComponent<platform::Camera>();
        camera.SetMain(true);
        // The orthographic size is half the visible height, so 19.2 units span the 1920-pixel
        // canvas, which gives the 100 pixels per unit that Over relies on.
        camera.SetOrthographicSize(9.6f);
        camera.GetTransform().SetPosition({0, 0, -10});
    }

    // The references are set before the object joins the scene, so the component has them by its
    // first frame. From AddRoot on the scene owns the object, and renderer and pointer merely
    // refer into it.
    void AddPointer(float startDegrees = -20) {
        auto object = platform::SceneObject::Create("Eraser");
        object->GetTransform().SetLocalEulerZ(startDegrees);
        renderer = &object->AddComponent<platform::SpriteRenderer>();
        renderer->SetSprite(icons[0]);
        pointer = &object->AddComponent<ErasingPointer>();
        pointer->eventManager = &hub;
        pointer->eraserIcons = icons;
        pointer->interactableArea = &area;
        ActiveScene().AddRoot(std::move(object));
        Frame();
    }

    // The screen point over world point (X, Y).
    static Vec2 Over(float x, float y) { return {540 + x * 100, 960 + y * 100}; }
    Vec3 IconPosition() const { return renderer->GetTransform().Position(); }
    float IconAngle() const { return renderer->GetTransform().LocalEulerZ(); }

    InteractableArea& area = AddImage(canvas, "InputArea", {0, 0}, {1080, 1920})
                                 .GetObject()
                                 .AddComponent<InteractableArea>();
    platform::Button& button =
        AddImage(canvas, "HintButton", {0, 0}, {300, 300}).GetObject().AddComponent<platform::Button>();
    std::vector<std::shared_ptr<platform::Sprite>> icons = {SolidSprite(platform::Color::White(), "pink"),
                                                            SolidSprite(platform::Color::Black(), "blue"),
                                                            SolidSprite(platform::Color::Clear(), "cream")};
    EventManager hub;
    platform::SpriteRenderer* renderer = nullptr;
    ErasingPointer* pointer = nullptr;
};

TEST_F(ErasingPointerTest, TheIconIsHiddenUntilTouched) {
    AddPointer();
    EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(ErasingPointerTest, ATouchPlacesTheIconOneUnitAboveTheFingerThenFollowsItSmoothedAndShown) {
    AddPointer();
    Press(Over(2, 3));
    EXPECT_TRUE(area.inInteractableArea);
    EXPECT_FLOAT_EQ(IconPosition().x, 2);
    EXPECT_FLOAT_EQ(IconPosition().y, 4);
    EXPECT_FALSE(renderer->IsEnabled()) << "the first frame of a touch only places the icon";

    Move(Over(4, 3));
    // The icon closes 30 percent of the gap in this frame: 2 + 0.3 * (4 - 2) = 2.6.
    EXPECT_FLOAT_EQ(IconPosition().x, 2.6f);
    EXPECT_FLOAT_EQ(IconPosition().y, 4);
    EXPECT_TRUE(renderer->IsEnabled());

    Release(Over(4, 3));
    EXPECT_FALSE(renderer->IsEnabled());
    Press(Over(-3, -5));
    EXPECT_FLOAT_EQ(IconPosition().x, -3) << "a new touch jumps, it does not glide from the last one";
    EXPECT_FLOAT_EQ(IconPosition().y, -4);
}

TEST_F(ErasingPointerTest, ATapOfOneHeldFramePlacesTheIconButNeverShowsIt) {
    AddPointer();
    Press(Over(1, 1));
    EXPECT_FLOAT_EQ(IconPosition().y, 2);
    EXPECT_FALSE(renderer->IsEnabled());
    // The finger is up again by the second frame, so the icon gets no frame in which to follow it
    // and show; the three extra frames rule out a late appearance.
    Release(Over(1, 1));
    Frames(3);
    EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(ErasingPointerTest, ATouchThatBeginsOnAButtonNeverShowsTheIcon) {
    AddPointer();
    Press({150, 150});
    // The press hit the middle of the 300-pixel button. These moves cross the bare input area, but
    // the touch is already ruled out, so the icon stays at the origin.
    Move(Over(2, 3));
    Move(Over(3, 3));
    EXPECT_FALSE(area.inInteractableArea);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(IconPosition(), (Vec3{0, 0, 0}));
}

struct WobbleCase {
    const char* name;
    float startDegrees;
    std::vector<float> firstAngles;
    float lowest, highest;
    friend void PrintTo(const WobbleCase& c, std::ostream* os) { *os << c.name; }
};

class ErasingPointerWobbleTest : public ErasingPointerTest, public ::testing::WithParamInterface<WobbleCase> {};

TEST_P(ErasingPointerWobbleTest, SwingsOneDegreePerShownFrame) {
    const WobbleCase& c = GetParam();
    AddPointer(c.startDegrees);
    Press(Over(0, 0));
    std::vector<float> angles;
    for (int frame = 0; frame < 60; ++frame) {
        // The press frame places the icon without turning it, so the first angle after -20, the
        // same turn as 340, is 341. Sixty frames cover a full swing: 6 up to 346, 17 down to 329
        // and 17 up again.
        Move(Over(0, 0));
        angles.push_back(IconAngle());
    }
    EXPECT_TRUE(std::equal(c.firstAngles.begin(), c.firstAngles.end(), angles.begin()))
        << ::testing::PrintToString(angles);
    EXPECT_EQ(*std::min_element(angles.begin(), angles.end()), c.lowest);
    EXPECT_EQ(*std::max_element(angles.begin(), angles.end()), c.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ErasingPointerWobbleTest,
    ::testing::Values(
        WobbleCase{"InsideTheBandRunsBetween329And346", -20, {341, 342, 343, 344, 345, 346, 345, 344}, 329, 346},
        WobbleCase{"OutsideTheBandFlipsBetweenTwoNeighbours", 0, {-1, 0, -1, 0, -1}, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErasingPointerTest, ChangeEraserIconCyclesThroughTheIconsFromTheFirst) {
    AddPointer();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // icons[0], pink, is already on the renderer, so the first raise gives blue and the third
        // wraps round to pink.
        hub.ChangeEraserIcon.Raise();
        shown.push_back(renderer->GetSprite()->Name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"blue", "cream", "pink", "blue"}));
}

}  // namespace
}  // namespace rubout
