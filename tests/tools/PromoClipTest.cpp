// The promotional clip: drawn by rubout-promo from the SVG pieces in
// tools/promo/art/, committed under content/, and fit to ship.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "promo/PromoClip.h"

namespace promo {
namespace {

// Both the art pieces and the committed files are looked up below this one root.
const std::filesystem::path Source = RUBOUT_SOURCE_DIR;

// Reads in binary, so no newline translation alters the bytes before they are compared. A file
// that can't be opened gives an empty vector, which then shows up as a mismatch.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PromoClip, TheCommittedClipAndPosterAreExactlyWhatThePiecesRenderTo) {
    const std::vector<std::uint8_t> clip = RenderClip(Source / "tools/promo/art");
    // Compared inside EXPECT_TRUE, so a mismatch prints the command to run instead of the clip's
    // bytes.
    EXPECT_TRUE(clip == Bytes(Source / "content" / ClipPath)) << "run build/tools/rubout-promo tools/promo/art content";
    const std::string poster = RenderPoster(Source / "tools/promo/art");
    const std::vector<std::uint8_t> committed = Bytes(Source / "content" / PosterPath);
    EXPECT_EQ(poster, std::string(committed.begin(), committed.end()));
}

TEST(PromoClip, TheClipLoopsWithoutASeamAndMovesEverySecond) {
    const ClipFormat format;
    const PromoScene scene(Source / "tools/promo/art", format);
    EXPECT_EQ(scene.FrameAt(0), scene.FrameAt(format.Seconds())) << "the frame after the last is the first";
    // The bound stops at the last pair within the clip: for 3 seconds it compares 0 with 1 and 1
    // with 2. The wrap to the start is covered by the check above.
    for (int second = 0; second + 1 < format.Seconds(); ++second)
        EXPECT_NE(scene.FrameAt(second), scene.FrameAt(second + 1)) << "second " << second;
}

}  // namespace
}  // namespace promo
