/*
 * Checks how the SDK starts, where its remote configuration comes from and what it remembers for
 * the next start. A test writes a configuration file, starts an SDK on it and compares both the
 * values in memory and the JSON stored in the data folder. Starting a further SDK on the same data
 * folder stands for the next run of the game. A given file that can be used replaces the
 * remembered values; one that can't leaves them alone and raises the error count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/sdk/OrvexSdk.h"
#include "platform/sdk/RemoteConfigStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class OrvexSdkStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / fmt::format("rubout-sdk-{}-{}", ::getpid(), test->name());
        fs::remove_all(root);
        fs::create_directories(root);
        // Only the path is set; the folder is not created. Tests that need files in it before
        // start-up make it themselves, and the others leave that to the SDK.
        dataDir = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path WriteFile(const std::string& name, const std::string& text) {
        const fs::path file = root / name;
        std::ofstream(file) << text;
        return file;
    }

    // Starts an SDK as the game does and waits, frame by frame, until it is up.
    void StartUp(OrvexSdk& sdk, std::optional<fs::path> remoteConfigFile) {
        // Passing no file at all differs from passing a missing one: without a file the SDK uses
        // what it remembers, while a missing file is an error.
        sdk.Initialize({.dataDir = dataDir, .remoteConfigFile = std::move(remoteConfigFile)});
        // Initialize returns before the work is done, so the state is polled every millisecond.
        // The limit of 10000 polls, at least ten seconds, turns a start-up that hangs into a
        // failure.
        for (int frame = 0; frame < 10000 && !sdk.IsInitialized(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(sdk.IsInitialized());
    }

    // Reads the disk and not an SDK. Tests call it as soon as IsInitialized() is true, so the
    // store must be written by then.
    nlohmann::json Remembered() const {
        return nlohmann::json::parse(std::ifstream(dataDir / RemoteConfigStore::FileName));
    }

    fs::path root;
    fs::path dataDir;
};

TEST_F(OrvexSdkStartUp, ReadsTheGivenRemoteConfigurationAndRemembersItForTheNextStart) {
    // One integer and one string, the two kinds of value the configuration can hold.
    const fs::path given = WriteFile("remote.json", R"({"gameplay_zunPromo": 1, "gameplay_sequence1": "2 1"})");
    {
        // The block destroys the first SDK before the next start, so the values can reach the
        // second one only through the data folder.
        OrvexSdk sdk;
        StartUp(sdk, given);
        EXPECT_EQ(sdk.InitializationProgress(), 1.0f);
        EXPECT_EQ(sdk.GetRemoteConfig().GetInt("gameplay_zunPromo"), 1);
        EXPECT_EQ(sdk.GetRemoteConfig().GetString("gameplay_sequence1"), "2 1");
    }
    OrvexSdk nextStart;
    StartUp(nextStart, std::nullopt);
    EXPECT_EQ(nextStart.GetRemoteConfig().GetInt("gameplay_zunPromo"), 1);
    EXPECT_EQ(nextStart.GetRemoteConfig().GetString("gameplay_sequence1"), "2 1");
    EXPECT_FALSE(fs::exists(dataDir / (std::string(RemoteConfigStore::FileName) + ".tmp")));
}

TEST_F(OrvexSdkStartUp, ANewlyGivenConfigurationReplacesTheRememberedOne) {
    OrvexSdk first;
    StartUp(first, WriteFile("first.json", R"({"gameplay_zunPromo": 1, "gameplay_sequence1": "3"})"));
    OrvexSdk second;
    StartUp(second, WriteFile("second.json", R"({"gameplay_sequence1": "4 4"})"));
    // The new file doesn't mention this key, so it reads as 0: the remembered values are replaced
    // as a whole, not merged key by key.
    EXPECT_EQ(second.GetRemoteConfig().GetInt("gameplay_zunPromo"), 0);
    EXPECT_EQ(Remembered(), (nlohmann::json{{"gameplay_sequence1", "4 4"}}));
}

TEST_F(OrvexSdkStartUp, AGivenFileThatIsBrokenIsReportedAndTheRememberedValuesStay) {
    OrvexSdk earlier;
    StartUp(earlier, WriteFile("good.json", R"({"gameplay_zunPromo": 5})"));
    // Well-formed JSON, but 100000 arrays deep, to check that nesting alone is reported as a fault
    // and doesn't bring the process down.
    const std::string deep = R"({"x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The cases fail in different ways: bad syntax, an array or a string where an object is
    // needed, a number too large for a double, and extreme nesting.
    for (const std::string& text : {std::string("{not json"), std::string("[1, 2]"), std::string("\"1 2 3\""),
                                    std::string(R"({"gameplay_zunPromo": 1e400})"), deep}) {
        // Cut to 40 characters because the nested document is over 200000 characters long and
        // would flood the failure message.
        SCOPED_TRACE(text.substr(0, 40));
        const std::size_t errorsBefore = Log::ErrorCount();
        OrvexSdk sdk;
        StartUp(sdk, WriteFile("broken.json", text));
        EXPECT_GT(Log::ErrorCount(), errorsBefore);
        EXPECT_EQ(sdk.GetRemoteConfig().GetInt("gameplay_zunPromo"), 5);
        // The stored file must be untouched too, or a broken download would still cost the player
        // the good values at the next start.
        EXPECT_EQ(Remembered(), (nlohmann::json{{"gameplay_zunPromo", 5}}));
    }
    // A folder where the file should be cannot be read: ignored like a missing file.
    fs::create_directories(root / "folder.json");
    OrvexSdk sdk;
    StartUp(sdk, root / "folder.json");
    EXPECT_EQ(sdk.GetRemoteConfig().GetInt("gameplay_zunPromo"), 5);
}

TEST_F(OrvexSdkStartUp, TemporariesLeftByAKilledRunAreRemovedAtStart) {
    // The temporaries have to be there before the SDK starts, so the data folder is made here.
    fs::create_directories(dataDir);
    const fs::path temporaries[] = {dataDir / (std::string(RemoteConfigStore::FileName) + ".tmp"),
                                    dataDir / (std::string(OrvexSdk::ConsentFile) + ".tmp")};
    for (const fs::path& temporary : temporaries) std::ofstream(temporary) << "{\"half";
    OrvexSdk sdk;
    StartUp(sdk, std::nullopt);
    for (const fs::path& temporary : temporaries) EXPECT_FALSE(fs::exists(temporary)) << temporary;
}

TEST_F(OrvexSdkStartUp, AMissingGivenFileIsReportedAndPlayGoesOnWithoutValues) {
    const std::size_t errorsBefore = Log::ErrorCount();
    OrvexSdk sdk;
    StartUp(sdk, root / "absent.json");
    EXPECT_GT(Log::ErrorCount(), errorsBefore);
    // Nothing was remembered earlier in this fresh folder, so the configuration ends up empty.
    EXPECT_TRUE(sdk.GetRemoteConfig().Empty());
}

TEST_F(OrvexSdkStartUp, OnlyTheValidValuesOfTheGivenFileAreRemembered) {
    OrvexSdk sdk;
    // The fraction and the list are dropped one by one, while the valid string in the same file is
    // kept. Only that string reaches the store, so bad values are not reported again from there at
    // the next start.
    StartUp(sdk, WriteFile("mixed.json", R"({"gameplay_zunPromo": 0.5, "gameplay_sequence1": "1 2", "x": [1]})"));
    EXPECT_EQ(sdk.GetRemoteConfig().GetInt("gameplay_zunPromo"), 0);
    EXPECT_EQ(Remembered(), (nlohmann::json{{"gameplay_sequence1", "1 2"}}));
}

TEST_F(OrvexSdkStartUp, ABrokenRememberedFileIsReportedAndGivesNoValues) {
    fs::create_directories(dataDir);
    // The text stops after the colon, as a file does when its writing was interrupted.
    std::ofstream(dataDir / RemoteConfigStore::FileName) << "{\"gameplay_zunPromo\": ";
    const std::size_t errorsBefore = Log::ErrorCount();
    OrvexSdk sdk;
    StartUp(sdk, std::nullopt);
    EXPECT_GT(Log::ErrorCount(), errorsBefore);
    EXPECT_TRUE(sdk.GetRemoteConfig().Empty());
}

TEST_F(OrvexSdkStartUp, HasNoValuesAndNoProgressBeforeItIsStarted) {
    OrvexSdk sdk;
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(sdk.InitializationProgress(), 0.0f);
    EXPECT_TRUE(sdk.GetRemoteConfig().Empty());
}

TEST_F(OrvexSdkStartUp, ASecondInitializeIsIgnored) {
    OrvexSdk sdk;
    StartUp(sdk, WriteFile("first.json", R"({"gameplay_zunPromo": 1})"));
    sdk.Initialize({.dataDir = dataDir, .remoteConfigFile = WriteFile("second.json", R"({"gameplay_zunPromo": 2})")});
    // True straight after the second call, with no waiting: the call neither restarts the SDK nor
    // reads the second file, so the value stays 1.
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.GetRemoteConfig().GetInt("gameplay_zunPromo"), 1);
}

}  // namespace
}  // namespace platform
