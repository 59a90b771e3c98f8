/*
 * Operates the debug panel by pointer and by hub events, and checks the level stored in
 * DataManager, the number shown and the events raised. A jump from the slider or a step button
 * writes the new level, then raises OnLevelFinished and LoadLevel. No level manager runs here, so
 * a test raises OnLevelLoaded itself when the panel should read the level again. Tests that need
 * another starting level must call At before Build, because the set-up reads the stored data.
 */
#include "ui/DebugController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Slider.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Vec2;

// Six levels give slider values 1 to 6, which lie 120 units apart on the 600-unit track.
constexpr int LevelsInSequence = 6;

class CountedBanner : public platform::BannerSource {
public:
    void HideBanner() override { ++hidden; }
    int hidden = 0;
};

// The panel as the game screen lays it out, in miniature: a slider track
// 600 units wide from x = 100 (its handle 0 wide, so a press sets the value
// from x alone), the level number, and three buttons in a row below.
class DebugControllerTest : public testing::GameUiWorld {
protected:
    DebugControllerTest() {
        data.eventManager = &hub;
        data.settings = &store;
        data.numOfLevels = [] { return LevelsInSequence; };
        // The handlers just count, so a load request changes nothing until a test answers it with
        // StageLoaded.
        hub.Init();
        hub.erasingEvents.OnLevelFinished.Attach(this, "finished", [this] { ++finished; });
        hub.erasingEvents.LoadLevel.Attach(this, "load", [this] { ++loads; });
        hub.ChangeEraserIcon.Attach(this, "icon", [this] { ++iconChanges; });
    }

    // Kept out of the constructor so that a test can store a lap and level before the panel is set
    // up.
    void Build() {
        auto holder = platform::SceneObject::Create("DebugPanel");
        platform::Image& track = AddImage(*holder, "Slider", {100, 1000}, {600, 80});
        slider = &track.GetObject().AddComponent<platform::Slider>();
        slider->SetWholeNumbers(true);
        auto& handle = track.GetObject().CreateChild("Handle").AddComponent<platform::RectTransform>();
        handle.SetSizeDelta({0, 80});
        slider->handleRect = &handle;
        sliderController = &track.GetObject().AddComponent<SliderController>();
        sliderController->slider = slider;
        label = &AddImage(*holder, "Number", {800, 1000}, {100, 80}).GetObject().AddComponent<platform::TextLabel>();
        prev = &AddButton(*holder, "Previous", {100, 800});
        next = &AddButton(*holder, "Next", {300, 800});
        eraser = &AddButton(*holder, "Eraser", {500, 800});

        panel = &holder->AddComponent<DebugController>();
        panel->sliderController = sliderController;
        panel->dataManager = &data;
        panel->eventManager = &hub;
        panel->levelNumInSlider = label;
        panel->nextButton = next;
        panel->prevButton = prev;
        panel->changeEraserIconButton = eraser;
        panel->banner = &banner;
        // The canvas takes ownership of the holder; the kept pointer lets tests ask whether the
        // panel is active.
        object = &canvas.AddChild(std::move(holder));
        Frame();  // the set-up runs before the first frame and hides the panel
    }

    platform::Button& AddButton(platform::SceneObject& parent, std::string name, Vec2 at) {
        platform::Image& image = AddImage(parent, std::move(name), at, {100, 100});
        auto& button = image.GetObject().AddComponent<platform::Button>();
        button.targetGraphic = &image;
        return button;
    }

    void Tap(const platform::Button& button) {
        // Corners 0 and 2 are diagonal opposites, so their average is the centre of the button.
        const auto corners = button.GetObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        Press(centre);
        Release(centre);
    }
    // Where on the track the slider's value is NUMBER.
    static Vec2 TrackAt(int number) {
        // Number 3 gives 100 + 600 * 2 / 5 = 340. The height 1040 is the middle of the 80-unit
        // track that starts at 1000.
        return {100 + 600.0f * static_cast<float>(number - 1) / (LevelsInSequence - 1), 1040};
    }
    // The level manager's answer to a load: the stage is up.
    void StageLoaded() { hub.erasingEvents.OnLevelLoaded.Raise(); }
    // The lap and index are counted from zero, so the level shown is lap * 6 + index + 1. Changing
    // them here does not refresh a panel that is already built.
    void At(int lap, int index) {
        data.SetLap(lap);
        data.SetLevelIndex(index);
    }

