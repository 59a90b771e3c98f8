#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// At 540x960 (half the design size): the menu button sits at (40, 31) from
// the top-left corner; with the three switches of a plain run the open
// group shows sound at (40, 95), music at (40, 195), vibration at (40, 295).
constexpr const char* TapMenuThenSound =
    "# open the menu, then switch the sound off\n"
    "60 down 40 31\n"
    "61 up 40 31\n"
    "90 down 40 95\n"
    "91 up 40 95\n";

TEST(SettingsMenu, TappingTheMenuAndTheSoundSwitchStoresTheSoundOff) {
    GameRun game;
    std::ofstream(game.DataDir() / "input.txt") << TapMenuThenSound;
    ASSERT_EQ(game.Run("--frames 130 --input input.txt"), 0) << game.Output();
    EXPECT_EQ(game.Settings().value("Sound", -1), 0) << game.Settings().dump();
    EXPECT_EQ(game.Settings().value("Music", 1), 1) << "only the switch tapped changes";
}

}  // namespace
}  // namespace rubout::e2e
