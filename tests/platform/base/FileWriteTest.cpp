// A file replaced through a temporary holds the new bytes, and a replace
// that fails says so and leaves no temporary behind.
#include "platform/base/FileWrite.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/TemporaryFolder.h"

namespace platform {
namespace {

TEST(FileWrite, AReplacedFileHoldsTheNewBytesAndNoTemporaryStays) {
    rubout_test::TemporaryFolder folder;
    folder.Write("remembered.json", "old");
    const std::filesystem::path file = folder.Path() / "remembered.json";
    EXPECT_EQ(ReplaceWholeFile(file, "new"), "");
    EXPECT_EQ(folder.Read("remembered.json"), "new");
    EXPECT_FALSE(std::filesystem::exists(TemporaryFor(file)));
}

// A folder standing where the file goes: the rename cannot happen.
TEST(FileWrite, AReplaceThatCannotRenameSaysSoAndLeavesNoTemporary) {
    rubout_test::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "taken";
    std::filesystem::create_directories(file / "inside");
    EXPECT_NE(ReplaceWholeFile(file, "bytes"), "");
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_FALSE(std::filesystem::exists(TemporaryFor(file)));
}

TEST(FileWrite, AReplaceIntoAMissingFolderSaysSo) {
    rubout_test::TemporaryFolder folder;
    EXPECT_NE(ReplaceWholeFile(folder.Path() / "missing" / "file", "bytes"), "");
}

}  // namespace
}  // namespace platform
