#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// A quarter of the pixels to fill. At this size the pop-up's video fills
// x 35..235, y 169..281 from the top-left corner and its play button sits
// at (135, 309).
constexpr const char* Size = "--size 270x480";

int LastLevelIndex() {
    std::ifstream in(RUBOUT_SOURCE_DIR "/content/levels/sequence.json");
    return static_cast<int>(nlohmann::json::parse(in).at("levels").size()) - 1;
}

// The frame the win sounded on, from the headless sound recorder; -1 without one.
int WinFrame(const GameRun& run) {
    const std::regex line("([0-9]+) Game Sounds play win");
    const std::string sounds = GameRun::Read(run.DataDir() / "sound_log.txt");
    std::smatch found;
    return std::regex_search(sounds, found, line) ? std::stoi(found[1]) : -1;
}

// How many pixels inside the video's rectangle differ between A and B.
int ChangedInVideo(const platform::DecodedImage& a, const platform::DecodedImage& b) {
    int changed = 0;
    for (int y = 175; y < 275; ++y)
        for (int x = 40; x < 230; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                    std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 60)
                ++changed;
        }
    return changed;
}

TEST(CrossPromotion, WinningTheLastLevelWithTheSwitchOnShowsAMovingVideoAndPlayRecordsTheStorePage) {
    const nlohmann::json lastLevel = {{"Level", LastLevelIndex()}, {"Lap", 0}};
    const nlohmann::json switchOn = {{"gameplay_zunPromo", 1}};
    // The autoplayer's frames are the same every run; a first run tells when the level is won.
    int win = -1;
    {
        GameRun probe;
        probe.Write("settings.json", lastLevel);
        probe.Write("remote.json", switchOn);
        ASSERT_EQ(probe.Run(std::string("--autoplay --levels 1 --remote-config remote.json ") + Size), 0)
            << probe.Output();
        win = WinFrame(probe);
        ASSERT_GT(win, 0) << probe.Output();
    }

    GameRun game;
    game.Write("settings.json", lastLevel);
    game.Write("remote.json", switchOn);
    // Fading in from half a second after the win, whole from about 0.9 s.
    std::ofstream(game.DataDir() / "input.txt") << "# the play button\n"
                                                 << win + 140 << " down 135 309\n"
                                                 << win + 141 << " up 135 309\n";
    const std::string shots = " --screenshot " + std::to_string(win + 70) + ":first.png --screenshot " +
                              std::to_string(win + 130) + ":second.png --screenshot " + std::to_string(win + 142) +
                              ":after.png";
    ASSERT_EQ(game.Run("--autoplay --remote-config remote.json --input input.txt --frames " +
                       std::to_string(win + 150) + shots + " " + Size),
              0)
        << game.Output();
    EXPECT_NE(game.Output().find("ZunPromoPrefab: shown"), std::string::npos) << game.Output();
    EXPECT_EQ(game.Output().find("VideoPlayer:"), std::string::npos) << "the clip decodes: " << game.Output();

    const platform::DecodedImage first = game.Screenshot("first.png");
    const platform::DecodedImage second = game.Screenshot("second.png");
    const platform::DecodedImage after = game.Screenshot("after.png");
    EXPECT_GT(ChangedInVideo(first, second), 190 * 100 / 20) << "a second later the video has moved";
    EXPECT_GT(ChangedInVideo(second, after), 190 * 100 / 3) << "the tap took the pop-up away";
    EXPECT_EQ(GameRun::Read(game.DataDir() / "opened_urls.txt"),
              "https://play.google.com/store/apps/details?id=com.orvex.zunhop\n");
}

}  // namespace
}  // namespace rubout::e2e
