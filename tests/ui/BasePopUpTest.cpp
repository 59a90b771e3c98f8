/*
 * Plays a pop-up's fade on a CanvasGroup and measures, in frames, when the group becomes
 * interactable and when the callback runs. Each case sets the starting alpha, starts the fade
 * through a small subclass, and steps frames until the callback has recorded its frame number. One
 * parameterised test serves both directions, with the expected timings held in the case table.
 */
#include "ui/BasePopUp.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

class FadingPopUp : public BasePopUp {
public:
    void Wire(platform::CanvasGroup& group) { _canvasGroup = &group; }
    void Fade(bool show) {
        // The frame number is stored when the callback runs. While it is empty the fade has not
        // reported back, which the test's loop uses as its condition to go on.
        StartRoutine(PopUpAnimCoroutine(show, [this] { calledBack = platform::Runtime::Get().GetClock().FrameCount(); }));
    }
    std::optional<std::uint64_t> calledBack;
};

struct FadeCase {
    const char* name;
    bool show;
    float startAlpha;
    // Frames after the call until the group is interactable; a hide turns
    // it off in the calling frame and never back on.
    std::optional<int> interactableAfter;
    int callbackAfter;
    // Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
};

class PopUpFadeTest : public testing::GameUiWorld, public ::testing::WithParamInterface<FadeCase> {
protected:
    PopUpFadeTest() {
        platform::SceneObject& object = canvas.CreateChild("PopUp");
        group = &object.AddComponent<platform::CanvasGroup>();
        popUp = &object.AddComponent<FadingPopUp>();
        popUp->Wire(*group);
        Frame();
    }

    platform::CanvasGroup* group = nullptr;
    FadingPopUp* popUp = nullptr;
};

TEST_P(PopUpFadeTest, BlocksOrFreesThePointerAtOnceAndCallsBackOneFrameAfterTheFade) {
    const FadeCase& c = GetParam();
    group->SetAlpha(c.startAlpha);
    // Both flags start opposite to what the fade should leave, so a fade that never touched them
    // would fail the checks.
    group->SetInteractable(!c.show);
    group->SetBlocksRaycasts(!c.show);
    const std::uint64_t called = FrameCount();
    popUp->Fade(c.show);
    EXPECT_EQ(group->BlocksRaycasts(), c.show);

    std::optional<int> interactableAfter;
    // Frame 0 looks at the state the call left behind, before any frame has run. The limit of 40
    // ends the loop if the callback never comes, and the ASSERT below then reports it.
    for (int frame = 0; frame <= 40 && !popUp->calledBack; ++frame) {
        if (group->Interactable() && !interactableAfter) interactableAfter = frame;
        if (frame < 40) Frame();
    }
    EXPECT_EQ(interactableAfter, c.interactableAfter);
    ASSERT_TRUE(popUp->calledBack);
    EXPECT_EQ(*popUp->calledBack - called, static_cast<std::uint64_t>(c.callbackAfter));
    EXPECT_EQ(group->Alpha(), c.show ? 1.0f : 0.0f);
}

// The callback comes one frame after the last step: 20 + 1 = 21 for a full show and 10 + 1 = 11
// for a full hide. A fade that starts at its goal has no steps to make, which leaves 0 + 1 = 1.
INSTANTIATE_TEST_SUITE_P(Fades, PopUpFadeTest,
                         ::testing::Values(FadeCase{"ShowFromZeroTakesTwentySteps", true, 0, 20, 21},
                                           FadeCase{"ShowFromOneIsInteractableAtOnce", true, 1, 0, 1},
                                           FadeCase{"HideFromOneTakesTenSteps", false, 1, std::nullopt, 11},
                                           FadeCase{"HideFromZeroOnlyWaitsOneFrame", false, 0, std::nullopt, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rubout
