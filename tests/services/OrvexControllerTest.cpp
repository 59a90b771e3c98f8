/*
 * Tests how a rewarded video request travels from ShowReward to a shown video, a pop-up or
 * silence. ShowReward raises PingStarted, the test answers with PingResolved or PingFailed, and
 * the controller then asks the fake SDK for a video, repeating the question during a wait. The
 * fake and the notification listeners write into one log, so a single comparison covers both what
 * happened and in which order. Time moves by stepping frames on the runtime's clock, so no test
 * sleeps. The flag GameSegment and the stage-ending notifications decide whether a waiting request
 * may still act.
 */
#include "services/OrvexController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "services/OrvexReward.h"

namespace rubout {
namespace {

// The SDK's side, as the controller sees it: a video becomes ready at a
// set time; shows and rate-prompt asks are written into the shared log.
class FakeSdk : public platform::RewardedSource, public platform::RatePromptGate {
public:
    FakeSdk(const platform::Clock& clock, std::vector<std::string>& log) : clock_(clock), log_(log) {}

    std::optional<double> readyAt;
    bool ratePromptAnswer = false;
    std::vector<std::function<void(bool)>> shownCallbacks;
    std::vector<std::string> shownPlacements;
    std::vector<double> shownAt;

    bool IsRewardedAvailable(std::string_view) override {
        // The small tolerance lets a check that falls exactly on readyAt count as ready even if
        // adding up frame times left the clock a rounding error short. An empty readyAt means a
        // video never becomes ready.
        return readyAt && clock_.UnscaledTimePrecise() + 1e-9 >= *readyAt;
    }
    // The callback is stored and not called, so a test decides when the video closes and with what
    // result. The push to the shared log fixes where the show falls among the notifications.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onClosed) override {
        log_.push_back("show");
        shownPlacements.push_back(placement);
        shownCallbacks.push_back(std::move(onClosed));
        shownAt.push_back(clock_.UnscaledTimePrecise());
    }
    bool ShouldShowRatePrompt(int kind) override {
        log_.push_back("rate prompt " + std::to_string(kind));
        return ratePromptAnswer;
    }

private:
    const platform::Clock& clock_;
    std::vector<std::string>& log_;
};

class OrvexControllerTest : public ::testing::Test {
protected:
    OrvexControllerTest() {
        hub.Init();
        controller.m_eventManager = &hub;
        controller.dataManager = &data;
        controller.rewarded = &sdk;
        controller.ratePrompt = &sdk;
        controller.Init();
        // Requests are made during a stage by default; tests about a win clear this flag.
        data.GameSegment = true;
        AdEvents& ads = hub.adEvents;
        // Each listener owns a std::string copy of its name, because the loop variables are gone
        // by the time a notification is raised. Together the entries give the order of dispatch
        // that the tests compare.
        for (auto [notification, name] :
             {std::pair{&ads.PingStarted, "PingStarted"}, std::pair{&ads.NoConnectionPopUp, "NoConnectionPopUp"},
              std::pair{&ads.BadConnectionPopUp, "BadConnectionPopUp"},
              std::pair{&ads.OnRewardVideoStarted, "OnRewardVideoStarted"}, std::pair{&hub.ShowRateUs, "ShowRateUs"}})
            notification->Attach(this, name, [this, name = std::string(name)] { log.push_back(name); });
    }

    // The clock moves first, so the logic of a frame sees that frame's time. The tests count 60 of
    // these frames as one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.GetClock().BeginFrame(0);
            runtime.RunLogicPhases();
            runtime.RunClosingPhases();
        }
    }
    double Now() { return runtime.GetClock().UnscaledTimePrecise(); }
    // A hint request whose connectivity check then succeeds.
    void RequestWithConnection() {
        // ShowReward alone just starts the check; the Raise below plays the successful answer. The
        // callback records into results, so an empty results means the requester was never called
        // back.
        controller.ShowReward(std::string(OrvexReward::HINT), [this](bool rewarded) { results.push_back(rewarded); });
        hub.adEvents.PingResolved.Raise();
    }

    // The order of these members matters: sdk keeps references to the runtime's clock and to log,
    // and members are built from top to bottom.
    platform::Runtime runtime{true};
    std::vector<std::string> log;
    FakeSdk sdk{runtime.GetClock(), log};
    EventManager hub;
    DataManager data;
    OrvexController controller;
    std::vector<bool> results;
};

