// Input maps exactly on screens of every shape: a finger that sweeps level
// 1's cloud where the design band puts it (worked out here from the band's
// own rule, not from the game's camera) wins the level at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

struct Shape {
    int width, height;
    friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }
};

// Screen pixels (top-left origin) of world point (X, Y) when the 10.8 x 19.2
// band is kept whole and centred.
struct BandMapping {
    explicit BandMapping(Shape s)
        : pixelsPerUnit(std::min(s.width / 10.8f, s.height / 19.2f)), width(s.width), height(s.height) {}
    int X(float x) const { return static_cast<int>(width / 2.0f + x * pixelsPerUnit); }
    int Y(float y) const { return static_cast<int>(height / 2.0f - y * pixelsPerUnit); }
    float pixelsPerUnit;
    int width, height;
};

// Rows a unit apart over the cloud (world x -3.2..3.4, y 0.4..5.1), the
// finger a unit below the eraser.
std::string SweepOverTheCloud(const BandMapping& band) {
    std::string script;
    int frame = 60;
    bool rightward = true;
    bool down = false;
    for (float y = 5.1f; y >= 0.35f; y -= 1.0f) {
        for (int step = 0; step <= 40; ++step) {
            const float x = rightward ? -3.2f + 6.6f * step / 40 : 3.4f - 6.6f * step / 40;
            script += std::to_string(frame++) + (down ? " move " : " down ") + std::to_string(band.X(x)) + " " +
                      std::to_string(band.Y(y - 1.0f)) + "\n";
            down = true;
        }
        rightward = !rightward;
    }
    script += std::to_string(frame + 2) + " up " + std::to_string(band.X(0)) + " " + std::to_string(band.Y(0)) + "\n";
    return script;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, ASweepWhereTheBandPutsTheCloudWinsTheFirstStage) {
    const Shape shape = GetParam();
    GameRun game;
    std::ofstream(game.DataDir() / "input.txt") << SweepOverTheCloud(BandMapping(shape));
    ASSERT_EQ(game.Run("--frames 400 --input input.txt --size " + std::to_string(shape.width) + "x" +
                       std::to_string(shape.height)),
              0)
        << game.Output();
    EXPECT_EQ(game.Settings().value("Level", 0), 1) << "the stroke landed where the finger went";
}

INSTANTIATE_TEST_SUITE_P(PhonesTabletsAndWindows, ScreenShapes,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2400}, Shape{720, 1280}, Shape{1536, 2048},
                                           Shape{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace rubout::e2e
