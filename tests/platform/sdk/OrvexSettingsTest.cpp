/*
 * Checks how SDK settings are read from a shipped file, with an optional overlay laid over it
 * field by field. A field that is broken keeps its default and is reported, and the report must
 * not give away a secret. Tests write their own files into a temporary folder, except where they
 * check the settings file in the repository. Faults are judged by the error count and, where
 * wording matters, by the captured standard error output.
 */
#include "platform/sdk/OrvexSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Used in two ways: as a value that must load unchanged, and as text that must not turn up in the
// log.
constexpr const char* Secret = "Zq8Xw2Lm4Np6Rt0Vb3Cd5Fg7Hj9Kk1Ss";

class OrvexSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / fmt::format("rubout-orvex-{}-{}", ::getpid(), test->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(root / name) << text;
        return root / name;
    }
    fs::path root;
};

TEST_F(OrvexSettingsTest, TheOverlayReplacesOnlyTheFieldsItNames) {
    // The doubled braces are how fmt writes a literal brace; the single pair takes the secret.
    const fs::path shipped = Write("orvex.json", fmt::format(R"({{"keys": {{"APP_KEY_ANDROID": "abcdefg",
        "APP_SECRET_ANDROID": "{}"}}, "rewarded": {{"readySeconds": 2, "fill": "always", "durationSeconds": 12}}}})",
                                                             Secret));
    const fs::path overlay = Write("data-orvex.json", R"({"rewarded": {"fill": "every other", "retrySeconds": 4}})");
    // The overlay names "fill" and "retrySeconds" only. So 2 and 12 come from the shipped file, 4
    // is added by the overlay, and "every other" replaces "always" within the same "rewarded"
    // object.
    const OrvexSettings settings = OrvexSettings::Load(shipped, overlay);
    EXPECT_EQ(settings.Key("APP_KEY_ANDROID"), "abcdefg");
    EXPECT_EQ(settings.Key("APP_SECRET_ANDROID"), Secret);
    // A key that is not in the file reads as an empty string.
    EXPECT_EQ(settings.Key("APP_KEY_IOS"), "");
    EXPECT_EQ(settings.rewarded.readySeconds, 2);
    EXPECT_EQ(settings.rewarded.durationSeconds, 12);
    EXPECT_EQ(settings.rewarded.retrySeconds, 4);
    EXPECT_EQ(settings.rewarded.fill, RewardedFill::EveryOther);
    EXPECT_EQ(OrvexSettings::Load(shipped, root / "absent.json").rewarded.fill, RewardedFill::Always)
        << "no overlay file is no change";
}

TEST_F(OrvexSettingsTest, BrokenFieldsAreReportedWithoutTheirValuesAndKeepTheirDefaults) {
    // Each document breaks one thing: a wrong type, a whole section of the wrong kind, an unknown
    // word, a number out of range or an address that is not accepted. The one with the secret is
    // also cut off, since a parser's own error message may quote the text around the fault.
    const std::string broken[] = {
        R"({"keys": {"APP_SECRET_IOS": 42}})",          R"({"keys": ["x"]})",
        R"({"rewarded": {"readySeconds": -1}})",        R"({"rewarded": {"fill": "sometimes"}})",
        R"({"rewarded": {"durationSeconds": "long"}})", R"({"rewarded": 3})",
        R"({"connection": {"pingAddress": "localhost"}})", R"({"connection": {"pingAddress": 2130706433}})",
        R"({"connection": "127.0.0.2"})",
        fmt::format(R"({{"keys": {{"APP_SECRET_IOS": "{}"}}, )", Secret),
        // Beyond a float (and so infinite seconds), beyond a double, beyond an hour.
        R"({"rewarded": {"durationSeconds": 1e39}})",   R"({"rewarded": {"readySeconds": 1e400}})",
        R"({"rewarded": {"retrySeconds": 86400}})",
    };
    for (const std::string& text : broken) {
        const std::size_t errorsBefore = Log::ErrorCount();
        ::testing::internal::CaptureStderr();
        // Every round writes the same file name again, so only the current document is loaded.
        const OrvexSettings settings = OrvexSettings::Load(Write("orvex.json", text));
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_GT(Log::ErrorCount(), errorsBefore) << text;
        // The message must still say where the fault is, even though it leaves out the value.
        EXPECT_NE(logged.find("SDK settings"), std::string::npos) << text;
        EXPECT_EQ(logged.find(Secret), std::string::npos) << text;
        // Compared with a fresh RewardedSettings, so the test keeps holding when the default
        // seconds change. All fields are checked for each document, which also shows that one
        // broken field doesn't disturb the others.
        EXPECT_EQ(settings.rewarded.readySeconds, RewardedSettings{}.readySeconds) << text;
        EXPECT_EQ(settings.rewarded.fill, RewardedFill::Always) << text;
        EXPECT_EQ(settings.rewarded.durationSeconds, RewardedSettings{}.durationSeconds) << text;
        EXPECT_EQ(settings.rewarded.retrySeconds, RewardedSettings{}.retrySeconds) << text;
        EXPECT_EQ(settings.Key("APP_SECRET_IOS"), "") << text;
        EXPECT_EQ(settings.pingAddress, OrvexSettings::LoopbackAddress) << text;
    }
}