// No frame is run here, so the show has to happen inside the Raise of PingResolved itself. The log
// also pins that the SDK is asked to show before OnRewardVideoStarted goes out.
TEST_F(OrvexControllerTest, AReadyVideoIsShownWithinTheDispatchOfPingResolvedThenOnRewardVideoStarted) {
    sdk.readyAt = 0;
    RequestWithConnection();
    EXPECT_EQ(log, (std::vector<std::string>{"PingStarted", "show", "OnRewardVideoStarted"}));
    EXPECT_EQ(sdk.shownPlacements, std::vector<std::string>{"ad_rewarded_hint"});
    sdk.shownCallbacks[0](true);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the SDK calls the requester's own callback";
}

// One wait scenario: when a video becomes ready, whether the stage is still in play, and what
// should follow. Times are seconds after PingResolved; an empty shownAt means that no video may be
// shown.
struct WaitCase {
    const char* name;
    std::optional<double> readyAt;  // seconds after PingResolved
    bool gameSegment;
    std::optional<double> shownAt;
    int badConnectionPopUps;
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class OrvexControllerWait : public OrvexControllerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(OrvexControllerWait, ChecksAtZeroTwoAndAHalfAndFiveSecondsThenGivesUp) {
    const WaitCase& c = GetParam();
    // Seven frames shift the start away from zero, so a controller that measured from the start of
    // the run would miss the expected times.
    Frames(7);  // the wait counts from PingResolved, not from the start of the run
    const double start = Now();
    if (c.readyAt) sdk.readyAt = start + *c.readyAt;
    data.GameSegment = c.gameSegment;
    RequestWithConnection();
    // 299 frames stop one short of five seconds, just before the last check. The 600 frames after
    // that go well past it, so a late or repeated pop-up would be counted too.
    Frames(5 * 60 - 1);
    EXPECT_TRUE(std::count(log.begin(), log.end(), "BadConnectionPopUp") == 0) << "nothing before the third check";
    Frames(10 * 60);
    if (c.shownAt) {
        ASSERT_EQ(sdk.shownAt.size(), 1u);
        EXPECT_NEAR(sdk.shownAt[0] - start, *c.shownAt, 1e-6);
    } else {
        EXPECT_TRUE(sdk.shownAt.empty());
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "BadConnectionPopUp"), c.badConnectionPopUps);
    EXPECT_EQ(std::count(log.begin(), log.end(), "OnRewardVideoStarted"), c.shownAt ? 1 : 0);
    EXPECT_TRUE(results.empty()) << "only the SDK calls the requester back";
}

