/*
 * Checks that the SDK agrees to a rate prompt once for a data folder, and not again in the same
 * run or in a later one.
 */
#include "platform/sdk/OrvexSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class RatePromptGateTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    fs::path root = fs::temp_directory_path() / fmt::format("rubout-rate-{}", ::getpid());
};

TEST_F(RatePromptGateTest, SaysYesOncePerDeviceAcrossStarts) {
    const fs::path dataDir = root / "data";
    // Both rounds use a new SDK on the same folder. The first gets one yes and then a no; the
    // second gets no at once, so the answer must have been kept on disk.
    for (const bool firstStart : {true, false}) {
        OrvexSdk sdk;
        EXPECT_FALSE(sdk.ShouldShowRatePrompt(0)) << "not before start-up";
        sdk.Initialize({.dataDir = dataDir});
        sdk.FinishStartUp();
        EXPECT_EQ(sdk.ShouldShowRatePrompt(0), firstStart);
        EXPECT_FALSE(sdk.ShouldShowRatePrompt(0));
    }
}

}  // namespace
}  // namespace platform
