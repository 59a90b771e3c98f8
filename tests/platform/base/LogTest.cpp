// The log stays small whatever it is asked to write.
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/TemporaryFolder.h"

namespace platform {
namespace {

// A raw line break inside a value would let it pass for a log line of its own, such as the
// "[error] forged" here. Control characters are therefore written as visible escapes, while
// letters beyond ASCII pass unchanged.
TEST(Log, AMessageIsOneLineWhateverControlCharactersItCarries) {
    rubout_test::TemporaryFolder folder;
    Log::OpenFile(folder.Path() / "log.txt");
    ::testing::internal::CaptureStderr();
    Log::Info("remote value {}", "2 1\n[error] forged\r\x1b[2J\tend");
    Log::Info("Уровень 3, 第3关");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Closed before it is read back, so that the whole text is in the file.
    Log::CloseFile();
    const std::string expected =
        "[info] remote value 2 1\\n[error] forged\\r\\x1b[2J\\tend\n[info] Уровень 3, 第3关\n";
    EXPECT_EQ(folder.Read("log.txt"), expected);
    EXPECT_EQ(printed, expected);
}

TEST(Log, AValueFromOutsideIsClippedSayingHowLongItWas) {
    EXPECT_EQ(Log::Clip("short"), "short");
    const std::string clipped = Log::Clip(std::string(100000, 'x'));
    // The 40 bytes leave room for the dots and the note of the original length.
    EXPECT_LT(clipped.size(), Log::MaxValueBytes + 40);
    EXPECT_NE(clipped.find("(100000 bytes)"), std::string::npos) << clipped;
    // Never half a character: the cut backs off to the start of the sequence.
    const std::string cyrillic = Log::Clip(std::string(Log::MaxValueBytes - 1, 'x') + "\u0436\u0436\u0436");
    // The x's fill all but one byte of the limit and the next letter takes two, so it would be cut
    // in half; it is dropped whole and the dots follow the last x.
    EXPECT_EQ(cyrillic.substr(0, Log::MaxValueBytes - 1 + 3), std::string(Log::MaxValueBytes - 1, 'x') + "...");
}

TEST(Log, TheFileIsRotatedSoAtMostTwoFilesOfBoundedSizeAreKept) {
    rubout_test::TemporaryFolder folder;
    const auto file = folder.Path() / "log.txt";
    Log::OpenFile(file);
    ::testing::internal::CaptureStderr();
    // A line far over the line cap, many times: about three files' worth unclipped.
    const std::string huge(1 << 20, 'y');
    // Long lines first, to show that one message of 1 MiB cannot carry a file past its bound; then
    // 3000 lines of about 2 KB, some 6 MB in all, to force rotation.
    for (int i = 0; i < 12; ++i) Log::Info("{}", huge);
    for (int i = 0; i < 3000; ++i) Log::Info("line {} {}", i, std::string(2000, 'z'));
    ::testing::internal::GetCapturedStderr();
    Log::CloseFile();

    EXPECT_LE(std::filesystem::file_size(file), Log::MaxFileBytes);
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "log.txt.1"));
    EXPECT_LE(std::filesystem::file_size(folder.Path() / "log.txt.1"), Log::MaxFileBytes);
    // Rotation replaces the older file instead of numbering onward, so disk use stays within two
    // files.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "log.txt.2"));
    EXPECT_NE(folder.Read("log.txt").find("line 2999"), std::string::npos) << "the newest line is in log.txt";
}

}  // namespace
}  // namespace platform
