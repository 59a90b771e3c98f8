/*
 * Tests a button with simulated pointer input on a canvas holding two images side by side, the
 * left one being the button. The fixture connects the click counter and the tinted graphic, then
 * runs a frame before each test body. Parameterized suites vary where press and release land and
 * what blocks the button; a last test follows the tint through a drag.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiScene.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {
namespace {

using testing::UiScene;

class ButtonTest : public UiScene {
protected:
    // Member initialisers have run by now, so the image and its button already exist.
    ButtonTest() {
        button.targetGraphic = &image;
        button.OnClick.Attach(this, "count", [this] { ++clicks; });
        Frame();
    }
    void Tap(Vec2 down, Vec2 up) {
        Press(down);
        Release(up);
    }

    // Spans x from 0 to 500, with Other from 500 to 1000: a point at x = 100 hits the button and
    // one at x = 700 hits Other. It is declared before button, which is added to its object.
    Image& image = AddImage(canvas, "Button", {0, 0}, {500, 500});
    Button& button = image.GetObject().AddComponent<Button>();
    Image& other = AddImage(canvas, "Other", {500, 0}, {500, 500});
    int clicks = 0;
};

struct TapCase {
    const char* name;
    Vec2 down, up;
    int clicks;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonTapTest : public ButtonTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ButtonTapTest, ClicksOnlyWhenPressedAndReleasedOnTheButton) {
    Tap(GetParam().down, GetParam().up);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The names become part of the test names, so they must be unique and hold no spaces. A release at
// y = 1500 is below both images.
INSTANTIATE_TEST_SUITE_P(Taps, ButtonTapTest,
                         ::testing::Values(TapCase{"DownAndUpOnTheButton", {100, 100}, {400, 400}, 1},
                                           TapCase{"UpOnAnotherElement", {100, 100}, {700, 100}, 0},
                                           TapCase{"UpOverNothing", {100, 100}, {100, 1500}, 0},
                                           TapCase{"DownElsewhereUpOnTheButton", {700, 100}, {100, 100}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    const char* name;
    std::function<void(Button&)> apply;
    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonBlockedTest : public ButtonTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ButtonBlockedTest, DoesNotClickAndLooksDisabled) {
    GetParam().apply(button);
    Frame();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(image.Tint(), button.Colors().disabled);
    // Both points are on the button, so only the block can keep the count at 0.
    Tap({100, 100}, {100, 100});
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ButtonBlockedTest,
    ::testing::Values(BlockCase{"NotInteractable", [](Button& b) { b.SetInteractable(false); }},
                      BlockCase{"UnderANonInteractableGroup",
                                [](Button& b) {
                                    // The group sits on the parent, not on the button, so this
                                    // case covers a block inherited from above.
                                    SceneObject& parent = *b.GetObject().Parent();
                                    parent.AddComponent<CanvasGroup>().SetInteractable(false);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ShowsThePressedTintOnlyWhileHeldOverTheButton) {
    Press({100, 100});
    EXPECT_EQ(image.Tint(), button.Colors().pressed);
    Move({700, 100});
    // Leaving the button while held restores the normal tint but does not end the press: moving
    // back shows the pressed tint again without a second Press.
    EXPECT_EQ(image.Tint(), button.Colors().normal);
    Move({100, 100});
    EXPECT_EQ(image.Tint(), button.Colors().pressed);
    Release({100, 100});
    EXPECT_EQ(image.Tint(), button.Colors().normal);
    EXPECT_EQ(image.GetColor(), Color::White()) << "the tint never touches the image's own colour";
}

}  // namespace
}  // namespace platform
