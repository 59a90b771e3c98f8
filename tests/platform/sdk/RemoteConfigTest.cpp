/*
 * Checks which JSON values a RemoteConfig accepts, how it reads them back and what it reports.
 * Whole numbers that fit 32 bits and strings are kept; other kinds are left out with one error
 * each. Reading a key as the wrong kind gives the same answer as an absent key, but also logs an
 * error. The error count runs on across tests, so each test compares differences.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/sdk/RemoteConfig.h"

namespace platform {
namespace {

using nlohmann::json;

TEST(RemoteConfig, KeepsIntegersAndStringsAndReportsEveryOtherKindOfValue) {
    const std::size_t errorsBefore = Log::ErrorCount();
    // Of the eight entries, three are kept: "negative", "largest" and "text". The other five give
    // the five errors. 2147483647 is the largest value that fits.
    const RemoteConfig config = RemoteConfig::FromJson(
        json{{"fraction", 1.5}, {"flag", true}, {"list", json::array({1})}, {"nothing", nullptr},
             {"huge", 4294967296LL}, {"negative", -4}, {"largest", 2147483647}, {"text", "2 1"}},
        "test");
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 5u);
    // The size matters because a dropped value reads as 0, and 4294967296 cut to 32 bits would
    // also be 0; only the size and the error count tell the two apart.
    EXPECT_EQ(config.Size(), 3u);
    EXPECT_EQ(config.GetInt("negative"), -4);
    EXPECT_EQ(config.GetInt("largest"), 2147483647);
    EXPECT_EQ(config.GetString("text"), "2 1");
    EXPECT_EQ(config.GetInt("fraction"), 0);
    EXPECT_EQ(config.GetInt("huge"), 0);
}

// The kind is all a message says of a value; it must still be the right kind.
TEST(RemoteConfig, AWholeNumberBeyond32BitsWrittenWithAnExponentIsNotCalledAFraction) {
    ::testing::internal::CaptureStderr();
    // An exponent makes the parser's value a floating-point one, yet 1e300 has no fractional part.
    // The message must therefore judge the value and not its storage type.
    RemoteConfig::FromJson(json{{"big", 1e300}, {"half", 0.5}}, "test");
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("'big' is a whole number beyond 32 bits"), std::string::npos) << logged;
    EXPECT_NE(logged.find("'half' is a fraction"), std::string::npos) << logged;
}

TEST(RemoteConfig, ADocumentThatIsNotAnObjectIsReportedAndGivesNoValues) {
    for (const json& document : {json::array({1, 2}), json("text"), json(3)}) {
        const std::size_t errorsBefore = Log::ErrorCount();
        EXPECT_TRUE(RemoteConfig::FromJson(document, "test").Empty()) << document;
        // One error for the whole document, not one for each element: the array of two also counts
        // once.
        EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1u) << document;
    }
}

TEST(RemoteConfig, AbsentKeysReadAsZeroAndNoString) {
    const RemoteConfig config;
    EXPECT_EQ(config.GetInt("gameplay_zunPromo"), 0);
    EXPECT_EQ(config.GetString("gameplay_sequence1"), std::nullopt);
}

TEST(RemoteConfig, ANumberWrittenAsAStringIsNoIntegerAndIsReportedOnce) {
    const RemoteConfig config = RemoteConfig::FromJson(json{{"gameplay_zunPromo", "1"}}, "test");
    // Taken after parsing, because the string "1" is a valid value by itself. The fault lies in
    // reading it as an integer, and the second read must not log it again.
    const std::size_t errorsBefore = Log::ErrorCount();
    EXPECT_EQ(config.GetInt("gameplay_zunPromo"), 0);
    EXPECT_EQ(config.GetInt("gameplay_zunPromo"), 0);
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1u);
    EXPECT_EQ(config.GetString("gameplay_zunPromo"), "1");
}

TEST(RemoteConfig, AnIntegerWhereAStringIsExpectedReadsAsNoString) {
    const RemoteConfig config = RemoteConfig::FromJson(json{{"gameplay_sequence1", 3}}, "test");
    const std::size_t errorsBefore = Log::ErrorCount();
    EXPECT_EQ(config.GetString("gameplay_sequence1"), std::nullopt);
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1u);
}

TEST(RemoteConfig, SurvivesARoundTripThroughJson) {
    const json document{{"gameplay_zunPromo", 1}, {"gameplay_sequence1", "3 2 1"}};
    // The document holds one value of each kept kind; the integer must come back as a number and
    // not as text.
    EXPECT_EQ(RemoteConfig::FromJson(document, "test").ToJson(), document);
}

}  // namespace
}  // namespace platform
