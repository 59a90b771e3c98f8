// What a player is shown of a stroke's fate, on the real binary: a stroke
// that touches the sleeping cat of level 4 turns the cat red and bonks
// within two frames; a stroke let go too early on level 1 fades back
// instead of snapping.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

struct Box {
    int left, top, right, bottom;  // screen pixels from the top-left, at 540x960
};

// How much redder than it is green and blue a pixel is.
int Redness(const platform::DecodedImage& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return image.rgba[at] - (image.rgba[at + 1] + image.rgba[at + 2]) / 2;
}

// Pixels of BOX that grew redder by a clear step from BEFORE to AFTER.
int Reddened(const platform::DecodedImage& before, const platform::DecodedImage& after, Box box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) count += Redness(after, x, y) - Redness(before, x, y) > 40;
    return count;
}

// Pixels of BOX that differ between A and B.
int Changed(const platform::DecodedImage& a, const platform::DecodedImage& b, Box box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
            int most = 0;
            for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(a.rgba[at + c] - b.rgba[at + c]));
            count += most > 24;
        }
    return count;
}

TEST(StrokeFeedback, AStrokeThatTouchesTheCatFlashesItRedAndBonksWithinTwoFrames) {
    GameRun game;
    game.Write("settings.json", {{"Level", 3}});
    // The finger holds still on the mud just below the cat: the eraser
    // (a unit above the finger) covers both, so the stroke's second frame
    // (61) blocks it.
    std::string script = "60 down 270 408\n";
    for (int frame = 61; frame < 75; ++frame) script += std::to_string(frame) + " move 270 408\n";
    script += "75 up 270 408\n";
    std::ofstream(game.DataDir() / "input.txt") << script;
    ASSERT_EQ(game.Run("--frames 80 --input input.txt --screenshot 59:before.png --screenshot 63:blocked.png"), 0)
        << game.Output();

    const Box cat{180, 250, 350, 330};
    EXPECT_GT(Reddened(game.Screenshot("before.png"), game.Screenshot("blocked.png"), cat), 1500)
        << "the cat flashes red by frame 63";
    const std::string sounds = GameRun::Read(game.DataDir() / "sound_log.txt");
    const bool bonked = sounds.find("61 Game Sounds play bonk") != std::string::npos ||
                        sounds.find("62 Game Sounds play bonk") != std::string::npos ||
                        sounds.find("63 Game Sounds play bonk") != std::string::npos;
    EXPECT_TRUE(bonked) << sounds;
    EXPECT_EQ(game.Settings().value("Level", 0), 3) << "the blocked stroke won nothing";
}

TEST(StrokeFeedback, AStrokeLetGoTooEarlyFadesBackInsteadOfSnapping) {
    GameRun game;
    // Across the middle of the cloud, released long before it is clear.
    std::string script = "60 down 200 380\n";
    for (int i = 1; i <= 30; ++i)
        script += std::to_string(60 + i) + " move " + std::to_string(200 + i * 5) + " " + std::to_string(380 + (i % 2) * 10) + "\n";
    script += "92 up 350 380\n";
    std::ofstream(game.DataDir() / "input.txt") << script;
    ASSERT_EQ(game.Run("--frames 112 --input input.txt --screenshot 50:whole.png --screenshot 91:rubbed.png "
                       "--screenshot 95:fading.png --screenshot 110:back.png"),
              0)
        << game.Output();

    const Box cloud{110, 222, 440, 462};
    const auto whole = game.Screenshot("whole.png"), rubbed = game.Screenshot("rubbed.png");
    const auto fading = game.Screenshot("fading.png"), back = game.Screenshot("back.png");
    const int rubbedPixels = Changed(whole, rubbed, cloud);
    ASSERT_GT(rubbedPixels, 5000) << "the stroke rubbed a band of the cloud";
    const int stillFading = Changed(whole, fading, cloud);
    EXPECT_GT(stillFading, rubbedPixels / 2) << "three frames after the release the band is still coming back";
    EXPECT_GT(Changed(rubbed, fading, cloud), rubbedPixels / 2) << "but no longer as rubbed as it was";
    EXPECT_LT(Changed(whole, back, cloud), 50) << "the cloud is whole again";
}

}  // namespace
}  // namespace rubout::e2e