    EventManager hub;
    platform::StoredSettings store;
    DataManager data;
    CountedBanner banner;
    platform::SceneObject* object = nullptr;
    platform::Slider* slider = nullptr;
    SliderController* sliderController = nullptr;
    platform::TextLabel* label = nullptr;
    platform::Button* prev = nullptr;
    platform::Button* next = nullptr;
    platform::Button* eraser = nullptr;
    DebugController* panel = nullptr;
    int finished = 0, loads = 0, iconChanges = 0;
};

TEST_F(DebugControllerTest, StartsHiddenAndShowingItHidesTheBannerWhileHidingItBringsNothingBack) {
    Build();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(slider->MinValue(), 1);
    EXPECT_FLOAT_EQ(slider->MaxValue(), LevelsInSequence);
    hub.OnDebugShowRequest.Raise();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(banner.hidden, 1);
    hub.OnDebugHideRequest.Raise();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(banner.hidden, 1);
}

// The slider already stands at 3, so the press changes no value. The restart must therefore come
// from the release and not from a change of value.
TEST_F(DebugControllerTest, ReleasingTheSliderWithoutMovingRestartsTheLevelShown) {
    At(0, 2);
    Build();
    hub.OnDebugShowRequest.Raise();
    EXPECT_EQ(label->Text(), "3");
    Press(TrackAt(3));
    Release(TrackAt(3));
    EXPECT_EQ(data.LevelIndex(), 2);
    EXPECT_EQ(data.Lap(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(loads, 1) << "finished as the next button finishes a stage";
}

// The press and both moves change the slider's value and the label, but nothing is finished or
// stored before the release. Number 5 is then stored as index 4.
TEST_F(DebugControllerTest, DraggingMovesOnlyTheNumberUntilThePointerComesUp) {
    Build();
    hub.OnDebugShowRequest.Raise();
    Press(TrackAt(2));
    Move(TrackAt(4));
    Move(TrackAt(5));
    EXPECT_EQ(label->Text(), "5");
    EXPECT_EQ(finished, 0);
    Release(TrackAt(5));
    EXPECT_EQ(data.LevelIndex(), 4);
    EXPECT_EQ(finished, 1);
}

TEST_F(DebugControllerTest, NextAtTheLastLevelClampsAndRestartsIt) {
    At(0, LevelsInSequence - 1);
    Build();
    hub.OnDebugShowRequest.Raise();
    // Index 5 is shown as 6, and the step raises the number to 7 while the stored index is held at
    // 5. The label keeps the 7 until the loaded event makes the panel read the level again.
    Tap(*next);
    EXPECT_EQ(label->Text(), "7") << "for a moment the number runs past the end";
    EXPECT_EQ(data.LevelIndex(), LevelsInSequence - 1);
    EXPECT_EQ(data.Lap(), 0);
    EXPECT_EQ(finished, 1);
    StageLoaded();
    EXPECT_EQ(label->Text(), "6");
}

TEST_F(DebugControllerTest, PreviousAtLevelOneDoesNothingAndElsewhereStepsBack) {
    Build();
    hub.OnDebugShowRequest.Raise();
    Tap(*prev);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(label->Text(), "1");
    At(0, 3);
    // Without this event the panel would still stand at level 1, where the previous button does
    // nothing. After it the panel shows 4, so one step back stores index 2.
    StageLoaded();
    Tap(*prev);
    EXPECT_EQ(data.LevelIndex(), 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(DebugControllerTest, OnASecondLapTheSliderSitsAtItsMaximumAndAJumpGoesBackToTheFirstLap) {
    // Lap 1 and index 2 make 6 + 2 + 1 = 9, beyond the slider's maximum of 6. The slider is
    // clamped, but the label is not.
    At(1, 2);  // level 9
    Build();
    hub.OnDebugShowRequest.Raise();
    EXPECT_FLOAT_EQ(slider->Value(), LevelsInSequence);
    EXPECT_EQ(label->Text(), "9") << "the number shown is still the level played";
    // Two units inside the right edge, at x = 698, the raw value is about 5.98, which whole
    // numbers round to 6. The slider was already at 6, yet the release still stores that level on
    // lap 0.
    const Vec2 end = TrackAt(LevelsInSequence) - Vec2{2, 0};
    Press(end);
    Release(end);
    EXPECT_EQ(data.Lap(), 0);
    EXPECT_EQ(data.LevelIndex(), LevelsInSequence - 1);
}

// The panel just raises the request; which icon comes next is not decided here.
TEST_F(DebugControllerTest, TheEraserButtonAsksForTheNextIcon) {
    Build();
    hub.OnDebugShowRequest.Raise();
    Tap(*eraser);
    EXPECT_EQ(iconChanges, 1);
}

}  // namespace
}  // namespace rubout
