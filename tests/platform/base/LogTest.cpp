#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/TemporaryFolder.h"

namespace platform {
namespace {

TEST(Log, AMessageIsOneLineWhateverControlCharactersItCarries) {
    rubout_test::TemporaryFolder folder;
    Log::OpenFile(folder.Path() / "log.txt");
    ::testing::internal::CaptureStderr();
    Log::Info("remote value {}", "2 1\n[error] forged\r\x1b[2J\tend");
    Log::Info("Уровень 3, 第3关");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Log::CloseFile();
    const std::string expected =
        "[info] remote value 2 1\\n[error] forged\\r\\x1b[2J\\tend\n[info] Уровень 3, 第3关\n";
    EXPECT_EQ(folder.Read("log.txt"), expected);
    EXPECT_EQ(printed, expected);
}

}  // namespace
}  // namespace platform
