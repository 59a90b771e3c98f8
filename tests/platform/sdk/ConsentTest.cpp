/*
 * Checks how a privacy region in the settings becomes an answer on consent rules, and what remains
 * on disk after consent is revoked. The first two tests parse settings directly and need no SDK.
 * The last runs a whole OrvexSdk inside a block, so that its destructor has finished the writes
 * before the stored file and the log are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/sdk/OrvexSdk.h"
#include "platform/sdk/OrvexSettings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The optional keeps three answers apart: rules apply, rules don't apply, and nothing known
// because no region was given.
struct RegionCase {
    const char* settings;
    std::optional<bool> rulesApply;
};

TEST(Consent, ThePrivacyRegionOfTheSettingsDecidesWhetherConsentRulesApply) {
    const RegionCase cases[] = {
        {R"({"consent": {"region": "EEA"}})", true}, {R"({"consent": {"region": "UK"}})", true},
        {R"({"consent": {"region": "US"}})", false}, {R"({"consent": {}})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.settings);
        EXPECT_EQ(OrvexSettings::FromJson(nlohmann::json::parse(c.settings), "test").ConsentRulesApply(),
                  c.rulesApply);
    }
}

TEST(Consent, ABrokenConsentEntryIsReportedAndGivesNoAnswer) {
    for (const char* broken : {R"({"consent": "EEA"})", R"({"consent": {"region": 7}})"}) {
        SCOPED_TRACE(broken);
        // The error count is a running total, so it is taken just before parsing and compared as a
        // difference: exactly one report per broken entry.
        const std::size_t errors = Log::ErrorCount();
        EXPECT_EQ(OrvexSettings::FromJson(nlohmann::json::parse(broken), "test").ConsentRulesApply(), std::nullopt);
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
    }
}

class ConsentRevocation : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    fs::path root = fs::temp_directory_path() / fmt::format("rubout-consent-{}", ::getpid());
};

TEST_F(ConsentRevocation, IsRememberedInTheDataFolderAndRecordedInTheLog) {
    const fs::path dataDir = root / "data";
    fs::create_directories(dataDir);
    // The log file sits in root rather than in dataDir, so root must exist first; creating dataDir
    // makes both.
    Log::OpenFile(root / "log.txt");
    {
        OrvexSdk sdk;
        OrvexSettings settings;
        settings.consentRegion = "EEA";
        sdk.Initialize({.dataDir = dataDir, .settings = settings});
        EXPECT_EQ(sdk.ConsentRulesApply(), true) << "known before the start-up work is done";
        sdk.RevokeConsent();
        // Revoking twice must leave the same stored state as revoking once.
        sdk.RevokeConsent();
    }  // the SDK waits for its writes as it goes
    Log::CloseFile();
    const nlohmann::json stored = nlohmann::json::parse(std::ifstream(dataDir / OrvexSdk::ConsentFile));
    EXPECT_EQ(stored.value("consent", ""), "revoked");
    // A leftover temporary would mean that the write was not carried through to the final name.
    EXPECT_FALSE(fs::exists(dataDir / "consent.json.tmp"));
    std::stringstream log;
    log << std::ifstream(root / "log.txt").rdbuf();
    EXPECT_NE(log.str().find("consent is revoked"), std::string::npos) << log.str();
}

}  // namespace
}  // namespace platform
