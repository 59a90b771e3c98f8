// What the level flow leaves in settings.json after a real run.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

using nlohmann::json;

// Sixty levels picked from the shipped six, as the publisher might order them.
json SixtyLevelOrder() {
    std::string order;
    for (int i = 0; i < 60; ++i) order += (i ? " " : "") + std::to_string(i % 6 + 1);
    return {{"gameplay_sequence1", order}};
}

TEST(LevelProgress, APlayerPastTheEndOfFiftyLevelsContinuesAtTheFirstOfTheTenNewOnes) {
    GameRun game;
    game.Write("settings.json", {{"Level", 10}, {"Lap", 2}, {"SavedLength", 50}});
    game.Write("remote.json", SixtyLevelOrder());
    ASSERT_EQ(game.Run("--frames 30 --remote-config remote.json"), 0) << game.Output();
    const json settings = game.Settings();
    EXPECT_EQ(settings.value("Level", -1), 50) << settings;
    EXPECT_EQ(settings.value("Lap", -1), 0) << settings;
    EXPECT_EQ(settings.value("LevelNumUpdateFix", -1), 60) << settings;
    EXPECT_EQ(settings.value("SavedLength", -1), 60) << settings;
}

TEST(LevelProgress, AFreshInstallationRecordsTheSequenceLengthAndNoCorrection) {
    GameRun game;
    ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output();
    const json settings = game.Settings();
    EXPECT_EQ(settings.value("SavedLength", -1), 6) << settings;
    EXPECT_EQ(settings.value("LevelNumUpdateFix", -1), 0) << settings;
    EXPECT_EQ(settings.value("Level", -1), 0) << settings;
}

TEST(LevelProgress, EveryShippedStageLoadsWithoutAContentError) {
    for (int level = 0; level < 6; ++level) {
        GameRun game;
        game.Write("settings.json", {{"Level", level}, {"SavedLength", 6}});
        ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output();
        const std::string log = game.Output();
        const std::string shown = "stage stages/Stage0" + std::to_string(level + 1) + " is on screen";
        EXPECT_NE(log.find(shown), std::string::npos) << "level " << level << ":\n" << log;
        EXPECT_EQ(log.find("[error] LevelManager"), std::string::npos) << "level " << level << ":\n" << log;
    }
}

}  // namespace
}  // namespace rubout::e2e
