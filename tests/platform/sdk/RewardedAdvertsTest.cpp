/*
 * Runs a rewarded-video provider on simulated time, with each video closed by hand. Make builds
 * and starts the adverts, ReadyAt moves the clock and asks for availability, and WatchAt shows a
 * video and later runs the close callback the presenter stored. Outcomes collect in results and
 * requested durations in shownFor. Make has to come first, because the other helpers dereference
 * the optional it fills.
 */
#include "platform/sdk/RewardedAdverts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Drives the adverts with a hand-set clock and a presenter that only
// remembers what it was asked to put on screen.
class RewardedAdvertsTest : public ::testing::Test {
protected:
    RewardedAdverts& Make(RewardedSettings settings) {
        // emplace destroys any earlier instance, so one test can call Make twice. The clock, the
        // stored closer and the recorded results carry over from the first run.
        adverts.emplace(settings, [this] { return now; },
                        [this](const std::string&, float duration, RewardedAdverts::Callback closed) {
                            shownFor.push_back(duration);
                            close = std::move(closed);
                        });
        adverts->Begin();
        return *adverts;
    }
    bool ReadyAt(double time) {
        now = time;
        return adverts->IsAvailable("ad_rewarded_hint");
    }
    // Shows the ready video and closes it at CLOSE_AT, watched to the end or not.
    void WatchAt(double time, double closeAt, bool toTheEnd) {
        now = time;
        adverts->Show("ad_rewarded_hint", [this](bool rewarded) { results.push_back(rewarded); });
        ASSERT_TRUE(close) << "nothing was put on screen at " << time;
        now = closeAt;
        // exchange empties close before the callback runs, so a used closer cannot satisfy the
        // ASSERT_TRUE of the next WatchAt.
        std::exchange(close, nullptr)(toTheEnd);
    }

    double now = 0;
    std::optional<RewardedAdverts> adverts;
    std::vector<float> shownFor;
    RewardedAdverts::Callback close;
    std::vector<bool> results;
};

TEST_F(RewardedAdvertsTest, AVideoIsReadyOnceTheReadinessDelayHasPassedAndStaysReadyUntilShown) {
    Make({.readySeconds = 3});
    EXPECT_FALSE(ReadyAt(0));
    EXPECT_FALSE(ReadyAt(2.99));
    EXPECT_TRUE(ReadyAt(3));
    EXPECT_TRUE(ReadyAt(500));
}

TEST_F(RewardedAdvertsTest, TheCallbackGetsTheAdvertsOutcomeOnceAndTheNextLoadStartsWhenItCloses) {
    Make({.readySeconds = 2, .durationSeconds = 15});
    WatchAt(2, 17, true);
    // Closing at 17 starts a 2 s load that is ready at 19. Closing this one at 22 makes the next
    // ready at 24, hence the checks at 23.9 and 24.
    WatchAt(19, 22, false);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(shownFor, (std::vector<float>{15, 15}));
    EXPECT_FALSE(ReadyAt(23.9));
    EXPECT_TRUE(ReadyAt(24));
}

TEST_F(RewardedAdvertsTest, NothingIsShownAndNoCallbackComesWithoutAReadyVideoOrWhileOneIsOnScreen) {
    Make({.readySeconds = 3});
    now = 1;
    // One second in, the 3 s load is unfinished, so this request is dropped, not queued: results
    // holds a single entry at the end.
    adverts->Show("ad_rewarded_hint", [this](bool rewarded) { results.push_back(rewarded); });
    EXPECT_FALSE(close);
    now = 3;
    adverts->Show("ad_rewarded_hint", [this](bool rewarded) { results.push_back(rewarded); });
    adverts->Show("ad_rewarded_hint", [this](bool rewarded) { results.push_back(rewarded); });
    EXPECT_EQ(shownFor.size(), 1u);
    EXPECT_FALSE(ReadyAt(4)) << "a video on screen is not available again";
    std::exchange(close, nullptr)(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RewardedAdvertsTest, FillDecidesWhichLoadsComeBackWithAVideo) {
    Make({.readySeconds = 1, .fill = RewardedFill::Never, .retrySeconds = 2});
    // With readySeconds 1 and retrySeconds 2, the first load ends empty at 1, the retry starts at
    // 3 and ends at 4.
    for (double t : {0.0, 1.0, 4.0, 100.0}) EXPECT_FALSE(ReadyAt(t)) << t;

    // Every other: the first load is filled, the one after the show is not,
    // and its retry (2 s later, taking 1 s) is.
    now = 0;
    // The loop left the clock at 100; winding it back before Make lets the first load run from 0
    // to 1.
    Make({.readySeconds = 1, .fill = RewardedFill::EveryOther, .retrySeconds = 2, .durationSeconds = 5});
    EXPECT_TRUE(ReadyAt(1));
    WatchAt(1, 6, true);
    EXPECT_FALSE(ReadyAt(7)) << "the load after the show comes back empty";
    EXPECT_FALSE(ReadyAt(9.9));
    EXPECT_TRUE(ReadyAt(10));
}

TEST_F(RewardedAdvertsTest, AnAdvertThatClosesAfterTheAdvertsAreGoneStillReportsToItsRequester) {
    Make({.readySeconds = 0});
    ASSERT_TRUE(ReadyAt(0));
    adverts->Show("ad_rewarded_hint", [this](bool rewarded) { results.push_back(rewarded); });
    // The fixture still holds the closer after the adverts are destroyed, so running it must not
    // depend on the destroyed object.
    adverts.reset();
    std::exchange(close, nullptr)(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
}  // namespace platform
