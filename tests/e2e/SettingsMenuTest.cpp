#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// At 540x960 (half the design size): the menu button sits at (40, 31) from
// the top-left corner; with the three switches of a plain run the open
// group shows sound at (40, 95), music at (40, 195), vibration at (40, 295).
constexpr const char* TapMenuThenSound =
    "# open the menu, switch the sound off, close the menu\n"
    "60 down 40 31\n"
    "61 up 40 31\n"
    "90 down 40 95\n"
    "91 up 40 95\n"
    "110 down 40 31\n"
    "111 up 40 31\n";
constexpr int SoundOffFrame = 91;

TEST(SettingsMenu, TappingTheMenuAndTheSoundSwitchStoresTheSoundOffAndNoEffectPlaysAfterIt) {
    GameRun game;
    std::ofstream(game.DataDir() / "input.txt") << TapMenuThenSound;
    ASSERT_EQ(game.Run("--frames 130 --input input.txt"), 0) << game.Output();
    EXPECT_EQ(game.Settings().value("Sound", -1), 0) << game.Settings().dump();
    EXPECT_EQ(game.Settings().value("Music", 1), 1) << "only the switch tapped changes";

    // FRAME CHANNEL ACTION CLIP; effects play on "Game Sounds" and "UISounds".
    std::istringstream log(GameRun::Read(game.DataDir() / "sound_log.txt"));
    int clicksBefore = 0;
    for (std::string line; std::getline(log, line);) {
        std::istringstream fields(line);
        int frame = 0;
        fields >> frame;
        const bool effect = line.find(" UISounds play ") != std::string::npos ||
                            line.find(" Game Sounds play ") != std::string::npos;
        if (!effect) continue;
        EXPECT_LT(frame, SoundOffFrame) << "an effect after the sound was switched off: " << line;
        clicksBefore += line.find(" click") != std::string::npos;
    }
    EXPECT_EQ(clicksBefore, 1) << "the menu button's click, while the sound was still on";
}

// With --debug the group holds a fourth button, the debug button, at
// (40, 415); the debug panel's next-level button is at (210, 748). Each jump
// waits for the stage it asked for.
constexpr const char* OpenTheDebugPanelAndStepToLevelFive =
    "60 down 40 31\n61 up 40 31\n"
    "80 down 40 415\n81 up 40 415\n"
    "100 down 210 748\n101 up 210 748\n"
    "140 down 210 748\n141 up 210 748\n"
    "180 down 210 748\n181 up 210 748\n"
    "220 down 210 748\n221 up 210 748\n";

TEST(SettingsMenu, InADebugRunTheDebugPanelJumpsToLevelFiveOnTheFirstLap) {
    GameRun game;
    std::ofstream(game.DataDir() / "input.txt") << OpenTheDebugPanelAndStepToLevelFive;
    ASSERT_EQ(game.Run("--debug --frames 300 --input input.txt"), 0) << game.Output();
    EXPECT_EQ(game.Settings().value("Level", -1), 4) << game.Settings().dump();
    EXPECT_EQ(game.Settings().value("Lap", -1), 0);
}

TEST(SettingsMenu, WithoutDebugTheSameTapsFindNoDebugButton) {
    GameRun game;
    std::ofstream(game.DataDir() / "input.txt") << OpenTheDebugPanelAndStepToLevelFive;
    ASSERT_EQ(game.Run("--frames 300 --input input.txt"), 0) << game.Output();
    EXPECT_EQ(game.Settings().value("Level", 0), 0) << game.Settings().dump();
}

}  // namespace
}  // namespace rubout::e2e