TEST_F(OrvexSettingsTest, TheProbedAddressComesFromTheFileAndItsOverlay) {
    // An empty object is valid, so this shows the default address by itself, with no fault
    // involved.
    EXPECT_EQ(OrvexSettings::Load(Write("empty.json", "{}")).pingAddress, "127.0.0.1")
        << "without a setting the check probes this machine";
    const fs::path shipped = Write("orvex.json", R"({"connection": {"pingAddress": "127.0.0.2"}})");
    EXPECT_EQ(OrvexSettings::Load(shipped).pingAddress, "127.0.0.2");
    const fs::path overlay = Write("data-orvex.json", R"({"connection": {"pingAddress": "127.0.0.3"}})");
    EXPECT_EQ(OrvexSettings::Load(shipped, overlay).pingAddress, "127.0.0.3");
    EXPECT_EQ(OrvexSettings::Load(fs::path(RUBOUT_SOURCE_DIR) / "content/config/orvex.json").pingAddress,
              "127.0.0.1")
        << "this repository's runs, windowed ones too, only ever probe this machine";
}

// Merging an overlay nested this deep used to overflow the stack at every start.
TEST_F(OrvexSettingsTest, AnOverlayNestedTooDeepIsReportedAndTheShippedFileStillHolds) {
    const fs::path shipped = Write("orvex.json", R"({"rewarded": {"readySeconds": 2}})");
    // The deep value sits under "rewarded", the same name the shipped file uses, so a merge would
    // have to deal with it.
    const std::string deep = R"({"rewarded": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const fs::path overlay = Write("data-orvex.json", deep);
    const std::size_t errorsBefore = Log::ErrorCount();
    const OrvexSettings settings = OrvexSettings::Load(shipped, overlay);
    EXPECT_GT(Log::ErrorCount(), errorsBefore);
    // The overlay is dropped as a whole, and the 2 seconds from the shipped file remain.
    EXPECT_EQ(settings.rewarded.readySeconds, 2);
}

TEST_F(OrvexSettingsTest, TheShippedFileHoldsKeysAndSecretsOfTheRightForm) {
    const OrvexSettings settings = OrvexSettings::Load(fs::path(RUBOUT_SOURCE_DIR) / "content/config/orvex.json");
    // An app key is seven lower-case letters from a to z. On a mismatch the message gives the
    // entry's name and the length, not the key.
    for (const char* name : {"APP_KEY_ANDROID", "APP_KEY_IOS"}) {
        const std::string& key = settings.Key(name);
        EXPECT_EQ(key.size(), 7u) << name;
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << name;
    }
    // A secret is 32 letters or digits. As with the keys, a failure names the entry without
    // printing its value.
    for (const char* name : {"APP_SECRET_ANDROID", "APP_SECRET_IOS"}) {
        const std::string& secret = settings.Key(name);
        EXPECT_EQ(secret.size(), 32u) << name;
        // The character is taken as unsigned because std::isalnum is undefined for negative values
        // other than EOF, which a plain char can hold.
        EXPECT_TRUE(std::all_of(secret.begin(), secret.end(), [](unsigned char c) { return std::isalnum(c); }))
            << name;
    }
}

}  // namespace
}  // namespace platform
