/*
 * Checks which level events the analytics manager reports, and with how many seconds, when game
 * and ad events are raised on a shared hub. The fixture wires the manager to the hub, the stored
 * settings, a recording SDK and a clock that reads the member now. A test sets now, raises an
 * event and in the end compares the recorded list, order included.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rubout {
namespace {

// The SDK's level tracking as a list of what it was told.
struct RecordedAnalytics : platform::LevelAnalytics {
    std::vector<std::string> events;
    void LevelStarted(int level) override { events.push_back("started " + std::to_string(level)); }
    void LevelCompleted(int level, int result) override {
        events.push_back("completed " + std::to_string(level) + " " + std::to_string(result));
    }
    void LevelFailed(int level, int result) override {
        events.push_back("failed " + std::to_string(level) + " " + std::to_string(result));
    }
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The hub is initialised first, and the manager's own Init() comes last, once its hub, data,
    // SDK and clock are in place.
    AnalyticsManagerTest() {
        hub.Init();
        data.eventManager = &hub;
        data.settings = &store;
        data.numOfLevels = [] { return 30; };
        analytics.m_eventManager = &hub;
        analytics.m_dataManager = &data;
        analytics.analytics = &sdk;
        // The clock reads the member at each call, so assigning now is all a test does to let time
        // pass.
        analytics.clock = [this] { return now; };
        analytics.Init();
    }

    // The level manager counts the level on in its own, earlier, handler of OnLevelWon.
    void Win() {
        store.SetInt("Level", store.GetInt("Level", 0) + 1);
        hub.erasingEvents.OnLevelWon.Raise();
    }
    void StartAt(float seconds) {
        now = seconds;
        hub.erasingEvents.OnLevelStarted.Raise();
    }

    float now = 0;
    platform::StoredSettings store;
    EventManager hub;
    DataManager data;
    RecordedAnalytics sdk;
    AnalyticsManager analytics;
};

using Events = std::vector<std::string>;

TEST_F(AnalyticsManagerTest, ALevelWonAfter42Point9SecondsWithoutAVideoReports42) {
    StartAt(100);
    now = 142.9f;
    Win();
    // The time is 142.9 - 100 = 42.9 s, cut to 42 and not rounded to 43.
    EXPECT_EQ(sdk.events, (Events{"started 1", "completed 1 42"}));
}

TEST_F(AnalyticsManagerTest, AVideoOf30Point5SecondsIsTakenOutOfA70SecondLevel) {
    StartAt(10);
    now = 20;
    hub.adEvents.OnRewardVideoStarted.Raise();
    now = 50.5f;
    hub.adEvents.OnRewardedReturnedTrue.Raise();
    now = 80;
    Win();
    // The failure is reported as the video starts, 20 - 10 = 10 s into the level. The win comes
    // after 70 s, less 30.5 s of video: 39.5, cut to 39.
    EXPECT_EQ(sdk.events, (Events{"started 1", "failed 1 10", "completed 1 39"}));
}

TEST_F(AnalyticsManagerTest, TwoVideosReportOneFailureAndOnlyTheLastVideoIsSubtracted) {
    StartAt(0);
    now = 5;
    hub.adEvents.OnRewardVideoStarted.Raise();
    now = 25;  // refused after 20 s
    hub.adEvents.OnRewardedReturnedFalse.Raise();
    now = 30;
    hub.adEvents.OnRewardVideoStarted.Raise();
    now = 45;  // watched for 15 s
    hub.adEvents.OnRewardedReturnedTrue.Raise();
    now = 60;
    Win();
    // The second video sends no second failure. Of the 60 s only its 15 s come off, giving 45;
    // taking off the refused 20 s as well would give 25.
    EXPECT_EQ(sdk.events, (Events{"started 1", "failed 1 5", "completed 1 45"}));
}

TEST_F(AnalyticsManagerTest, AVideoWhoseOutcomeNeverComesSubtractsNothing) {
    StartAt(0);
    now = 5;
    hub.adEvents.OnRewardVideoStarted.Raise();
    now = 33.5f;
    Win();
    // The video has a start but no end, so the whole 33.5 s count.
    EXPECT_EQ(sdk.events, (Events{"started 1", "failed 1 5", "completed 1 33"}));
}

TEST_F(AnalyticsManagerTest, Level7IsReportedAs7ThoughLevelNumReads8WhenTheWinIsHandled) {
    // The setting holds the number of levels won, one less than the level being played. Win()
    // raises it to 7 before the event, so LevelNum() reads 8 while the report must still say 7.
    store.SetInt("Level", 6);
    StartAt(0);
    now = 3;
    Win();
    EXPECT_EQ(data.LevelNum(), 8);
    EXPECT_EQ(sdk.events, (Events{"started 7", "completed 7 3"}));
}

TEST_F(AnalyticsManagerTest, TheNextLevelStartReArmsTheFailureAndForgetsTheVideo) {
    StartAt(0);
    hub.adEvents.OnRewardVideoStarted.Raise();
    now = 10;
    hub.adEvents.OnRewardedReturnedTrue.Raise();
    Win();
    StartAt(20);
    now = 22;
    hub.adEvents.OnRewardVideoStarted.Raise();
    now = 30;
    Win();
    // In level 1 the video fills all 10 s, which leaves 0. Level 2 runs from 20 to 30 and reports
    // 10; had the first video's 10 s been kept, it would report 0.
    EXPECT_EQ(sdk.events, (Events{"started 1", "failed 1 0", "completed 1 0", "started 2", "failed 2 2",
                                  "completed 2 10"}));
}

}  // namespace
}  // namespace rubout
