/*
 * Drives a slider from code and from the pointer, and checks its value, its change notifications
 * and the rects that follow it. The fixture's range is 0 to 10 on a track from x = 40 to x = 1040,
 * so 100 pixels are worth one unit. A listener counts the notifications in changes, which shows
 * apart from the value whether a call was reported.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <ostream>

#include "UiScene.h"

namespace platform {
namespace {

using testing::UiScene;

class SliderTest : public UiScene {
protected:
    SliderTest() {
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.SetMaxValue(10);
        // Attached after the range is set, so changes counts what the test does and nothing of the
        // setup.
        slider.OnValueChanged.Attach(this, "count", [this] { ++changes; });
        Frame();
    }

    // A 1000-unit track from x = 40, with a fill and a handle inside it.
    SceneObject& track = AddRect(canvas, "Slider", {40, 100}, {1000, 50});
    Slider& slider = track.AddComponent<Slider>();
    RectTransform& fill = *AddRect(track, "Fill", {0, 0}, {0, 0}).GetComponent<RectTransform>();
    RectTransform& handle = *AddRect(track, "Handle", {0, 0}, {40, 40}).GetComponent<RectTransform>();
    Image& background = track.AddComponent<Image>();
    int changes = 0;
};

struct ClampCase {
    const char* name;
    bool wholeNumbers;
    float set, expected;
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

// Each case starts from a new fixture, so the value is 0 before it is set.
class SliderClampTest : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, KeepsTheValueInsideTheRange) {
    slider.SetWholeNumbers(GetParam().wholeNumbers);
    slider.SetValue(GetParam().set);
    EXPECT_FLOAT_EQ(slider.Value(), GetParam().expected);
}

// The same 3.6 appears with and without whole numbers: it is kept in one case and becomes 4 in the
// other. The limits come from the fixture's range.
INSTANTIATE_TEST_SUITE_P(Values, SliderClampTest,
                         ::testing::Values(ClampCase{"AboveTheMaximum", false, 12, 10},
                                           ClampCase{"BelowTheMinimum", false, -3, 0},
                                           ClampCase{"Inside", false, 3.6f, 3.6f},
                                           ClampCase{"RoundedToAWholeNumber", true, 3.6f, 4},
                                           ClampCase{"RoundedThenClamped", true, 10.4f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, NotifiesOnlyWhenTheValueReallyChanges) {
    slider.SetValue(5);
    slider.SetValue(5);
    EXPECT_EQ(changes, 1);
    // 20 is clamped to 10 and reported, since the value was 5. The 30 below also ends at 10, so
    // nothing changes and nothing is reported.
    slider.SetValue(20);
    slider.SetValue(30);  // clamps to the same maximum
    EXPECT_EQ(changes, 2);
    // The value 10 no longer fits and drops to 8, which counts as a change though SetValue was not
    // called.
    slider.SetMaxValue(8);  // pulls the value down with it
    EXPECT_FLOAT_EQ(slider.Value(), 8);
    EXPECT_EQ(changes, 3);
    slider.SetMinValue(1);  // the value stays where it is
    slider.SetValueWithoutNotify(4);
    EXPECT_EQ(changes, 3);
}

TEST_F(SliderTest, TheFillAndTheHandleFollowTheValue) {
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    // The fill grows from a fixed left edge, so just its right anchor moves. The handle gets both
    // anchors at the same x and so keeps its own width.
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.25f);
    // The track's left edge plus a quarter of its width: 40 + 0.25 * 1000 = 290.
    EXPECT_NEAR(fill.GetWorldCorners()[2].x, 290, 1e-3f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    Press({290, 120});
    // (290 - 40) / 1000 = 0.25 of the range, which is 2.5.
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
    Move({790, 400});  // off the track vertically: the drag goes on
    EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
    Move({2000, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    Release({2000, 120});
    // Still dragging, this move to the track's left end would bring the value to 0.
    Move({40, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 10) << "moving after the release drags nothing";
    // One each for 2.5, 7.5 and 10; the release and the move after it add none.
    EXPECT_EQ(changes, 3);
}

TEST_F(SliderTest, IgnoresThePointerWhileNotInteractable) {
    slider.SetInteractable(false);
    Press({290, 120});
    Move({790, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace platform
