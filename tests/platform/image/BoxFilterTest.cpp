// Shrinking pixels by area: whole and partial pixels weigh by what they
// cover, and transparent pixels lend no colour.
#include "platform/image/BoxFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(BoxFilterTest, AveragesTheAreaEachNewPixelCoversWithPremultipliedAlpha) {
    const struct {
        const char* what;
        int width, height;
        Pixels source;
        int toWidth, toHeight;
        Pixels expected;
    } cases[] = {
        {"four opaque pixels to one", 2, 2, {0, 0, 0, 255, 200, 200, 200, 255, 0, 0, 0, 255, 200, 200, 200, 255}, 1, 1,
         {100, 100, 100, 255}},
        {"a clear pixel beside a red one keeps the red, at half the alpha", 2, 1, {0, 255, 0, 0, 255, 0, 0, 255}, 1, 1,
         {255, 0, 0, 128}},
        {"three to two: the middle pixel is shared", 3, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}, 2, 1,
         {170, 85, 0, 255, 0, 85, 170, 255}},
        {"all clear stays clear black", 2, 2, Pixels(16, 0), 1, 1, {0, 0, 0, 0}},
        {"the same size is a copy", 1, 2, {1, 2, 3, 255, 4, 5, 6, 7}, 1, 2, {1, 2, 3, 255, 4, 5, 6, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxFilterRgba(c.source.data(), c.width, c.height, static_cast<std::size_t>(c.width) * 4, c.toWidth,
                                c.toHeight),
                  c.expected)
            << c.what;
}

TEST(BoxFilterTest, ReadsRowsThePitchApart) {
    // Two rows of one pixel, eight bytes apart; the padding must not count.
    const Pixels source = {200, 0, 0, 255, 9, 9, 9, 9, 0, 0, 200, 255, 9, 9, 9, 9};
    EXPECT_EQ(BoxFilterRgba(source.data(), 1, 2, 8, 1, 1), (Pixels{100, 0, 100, 255}));
}

TEST(BoxFilterTest, PutsTheNewRowsTheOtherWayUpWhenAsked) {
    // Four rows of one pixel to two: the pair at the bottom comes first.
    const Pixels source = {10, 0, 0, 255, 30, 0, 0, 255, 0, 10, 0, 255, 0, 30, 0, 255};
    EXPECT_EQ(BoxFilterRgba(source.data(), 1, 4, 4, 1, 2, true), (Pixels{0, 20, 0, 255, 20, 0, 0, 255}));
}

TEST(BoxFilterTest, NeverReadsASourceRowAgainOnceItIsSaidToBeDone) {
    // Seven rows to three: each new row shares a source row with the next.
    constexpr int width = 2, height = 7;
    Pixels source;
    for (int i = 0; i < width * height; ++i)
        for (const int channel : {i * 9, 255 - i * 9, i * 3, 128 + i * 4}) source.push_back(static_cast<std::uint8_t>(channel));
    const Pixels expected = BoxFilterRgba(source.data(), width, height, width * 4, 1, 3);
    Pixels poisoned = source;
    int done = 0;
    const Pixels got = BoxFilterRgba(poisoned.data(), width, height, width * 4, 1, 3, false, [&](int row) {
        EXPECT_GE(row, done);
        // Whatever is in a row said to be done can no longer change the result.
        std::fill(poisoned.begin() + done * width * 4, poisoned.begin() + row * width * 4, 0xEE);
        done = row;
    });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(done, height) << "every row is done at the end";
}

}  // namespace
}  // namespace platform
