/*
 * Runs rewarded adverts from the wait for readiness to the reported result, with a real SDK and a
 * real UI scene. Each Frame() feeds pointer events and then runs the logic and closing phases, so
 * both time and taps advance only when a test asks. The advert is looked up in the persistent
 * scene, while the game button it must cover lives in the active scene. Results arrive through the
 * callback given in ShowWhenReady() and collect in a list, so a second report would show.
 */
#include "platform/sdk/HouseAdvert.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/sdk/OrvexSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

constexpr const char* Hint = "ad_rewarded_hint";
constexpr int FramesPerSecond = 60;

// The rewarded road through the real SDK, frame by frame on a fixed-step
// clock: ready after 0.5 s, adverts of 2 s. A game button fills the screen
// behind, to see that the advert takes the taps.
class RewardedFlow : public ::testing::Test {
protected:
    RewardedFlow() {
        Canvas::SetScreenSize({1080, 1920});
        OrvexSettings settings;
        settings.rewarded = {.readySeconds = 0.5f, .durationSeconds = 2};
        sdk.Initialize({.dataDir = ::testing::TempDir(), .settings = settings});
        // Start-up is completed here, so the readiness delay is counted in the frames a test runs
        // and not in real waiting time.
        sdk.FinishStartUp();
        SceneObject& gameCanvas = runtime.Scenes().ActiveScene().CreateRoot("GameCanvas");
        gameCanvas.AddComponent<Canvas>();
        auto& rect = gameCanvas.CreateChild("GameButton").AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the button over its whole
        // parent, so a tap anywhere on the screen would hit it.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        rect.GetObject().AddComponent<Image>();
        rect.GetObject().AddComponent<Button>().OnClick.Attach(this, "count", [this] { ++gameClicks; });
        runtime.Scenes().ActiveScene().CreateRoot("EventSystem").AddComponent<EventSystem>();
    }

    void Frame(std::vector<PointerEvent> events = {}) {
        runtime.GetClock().BeginFrame(0);
        // Events must be in place before the logic phases run, or the UI would not see them in
        // this frame.
        runtime.GetPointer().BeginFrame(events);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Press and release go into separate frames, so a tap also moves the clock on by two steps.
    void Tap(Vec2 at) {
        Frame({{PointerEvent::Kind::Down, at}});
        Frame({{PointerEvent::Kind::Up, at}});
    }
    void ShowWhenReady() {
        // The limit of 600 frames turns an advert that never becomes ready into a failed assertion
        // and not an endless loop.
        for (int frame = 0; frame < 10 * FramesPerSecond && !sdk.IsRewardedAvailable(Hint); ++frame) Frame();
        ASSERT_TRUE(sdk.IsRewardedAvailable(Hint));
        sdk.ShowRewarded(Hint, [this](bool rewarded) {
            results.push_back(rewarded);
            calledOn = std::this_thread::get_id();
        });
    }
    // Looked up afresh on each call, since the object goes away when the advert ends; a null
    // result is how the tests see that it has gone.
    HouseAdvert* Advert() {
        SceneObject* object = runtime.Scenes().PersistentScene().Find(HouseAdvert::ObjectName);
        return object ? object->GetComponent<HouseAdvert>() : nullptr;
    }
    Vec2 CentreOf(const Component& element) const {
        const auto corners = element.GetObject().GetComponent<RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the
        // rectangle.
        return (corners[0] + corners[2]) * 0.5f;
    }

    Runtime runtime{true};
    OrvexSdk sdk;
    std::vector<bool> results;
    std::optional<std::thread::id> calledOn;
    int gameClicks = 0;
};

TEST_F(RewardedFlow, AVideoBecomesReadyOnlyAfterTheReadinessDelay) {
    EXPECT_FALSE(sdk.IsRewardedAvailable(Hint));
    // Half a second is 30 frames: after 29 the video is still not ready, and the 30th makes it so.
    Frames(FramesPerSecond / 2 - 1);
    EXPECT_FALSE(sdk.IsRewardedAvailable(Hint));
    Frame();
    EXPECT_TRUE(sdk.IsRewardedAvailable(Hint));
}

TEST_F(RewardedFlow, WatchingToTheEndReportsTrueOnTheMainThreadAndTakesTheAdvertAway) {
    ShowWhenReady();
    // The advert's object is looked for only after a frame has run since ShowRewarded.
    Frame();
    ASSERT_NE(Advert(), nullptr);
    EXPECT_EQ(Advert()->GetObject().GetComponent<Canvas>()->SortingOrder(), HouseAdvert::SortingOrder);
    EXPECT_EQ(Advert()->Countdown().Text(), "2");
    Frames(FramesPerSecond);
    EXPECT_EQ(Advert()->Countdown().Text(), "1");
    EXPECT_TRUE(results.empty());
    Frames(FramesPerSecond);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(Advert(), nullptr);
}

TEST_F(RewardedFlow, ClosingEarlyReportsFalseAndTapsNeverReachTheGameBehind) {
    ShowWhenReady();
    Frame();
    Tap({540, 960});
    // The tap is at the middle of the 1080 x 1920 screen, on top of the game button. The same tap
    // counts once the advert has gone, which shows that the advert was what held it back.
    EXPECT_EQ(gameClicks, 0);
    Tap(CentreOf(Advert()->CloseButton()));
    EXPECT_EQ(results, std::vector<bool>{false});
    // Three seconds outlast the two-second advert, so a timer left running after the close would
    // have added a second result by now.
    Frames(3 * FramesPerSecond);
    EXPECT_EQ(results, std::vector<bool>{false}) << "an advert reports once";
    EXPECT_EQ(Advert(), nullptr);
    Tap({540, 960});
    EXPECT_EQ(gameClicks, 1);
}

}  // namespace
}  // namespace platform
