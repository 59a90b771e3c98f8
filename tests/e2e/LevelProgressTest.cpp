// What the level flow leaves in settings.json after a real run.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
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
    EXPECT_EQ(settings.value("SavedLength", -1), static_cast<int>(ShippedLevels().size())) << settings;
    EXPECT_EQ(settings.value("LevelNumUpdateFix", -1), 0) << settings;
    EXPECT_EQ(settings.value("Level", -1), 0) << settings;
}

// The shim kills the game before its 1st, 2nd, ... rename of settings.json
// while it wins the last level; whatever save it dies before, the file holds
// the position before the win or after it, and the next start plays that one.
TEST(LevelProgress, AKillAtAnySavePointOfALapWrapLeavesProgressBeforeOrAfterTheWin) {
    const int length = static_cast<int>(ShippedLevels().size());
    const json before = {{"Level", length - 1}, {"Lap", 0}}, after = {{"Level", 0}, {"Lap", 1}};
    // Whatever the run preloads already (the sanitizer build preloads the GL
    // driver) stays, after the shim.
    const char* preloaded = std::getenv("LD_PRELOAD");
    const std::string preload =
        std::string(RUBOUT_KILL_SHIM) + (preloaded && *preloaded ? std::string(":") + preloaded : "");
    bool ranToTheEnd = false;
    for (int killAt = 1; killAt <= 8 && !ranToTheEnd; ++killAt) {
        GameRun game;
        game.Write("settings.json", {{"Level", length - 1}, {"Lap", 0}, {"SavedLength", length}});
        const int status = game.Run("--autoplay --levels 1", "LD_PRELOAD=" + preload +
                                                              " RUBOUT_KILL_AT_SETTINGS_RENAME=" + std::to_string(killAt));
        ranToTheEnd = status == 0;
        ASSERT_TRUE(ranToTheEnd || status == 128 + 9) << "status " << status << ":\n" << game.Output();
        const json stored = game.Settings();
        const json position = {{"Level", stored.value("Level", -1)}, {"Lap", stored.value("Lap", -1)}};
        EXPECT_TRUE(position == before || position == after) << "killed before save " << killAt << ": " << stored;
        if (ranToTheEnd) {
            EXPECT_EQ(position, after);
        }

        ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output();
        const std::string shown = fmt::format("is on screen for position {} of lap {}", position["Level"].get<int>(),
                                              position["Lap"].get<int>());
        EXPECT_NE(game.Output().find(shown), std::string::npos) << "killed before save " << killAt << ":\n"
                                                                << game.Output();
    }
    EXPECT_TRUE(ranToTheEnd) << "the win makes only a few saves";
}

TEST(LevelProgress, EveryShippedStageLoadsWithoutAContentError) {
    const std::vector<std::string> levels = ShippedLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        GameRun game;
        game.Write("settings.json", {{"Level", level}, {"SavedLength", levels.size()}});
        ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output();
        const std::string log = game.Output();
        const std::string shown = "stage " + levels[level] + " is on screen";
        EXPECT_NE(log.find(shown), std::string::npos) << "level " << level << ":\n" << log;
        EXPECT_EQ(log.find("[error] LevelManager"), std::string::npos) << "level " << level << ":\n" << log;
    }
}

}  // namespace
}  // namespace rubout::e2e
