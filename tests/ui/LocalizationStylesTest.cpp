// The shipped text styles, read as the composition root reads them.
#include "ui/LocalizationStyles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rubout {
namespace {

// Loads the real content directory, so an edit to the shipped style file can fail this test
// without any change to the code.
TEST(LocalizationStyles, EverySlotAndTheDefaultGetAStyleAndCjkSlotsTheirOwnRegionalFace) {
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    LocalizationStyles styles;
    styles.Load(RUBOUT_SOURCE_DIR "/content", fonts);
    ASSERT_NE(styles.Default(), nullptr);
    // Compared by pointer below, which relies on the library handing out one shared font object
    // for a name.
    const auto display = fonts.Get("Comfortaa-Bold");
    for (int slot = 0; slot < LanguageSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const LocalizationStyleConfig* style = styles.ForSlot(slot);
        ASSERT_NE(style, nullptr);
        ASSERT_NE(style->fontAsset, nullptr);
        EXPECT_GT(style->headerMat.outlineWidth, 0) << "headers have an outline";
        EXPECT_GT(style->headerMat.shadowColor.a, 0) << "and a shadow";
        EXPECT_EQ(style->descMat.outlineWidth, 0) << "descriptions are plain";
        // Slots 0 to 6 share the display face; those from 7 up must have some other face.
        const bool cjk = slot >= 7;
        EXPECT_EQ(style->fontAsset == display, !cjk);
    }
    // The three faces sit in one .ttc collection, so only the number after # tells them apart.
    const auto primary = [&](int slot) { return styles.ForSlot(slot)->fontAsset->Asset().files.front(); };
    EXPECT_EQ(primary(7), "NotoSansCJK-Bold.ttc#0");  // Japanese
    EXPECT_EQ(primary(8), "NotoSansCJK-Bold.ttc#2");  // Chinese, simplified unless the device says otherwise
    EXPECT_EQ(primary(9), "NotoSansCJK-Bold.ttc#1");  // Korean
}

// Loading is all or nothing: a file that fails to parse leaves no default and no slot half filled.
TEST(LocalizationStyles, ABrokenFileLeavesEveryStyleUnset) {
    const auto root = std::filesystem::temp_directory_path() / "rubout-broken-styles";
    std::filesystem::create_directories(root / "styles");
    // The JSON breaks off in the middle of a value. The stream is a temporary, so the file is
    // written and closed before Load reads it.
    std::ofstream(root / LocalizationStyles::File) << R"({"materials": {}, "styles": {"Latin": {"fontAsset": )";
    platform::FontLibrary fonts{RUBOUT_SOURCE_DIR "/content"};
    LocalizationStyles styles;
    styles.Load(root, fonts);
    EXPECT_EQ(styles.Default(), nullptr);
    for (int slot = 0; slot < LanguageSlotCount; ++slot) EXPECT_EQ(styles.ForSlot(slot), nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace rubout
