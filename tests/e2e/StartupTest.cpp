#include <gtest/gtest.h>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

TEST(Startup, AHeadlessRunTakesAScreenshotThatShowsTheScene) {
    GameRun game;
    ASSERT_EQ(game.Run("--frames 60 --screenshot 59:shot.png"), 0) << game.Output();
    const auto shot = game.Screenshot("shot.png");
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    EXPECT_GT(DistinctColours(shot), 8u) << "the frame is blank";
}

TEST(Startup, BadArgumentsExitWithStatusTwo) {
    GameRun game;
    EXPECT_EQ(game.Run("--frames nope"), 2);
    EXPECT_EQ(game.Run("--no-such-option"), 2);
}

}  // namespace
}  // namespace rubout::e2e
