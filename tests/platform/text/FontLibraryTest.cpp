#include "platform/text/FontLibrary.h"

#include <gtest/gtest.h>

#include "platform/base/TemporaryFolder.h"
#include "platform/text/TextSystem.h"
#include "support/BuiltContent.h"

#include <filesystem>

namespace platform {
namespace {

// A content folder with its own manifest and no font files, as the source
// tree's content/ is: the files come from the build's font folder.
class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content.Path() / "fonts");
        content.Write("fonts/fonts.json", R"({"Plain": ["Comfortaa-Regular.ttf"], "Bold": ["Comfortaa-Bold.ttf"]})");
    }

    std::shared_ptr<const TextImage> Draw(TextSystem& text, const char* font) {
        const auto chosen = text.Fonts().Get(font);
        return chosen ? text.Rasterizer().Rasterize("Level 7", *chosen, {}) : nullptr;
    }

    rubout_test::TemporaryFolder content;
    const std::filesystem::path buildFonts = testing::BuiltContentRoot() / "fonts";
};

TEST_F(FontLibraryTest, FontFilesMissingBesideTheManifestAreReadFromTheSecondFolder) {
    TextSystem withoutFiles{content.Path()};
    TextSystem withBuildFonts{content.Path(), "", buildFonts};
    const auto none = Draw(withoutFiles, "Plain");
    const auto drawn = Draw(withBuildFonts, "Plain");
    ASSERT_TRUE(drawn);
    EXPECT_GT(testing::InkPixels(*drawn), 100);
    EXPECT_TRUE(!none || testing::InkPixels(*none) == 0);
}

TEST_F(FontLibraryTest, AFontFileBesideTheManifestWinsOverTheSecondFolder) {
    // A bold face under the regular face's name: the content's own file is the one drawn.
    std::filesystem::copy_file(buildFonts / "Comfortaa-Bold.ttf", content.Path() / "fonts/Comfortaa-Regular.ttf");
    TextSystem text{content.Path(), "", buildFonts};
    EXPECT_EQ(Draw(text, "Plain")->rgba, Draw(text, "Bold")->rgba);
}

}  // namespace
}  // namespace platform
