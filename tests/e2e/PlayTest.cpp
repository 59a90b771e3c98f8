/*
 * Plays the first stage through scripted touches, and six levels through the autoplayer, then
 * judges the result from outside by the stored settings and by screenshots. The scripts are text
 * with one event per line, a frame number first, and are written into the run's data folder before
 * the game starts. The positions are pixels of the 540x960 screen, so a stroke script fits only a
 * run at that size. Finger positions are the wanted eraser positions moved down by
 * EraserAboveFinger.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// Stage01 at 540x960: the rain cloud covers about x 110..440, y 222..462 of
// the screen (top-left origin); the eraser rides 50 px (one world unit)
// above the finger.
constexpr int CloudLeft = 110, CloudRight = 440, CloudTop = 222, CloudBottom = 462;
constexpr int EraserAboveFinger = 50;
constexpr int FirstFrame = 60;  // the stage is up and strokes are on well before

// A finger that sweeps the cloud back and forth in one touch, as a player would.
std::string SweepOverTheCloud() {
    std::string script = "# one stroke over the whole cloud\n";
    int frame = FirstFrame;
    // The centre of the cloud is (275, 342), so the finger goes to (275, 392) to put the eraser
    // there.
    const int centreX = (CloudLeft + CloudRight) / 2, centreY = (CloudTop + CloudBottom) / 2 + EraserAboveFinger;
    script += std::to_string(frame++) + " down " + std::to_string(centreX) + " " + std::to_string(centreY) + "\n";
    bool leftToRight = true;
    // Rows 20 px apart from 222 to 462 make 13 rows of 41 moves. With the touch down on frame 60,
    // the moves fill frames 61 to 593 and the finger lifts on frame 599, well inside the 700
    // frames of the run.
    for (int y = CloudTop; y <= CloudBottom + 10; y += 20) {
        for (int step = 0; step <= 40; ++step) {
            const int x = leftToRight ? CloudLeft + (CloudRight - CloudLeft) * step / 40
                                      : CloudRight - (CloudRight - CloudLeft) * step / 40;
            // Multiplying before dividing makes step 40 land exactly on the far edge: 330 * 40 /
            // 40 is 330, whereas 330 / 40 * 40 would stop at 320.
            script += std::to_string(frame++) + " move " + std::to_string(x) + " " +
                      std::to_string(y + EraserAboveFinger) + "\n";
        }
        // Each row starts at the side where the last one ended, so the finger moves down 20 px and
        // does not jump across the cloud.
        leftToRight = !leftToRight;
    }
    script += std::to_string(frame + 5) + " up " + std::to_string(centreX) + " " + std::to_string(centreY) + "\n";
    return script;
}

void WriteScript(const GameRun& game, const std::string& script) {
    // The temporary stream closes at the end of the statement, so the script is completely on disk
    // before the game is started.
    std::ofstream(game.DataDir() / "input.txt") << script;
}

std::array<std::uint8_t, 4> PixelAt(const platform::DecodedImage& image, int x, int y) {
    // Four bytes per pixel, row after row: at width 540, pixel (130, 242) starts at byte (242 *
    // 540 + 130) * 4 = 523240.
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

TEST(Play, OneStrokeOverTheWholeCloudWinsTheFirstStage) {
    GameRun game;
    WriteScript(game, SweepOverTheCloud());
    ASSERT_EQ(game.Run("--frames 700 --input input.txt"), 0) << game.Output();
    const auto settings = game.Settings();
    EXPECT_EQ(settings.value("Level", -1), 1) << "the win moves the position on";
    EXPECT_EQ(settings.value("Lap", 0), 0);
}

TEST(Play, AOneFrameTapCancelsAndLeavesTheCloudWhole) {
    GameRun game;
    const int x = (CloudLeft + CloudRight) / 2, y = (CloudTop + CloudBottom) / 2;
    // Down and up carry the same frame number, so the touch has no time to become a stroke. The
    // screenshots on frames 50 and 110 lie on either side of it.
    WriteScript(game, std::to_string(FirstFrame) + " down " + std::to_string(x) + " " +
                          std::to_string(y + EraserAboveFinger) + "\n" + std::to_string(FirstFrame) + " up " +
                          std::to_string(x) + " " + std::to_string(y + EraserAboveFinger) + "\n");
    ASSERT_EQ(game.Run("--frames 120 --input input.txt --screenshot 50:before.png --screenshot 110:after.png"), 0)
        << game.Output();
    EXPECT_EQ(game.Settings().value("Level", 0), 0);
    const auto before = game.Screenshot("before.png");
    const auto after = game.Screenshot("after.png");
    // Samples a grid of 8 by 5 points, kept 20 px inside the cloud's edges.
    for (int py = CloudTop + 20; py < CloudBottom - 20; py += 40)
        for (int px = CloudLeft + 20; px < CloudRight - 20; px += 40)
            EXPECT_EQ(PixelAt(before, px, py), PixelAt(after, px, py)) << "at " << px << ", " << py;
}

TEST(Play, AutoplayWinsSixLevelsAndStoresThem) {
    GameRun game;
    // A small render size: the same game, a quarter of the pixels to fill.
    ASSERT_EQ(game.Run("--autoplay --levels 6 --size 270x480"), 0) << game.Output();
    const auto settings = game.Settings();
    // Level alone goes back to 0 when a lap ends, so whole laps are added back. With a sequence of
    // six, the six wins leave Level 0 and Lap 1, which gives 0 + 1 * 6 = 6.
    const int won = settings.value("Level", 0) + settings.value("Lap", 0) * settings.value("SavedLength", 0) +
                    settings.value("LevelNumUpdateFix", 0);
    EXPECT_EQ(won, 6) << settings.dump();
}

}  // namespace
}  // namespace rubout::e2e