// Readiness is noticed only at a check: a video ready at 2.0 s misses the check at 0 and is shown
// at 2.5 s, and one ready at 4.0 s waits until 5.0 s. At 5.5 s the checks are over, so the
// bad-connection pop-up comes instead. With GameSegment off, neither the video nor the pop-up
// appears.
INSTANTIATE_TEST_SUITE_P(
    Waits, OrvexControllerWait,
    ::testing::Values(WaitCase{"ReadyAtOnce", 0.0, true, 0.0, 0},
                      WaitCase{"ReadyAtTwoSecondsFoundAtTheSecondCheck", 2.0, true, 2.5, 0},
                      WaitCase{"ReadyAtFourSecondsFoundAtTheThirdCheck", 4.0, true, 5.0, 0},
                      WaitCase{"ReadyTooLate", 5.5, true, std::nullopt, 1},
                      WaitCase{"NeverReady", std::nullopt, true, std::nullopt, 1},
                      WaitCase{"NeverReadyAfterAWin", std::nullopt, false, std::nullopt, 0},
                      WaitCase{"ReadyAfterAWin", 0.0, false, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag drops after one second, between the check at 0 and the one at 2.5 s. The video would
// have been found at 5 s, so the bare PingStarted shows that the wait was abandoned.
TEST_F(OrvexControllerTest, AWinDuringTheWaitMeansNoVideoNoPopUpAndNoCallback) {
    sdk.readyAt = 3.0;
    RequestWithConnection();
    Frames(60);
    data.GameSegment = false;
    Frames(10 * 60);
    EXPECT_EQ(log, std::vector<std::string>{"PingStarted"});
}

TEST_F(OrvexControllerTest, ARequestEndsWithItsStageAndNeverReachesTheNextOne) {
    struct Case {
        const char* end;
        platform::Notification& notification;
        std::optional<double> readyAt;
    };
    const Case cases[] = {
        {"OnLevelWon, video later", hub.erasingEvents.OnLevelWon, 4.0},
        {"OnLevelWon, no video", hub.erasingEvents.OnLevelWon, std::nullopt},
        {"OnLevelFinished, video later", hub.erasingEvents.OnLevelFinished, 4.0},
        {"OnLevelFinished, no video", hub.erasingEvents.OnLevelFinished, std::nullopt},
    };
    for (const Case& c : cases) {
        log.clear();
        // Each round starts later on the same clock, so readiness is set relative to now. Four
        // seconds on lies between the second and the last check.
        sdk.readyAt = c.readyAt ? std::optional(Now() + *c.readyAt) : std::nullopt;
        RequestWithConnection();
        Frames(60);
        c.notification.Raise();
        // With the flag back on, GameSegment can no longer explain the silence; the notification
        // itself must have dropped the request.
        data.GameSegment = true;  // the next stage is in play before the wait's last check
        Frames(10 * 60);
        EXPECT_EQ(log, std::vector<std::string>{"PingStarted"}) << c.end;
        EXPECT_TRUE(sdk.shownAt.empty()) << c.end;

        log.clear();
        // Here the stage ends before the connectivity answer arrives. Neither answer may have an
        // effect, although in the rounds with a video it has been ready for some time and a live
        // request would show it at once.
        controller.ShowReward(std::string(OrvexReward::HINT), [](bool) {});
        c.notification.Raise();
        hub.adEvents.PingFailed.Raise();
        hub.adEvents.PingResolved.Raise();
        Frames(10 * 60);
        EXPECT_EQ(log, std::vector<std::string>{"PingStarted"}) << c.end << ": an answer after the stage ended";
    }
}

TEST_F(OrvexControllerTest, TheRequestIsReadAtEachCheckSoANewerOneIsTheOneShown) {
    sdk.readyAt = 2.0;
    RequestWithConnection();
    Frames(60);
    // This callback stores the opposite of its argument, so a true from the SDK lands as false and
    // shows which request was called. The newer request gets no PingResolved of its own; the first
    // one's wait finds the video at 2.5 s and uses the newer placement and callback.
    controller.ShowReward("ad_rewarded_other", [this](bool rewarded) { results.push_back(!rewarded); });
    EXPECT_EQ(std::count(log.begin(), log.end(), "PingStarted"), 2) << "a pending request does not hold back a new one";
    Frames(2 * 60);
    ASSERT_EQ(sdk.shownPlacements, std::vector<std::string>{"ad_rewarded_other"});
    sdk.shownCallbacks[0](true);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A video is ready on purpose: after PingFailed it must not be shown, and the pop-up must appear
// although no stage is in play.
TEST_F(OrvexControllerTest, NoConnectionRaisesTheNoConnectionPopUpEvenOutsideAStage) {
    data.GameSegment = false;
    sdk.readyAt = 0;
    controller.ShowReward(std::string(OrvexReward::HINT), [this](bool rewarded) { results.push_back(rewarded); });
    hub.adEvents.PingFailed.Raise();
    Frames(10 * 60);
    EXPECT_EQ(log, (std::vector<std::string>{"PingStarted", "NoConnectionPopUp"}));
    EXPECT_TRUE(results.empty());
}

// Both calls ask the gate with kind 0, but ShowRateUs follows only the second, after the answer
// has changed to true.
TEST_F(OrvexControllerTest, TheRatePromptIsRaisedOnlyWhenTheSdkGateSaysYes) {
    controller.ShowRateUsPopup();
    sdk.ratePromptAnswer = true;
    controller.ShowRateUsPopup();
    EXPECT_EQ(log, (std::vector<std::string>{"rate prompt 0", "rate prompt 0", "ShowRateUs"}));
}

}  // namespace
}  // namespace rubout
