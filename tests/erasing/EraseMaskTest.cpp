/*
 * Checks the 16 x 16 grid of cells that records how much of a sprite has been rubbed out. A mask
 * is sampled from the sprite's pixels, each cell starting as blue (to erase) or white (transparent
 * already); stamps then turn blue cells into erased ones and report how many were new, and a
 * restore takes them back. The static helpers are tested on their own: the walk between two
 * pointer positions, the brush size in cells and the mapping from world to mask coordinates.
 */
#include "erasing/EraseMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace rubout {
namespace {

using platform::Color;
using platform::Vec2;

constexpr Color kOpaque{1, 1, 1, 1};
constexpr Color kClear{1, 1, 1, 0};

std::vector<Color> Pixels(int width, int height, Color fill) {
    return std::vector<Color>(static_cast<std::size_t>(width * height), fill);
}

// One pixel for each cell, so pixel and cell coordinates are the same and all 256 cells can be
// erased.
EraseMask Opaque() { return EraseMask::FromSprite(Pixels(16, 16, kOpaque), {0, 0, 16, 16}); }

int ErasedCells(const EraseMask& mask) {
    int erased = 0;
    for (Color32 cell : mask.Cells()) erased += cell == EraseMask::Erased;
    return erased;
}

struct AlphaCase {
    const char* name;
    float alpha;
    std::int32_t transparent;
    friend void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }
};

class EraseMaskAlphaTest : public ::testing::TestWithParam<AlphaCase> {};

// The 32 x 32 sprite gives two pixels per cell each way, and its uniform alpha makes all 256 cells
// agree, so the count is either 256 or 0.
TEST_P(EraseMaskAlphaTest, ASampleMoreOpaqueThanATenthIsACellToErase) {
    const AlphaCase& c = GetParam();
    const EraseMask mask = EraseMask::FromSprite(Pixels(32, 32, {1, 1, 1, c.alpha}), {0, 0, 32, 32});
    EXPECT_EQ(mask.TransparentCount(), c.transparent);
    EXPECT_EQ(mask.Cell(3, 9), c.transparent ? EraseMask::White32 : EraseMask::Blue32);
}

