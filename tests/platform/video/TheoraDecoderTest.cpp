#include "platform/video/TheoraDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ShippedClip.h"

namespace platform {
namespace {

using testing::ShippedClipBytes;
using testing::TruncatedClip;

// How many of the pixels of A and B differ by more than a codec's noise.
int DifferentPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int different = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4)
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 48) ++different;
    return different;
}

TEST(TheoraDecoderTest, TheShippedClipIsAShortSmallVideoWhosePictureMovesWithinASecond) {
    const std::vector<std::uint8_t> file = ShippedClipBytes();
    ASSERT_FALSE(file.empty());
    EXPECT_LT(file.size(), 512u * 1024) << "the clip should stay well under a megabyte";
    TheoraDecoder decoder(file, "video/promo.ogv");
    EXPECT_EQ(decoder.Width(), 480);
    EXPECT_EQ(decoder.Height(), 270);
    ASSERT_GT(decoder.FramesPerSecond(), 0);

    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::uint8_t> rgba;
    while (decoder.NextFrame(rgba)) frames.push_back(rgba);
    const double seconds = frames.size() / decoder.FramesPerSecond();
    EXPECT_GE(seconds, 5);
    EXPECT_LE(seconds, 10);
    const auto second = static_cast<std::size_t>(decoder.FramesPerSecond());
    ASSERT_GT(frames.size(), second);
    ASSERT_EQ(frames[0].size(), 480u * 270 * 4);
    // Real pictures: the sky is blue at the top, not a flat or empty frame,
    // and a second later a good part of the picture has moved.
    EXPECT_GT(frames[0][2], frames[0][0]) << "the top-left pixel is sky blue";
    EXPECT_GT(DifferentPixels(frames[0], frames[second]), 480 * 270 / 50);
}

TEST(TheoraDecoderTest, RewindingStartsAgainFromTheFirstFrame) {
    const std::vector<std::uint8_t> file = ShippedClipBytes();
    TheoraDecoder decoder(file, "video/promo.ogv");
    std::vector<std::uint8_t> first, later;
    ASSERT_TRUE(decoder.NextFrame(first));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(decoder.NextFrame(later));
    decoder.Rewind();
    ASSERT_TRUE(decoder.NextFrame(later));
    EXPECT_EQ(later, first);
}

// A cut-off file (a short copy, a broken download) never passes for a clip
// that simply ended: wherever it is cut, decoding it throws.
class TruncatedClipTest : public ::testing::TestWithParam<double> {};

TEST_P(TruncatedClipTest, ThrowsInsteadOfEndingQuietly) {
    const std::size_t size = ShippedClipBytes().size();
    const std::vector<std::uint8_t> cut = TruncatedClip(static_cast<std::size_t>(size * GetParam()));
    EXPECT_THROW(
        {
            TheoraDecoder decoder(cut, "video/cut.ogv");
            std::vector<std::uint8_t> rgba;
            while (decoder.NextFrame(rgba)) {
            }
        },
        VideoError);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TruncatedClipTest, ::testing::Values(0.0, 0.0005, 0.01, 0.5, 0.999));

TEST(TheoraDecoderTest, BytesThatAreNoVideoThrowNamingTheClip) {
    const std::vector<std::uint8_t> noise(4096, 0x5a);
    try {
        TheoraDecoder decoder(noise, "video/noise.ogv");
        FAIL() << "noise decoded";
    } catch (const VideoError& e) {
        EXPECT_NE(std::string(e.what()).find("video/noise.ogv"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace platform
