#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// A small render size, a quarter of the pixels to fill: the rate-us pop-up's
// fifth star sits at (203, 268) from the top-left corner, its rate button at
// (135, 302).
constexpr const char* Size = "--size 270x480";

// The frame on which the autoplayer won its LEVEL-th level, from its log; -1
// when it did not.
int WinFrame(const std::string& output, int level) {
    const std::regex line("level won \\(" + std::to_string(level) + " so far\\) on frame ([0-9]+)");
    std::smatch found;
    return std::regex_search(output, found, line) ? std::stoi(found[1]) : -1;
}

TEST(RateUs, FiveStarsAfterTheThirdWinOpenTheListingOnceAndNeverAskAgain) {
    // The autoplayer's frames are the same every run; a first run tells when level 3 is won.
    int win = -1;
    {
        GameRun probe;
        ASSERT_EQ(probe.Run(std::string("--autoplay --levels 3 ") + Size), 0) << probe.Output();
        win = WinFrame(probe.Output(), 3);
        ASSERT_GT(win, 0) << probe.Output();
    }

    GameRun game;
    // The pop-up takes the pointer as soon as it is asked for and fades in
    // a second after the win; the autoplayer ends the run 90 frames after it.
    std::ofstream(game.DataDir() / "input.txt")
        << "# the fifth star, then the rate button\n"
        << win + 70 << " down 203 268\n"
        << win + 71 << " up 203 268\n"
        << win + 74 << " down 135 302\n"
        << win + 75 << " up 135 302\n";
    ASSERT_EQ(game.Run(std::string("--autoplay --levels 3 --input input.txt ") + Size), 0) << game.Output();
    EXPECT_NE(game.Output().find("RateUsPopup: shown"), std::string::npos) << game.Output();
    EXPECT_EQ(GameRun::Read(game.DataDir() / "opened_urls.txt"),
              "https://play.google.com/store/apps/details?id=com.orvex.rubout\n");

    // The next run starts at level 4: no pop-up is made, none is shown.
    ASSERT_EQ(game.Run(std::string("--autoplay --levels 1 ") + Size), 0) << game.Output();
    EXPECT_EQ(game.Output().find("rate-us pop-up"), std::string::npos) << game.Output();
    EXPECT_EQ(game.Output().find("RateUsPopup: shown"), std::string::npos) << game.Output();
    EXPECT_EQ(GameRun::Read(game.DataDir() / "opened_urls.txt"),
              "https://play.google.com/store/apps/details?id=com.orvex.rubout\n");
}

}  // namespace
}  // namespace rubout::e2e