// The two middle cases sit on either side of the limit of 0.1: 25 / 255 is about 0.098 and still
// transparent, 26 / 255 is about 0.102 and has to be erased.
INSTANTIATE_TEST_SUITE_P(Samples, EraseMaskAlphaTest,
                         ::testing::Values(AlphaCase{"FullyTransparent", 0, 256},
                                           AlphaCase{"Alpha25Of255", 25 / 255.0f, 256},
                                           AlphaCase{"Alpha26Of255", 26 / 255.0f, 0},
                                           AlphaCase{"Opaque", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EraseMask, EachCellSamplesTheLowerLeftPixelOfItsBlockRowsFromTheBottom) {
    // 48 x 32: three pixels per cell across, two up; the rectangle's right
    // edge is the row stride. Only pixel (15, 14) is opaque: cell (5, 7).
    std::vector<Color> pixels = Pixels(48, 32, kClear);
    // Column 15 / 3 = 5 and row 14 / 2 = 7. Were the rows flipped, pixel row 14 would become 17
    // and land in cell row 8.
    pixels[14 * 48 + 15] = kOpaque;
    // Its neighbours inside the block are not samples.
    pixels[14 * 48 + 16] = kOpaque;
    pixels[15 * 48 + 15] = kOpaque;
    const EraseMask mask = EraseMask::FromSprite(pixels, {0, 0, 48, 32});
    EXPECT_EQ(mask.Cell(5, 7), EraseMask::Blue32);
    EXPECT_EQ(mask.TransparentCount(), 255);
}

// The rectangle asks for 16 rows of a texture that has 8, so samples from row 8 up would lie past
// the end of the pixels; building the mask throws instead of reading there.
TEST(EraseMask, ASampleOutsideTheTextureIsRefused) {
    EXPECT_THROW(EraseMask::FromSprite(Pixels(16, 8, kOpaque), {0, 0, 16, 16}), std::out_of_range);
}

struct StampCase {
    const char* name;
    Vec2 at, halfSize;
    // Both ends are inclusive, so 4 to 5 is two cells and 0 to -1 is none.
    int firstColumn, lastColumn, firstRow, lastRow;  // lastColumn < firstColumn: nothing
    friend void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }
};

class EraseMaskStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(EraseMaskStampTest, AStampErasesTheSquareFromTheTruncatedStartUpToTheFarEdge) {
    const StampCase& c = GetParam();
    EraseMask mask = Opaque();
    const int expected = std::max(0, c.lastColumn - c.firstColumn + 1) * std::max(0, c.lastRow - c.firstRow + 1);
    // The return value counts the cells this stamp erased, which on a fresh opaque mask is the
    // whole clipped square.
    EXPECT_EQ(mask.PixelFinder(c.at, c.halfSize), expected);
    for (int row = 0; row < EraseMask::Width; ++row)
        for (int column = 0; column < EraseMask::Width; ++column) {
            const bool inside = column >= c.firstColumn && column <= c.lastColumn && row >= c.firstRow && row <= c.lastRow;
            EXPECT_EQ(mask.Cell(column, row), inside ? EraseMask::Erased : EraseMask::Blue32) << column << ", " << row;
        }
}

// The start is the centre minus the half size, truncated, and cells follow while they are below
// the centre plus the half size. At 5.5 with half size 1 that runs from 4.5, cut to 4, up to 6.5:
// cells 4, 5 and 6. At 5 it runs from 4 up to 6, which is itself left out: cells 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    Stamps, EraseMaskStampTest,
    ::testing::Values(StampCase{"OnWholeCellsTwoByTwo", {5, 5}, {1, 1}, 4, 5, 4, 5},
                      StampCase{"BetweenCellsThreeByThree", {5.5f, 5.5f}, {1, 1}, 4, 6, 4, 6},
                      StampCase{"StartBelowZeroTruncatesToZero", {0.3f, 0.3f}, {1, 1}, 0, 1, 0, 1},
                      StampCase{"CutAtTheFarEdges", {15.5f, 15.5f}, {1, 1}, 14, 15, 14, 15},
                      StampCase{"WhollyOutside", {-1.5f, 8}, {1, 1}, 0, -1, 0, -1},
                      StampCase{"WideAndFlat", {8, 8}, {3, 1}, 5, 10, 7, 8},
                      StampCase{"HugeCoversAll", {8, 8}, {1000, 1000}, 0, 15, 0, 15},
                      StampCase{"NotANumberErasesNothing",
                                {std::numeric_limits<float>::quiet_NaN(), 8}, {1, 1}, 0, -1, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EraseMask, CountsACellOnceAndNeverCountsTransparentOnes) {
    std::vector<Color> pixels = Pixels(16, 16, kOpaque);
    pixels[5 * 16 + 5] = kClear;
    EraseMask mask = EraseMask::FromSprite(pixels, {0, 0, 16, 16});
    EXPECT_EQ(mask.PixelFinder({5, 5}, {1, 1}), 3) << "cell (5, 5) was transparent";
    // The 3 x 3 square holds nine cells, four of which the first stamp has already covered,
    // leaving five.
    EXPECT_EQ(mask.PixelFinder({5.5f, 5.5f}, {1, 1}), 5) << "only the new cells of the wider square";
    EXPECT_EQ(mask.Cell(5, 5), EraseMask::White32);
}

TEST(EraseMask, RestoreMakesItTheMaskItWasBuiltAs) {
    std::vector<Color> pixels = Pixels(16, 16, kOpaque);
    // Clears every fifth pixel from 0 to 195, so the stroke crosses both kinds of cell and the
    // restore has to tell them apart.
    for (int i = 0; i < 40; ++i) pixels[static_cast<std::size_t>(i * 5)] = kClear;
    const EraseMask built = EraseMask::FromSprite(pixels, {0, 0, 16, 16});
    EraseMask rubbed = built;
    rubbed.StampWalk({2, 2}, {13, 12}, {2, 2});
    // Without this a walk that erased nothing would let the comparison below pass for no reason.
    ASSERT_GT(ErasedCells(rubbed), 0);
    rubbed.Restore();
    EXPECT_EQ(rubbed.Cells(), built.Cells());
}

// The share of the way from the first point to PREVIOUS of each stamp.
std::vector<float> WalkShares(Vec2 at, Vec2 previous) {
    std::vector<float> shares;
    // Measured along x alone, so the two points must differ in x or this divides by zero.
    EraseMask::Walk(at, previous, [&](Vec2 point) { shares.push_back((point.x - at.x) / (previous.x - at.x)); });
    return shares;
}

// The parameter t grows by one over the distance in cells, and each stamp moves that share of what
// is left. With steps of 0.25: 0.25, then 0.25 + 0.5 * 0.75 = 0.625, then 0.625 + 0.75 * 0.375 =
// 0.90625, then 1.
TEST(EraseMaskWalk, StampsSpreadOutAsTheyNearThePreviousPointForFourCells) {
    const std::vector<float> shares = WalkShares({2, 8}, {6, 8});
    const std::vector<float> expected = {0, 0.25f, 0.625f, 0.90625f, 1};
    EXPECT_EQ(shares, expected);
}

// The count depends on float rounding: changing the type of the running sum changes how many
// stamps a stroke makes, and with it which cells are erased.
TEST(EraseMaskWalk, TenCellsMakeTenStampsBecauseTheSingleFloatSumPassesOne) {
    const std::vector<float> shares = WalkShares({0, 8}, {10, 8});
    ASSERT_EQ(shares.size(), 10u) << "summed in double, 0.1 ten times stays within 1 and adds an eleventh";
    EXPECT_LT(shares.back(), 1.0f);
    // What is left shrinks by (1 - t) at every stamp: 0.9 x 0.8 x ... x 0.1.
    EXPECT_NEAR(shares.back(), 1 - 0.00036288f, 1e-5f);
}

TEST(EraseMaskWalk, LessThanOneCellIsASingleStamp) {
    EXPECT_EQ(WalkShares({4, 8}, {4.5f, 8}).size(), 1u);
    int stamps = 0;
    // Counted by hand because a share of no distance would be 0 / 0.
    EraseMask::Walk({4, 8}, {4, 8}, [&](Vec2) { ++stamps; });
    EXPECT_EQ(stamps, 1) << "no movement at all";
}

struct BrushCase {
    const char* name;
    Vec2 pointerSize, pointerScale, spriteSize, spriteScale, expected;
    friend void PrintTo(const BrushCase& c, std::ostream* os) { *os << c.name; }
};

class EraseMaskBrushTest : public ::testing::TestWithParam<BrushCase> {};

TEST_P(EraseMaskBrushTest, TheBrushIsHalfThePointerInCellsWithinOneAndAThousand) {
    const BrushCase& c = GetParam();
    EXPECT_EQ(EraseMask::BrushHalfSize(c.pointerSize, c.pointerScale, c.spriteSize, c.spriteScale), c.expected);
}

// Each axis is 8 * (pointer size * scale) / (sprite size * scale), then limited. PerAxisWithScales
// gives 8 * 200 / 400 = 4 and 8 * 50 / 200 = 2; the tiny brush comes to 0.2 and is raised to 1,
// the huge one to 8000 and is cut to 1000.
INSTANTIATE_TEST_SUITE_P(
    Brushes, EraseMaskBrushTest,
    ::testing::Values(BrushCase{"QuarterOfTheSprite", {100, 100}, {1, 1}, {400, 400}, {1, 1}, {2, 2}},
                      BrushCase{"PerAxisWithScales", {100, 50}, {2, 1}, {400, 400}, {1, 0.5f}, {4, 2}},
                      BrushCase{"TinyIsRaisedToOne", {10, 10}, {1, 1}, {400, 400}, {1, 1}, {1, 1}},
                      BrushCase{"HugeIsCutToAThousand", {1000, 1000}, {1, 1}, {1, 1}, {1, 1}, {1000, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EraseMask, TheSpritesCentreMapsToTheMaskCentreAndItsEdgesToZeroAndSixteen) {
    // A 200 x 100 pixel sprite at (1, 2), scaled 2 across: 4 x 1 world units.
    const Vec2 centre{100, 50}, at{1, 2}, scale{2, 1};
    // The centre is in pixels at 100 to the unit. For x = 3 the offset of 2 units equals the half
    // width 100 / 100 * 2, so the result is 8 + 8 = 16, one past the last cell.
    EXPECT_EQ(EraseMask::MaskCoordinate(at, at, scale, centre), (Vec2{8, 8}));
    EXPECT_EQ(EraseMask::MaskCoordinate({3, 2.5f}, at, scale, centre), (Vec2{16, 16}));
    EXPECT_EQ(EraseMask::MaskCoordinate({-1, 1.5f}, at, scale, centre), (Vec2{0, 0}));
}

}  // namespace
}  // namespace rubout
