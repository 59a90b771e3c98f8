/*
 * Checks how DataManager keeps the player's position, lap and switches in a StoredSettings object,
 * and how it raises notifications on the hub when a switch is written. The tests write on one side
 * and read on the other, through the manager or directly in the store by key, which shows that the
 * store is the only place the values live. Most use the fixture's in-memory store; the test for
 * damaged values opens one from a temporary folder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include <nlohmann/json.hpp>

#include "platform/base/TemporaryFolder.h"

namespace rubout {
namespace {

class PlayerData : public ::testing::Test {
protected:
    PlayerData() {
        hub.Init();
        data.eventManager = &hub;
        data.settings = &store;
        // The lambda reads the member at each call, so a test can change the number of levels
        // after the fixture is built.
        data.numOfLevels = [this] { return levels; };
    }

    platform::StoredSettings store;  // in memory: never opened
    EventManager hub;
    DataManager data;
    int levels = 60;
};

struct LevelNumCase {
    int levelIndex, lap, fix, levels, levelNum;
};

// The number is index + lap * levels + fix + 1: index 12 on lap 2 of 60 levels gives 12 + 120 + 1
// = 133, and index 50 with a correction of 60 gives 111. In the last case 2 * INT_MAX wraps to -2,
// and adding 1 leaves -1.
TEST_F(PlayerData, LevelNumCountsOnAcrossLapsWithTheCorrectionAndWrapsAt32Bits) {
    const LevelNumCase cases[] = {
        {0, 0, 0, 60, 1},   {59, 0, 0, 60, 60}, {0, 1, 0, 60, 61},
        {12, 2, 0, 60, 133}, {50, 0, 60, 60, 111},
        {INT_MAX, 0, 0, 60, INT_MIN},  // the shown number wraps like the 32-bit original
        {0, INT_MAX, 0, 2, -1},
    };
    for (const LevelNumCase& c : cases) {
        store.SetInt("Level", c.levelIndex);
        store.SetInt("Lap", c.lap);
        store.SetInt("LevelNumUpdateFix", c.fix);
        levels = c.levels;
        EXPECT_EQ(data.LevelNum(), c.levelNum) << c.levelIndex << ", lap " << c.lap << ", fix " << c.fix;
    }
}

TEST_F(PlayerData, AFreshInstallationReadsPositionZeroNoCorrectionAndEverySwitchOn) {
    EXPECT_EQ(data.LevelIndex(), 0);
    EXPECT_EQ(data.Lap(), 0);
    EXPECT_EQ(data.LevelNumUpdateFix(), 0);
    EXPECT_EQ(data.SavedLevelSequenceLength(), 0);
    EXPECT_TRUE(data.IsSoundOn());
    EXPECT_TRUE(data.IsMusicOn());
    EXPECT_TRUE(data.IsVibroOn());
    EXPECT_EQ(data.LevelNum(), 1);
}

TEST_F(PlayerData, PropertiesReadAndWriteTheStoreUnderTheirKeysAtEveryCall) {
    data.SetLevelIndex(7);
    data.SetLap(2);
    data.SetLevelNumUpdateFix(30);
    data.SetSavedLevelSequenceLength(50);
    EXPECT_EQ(store.GetInt("Level"), 7);
    EXPECT_EQ(store.GetInt("Lap"), 2);
    EXPECT_EQ(store.GetInt("LevelNumUpdateFix"), 30);
    // This key is shorter than the property's name; renaming it would orphan values already
    // stored.
    EXPECT_EQ(store.GetInt("SavedLength"), 50);
    store.SetInt("Level", 9);
    EXPECT_EQ(data.LevelIndex(), 9) << "no cached value";
}

// Pointers to members let one loop drive the three getter and setter pairs.
struct SwitchCase {
    const char* key;
    bool (DataManager::*get)() const;
    void (DataManager::*set)(bool);
};

TEST_F(PlayerData, SwitchesStoreOneOrZeroAndRaiseTheirNotificationEvenWhenUnchanged) {
    std::vector<std::string> raised;
    SettingsEvents& events = hub.settingsEvents;
    events.SoundStateChanged.Attach(this, "log", [&raised] { raised.push_back("Sound"); });
    events.MusicStateChanged.Attach(this, "log", [&raised] { raised.push_back("Music"); });
    events.VibroStateChanged.Attach(this, "log", [&raised] { raised.push_back("Vibration"); });
    const SwitchCase cases[] = {
        {"Sound", &DataManager::IsSoundOn, &DataManager::SetSoundOn},
        {"Music", &DataManager::IsMusicOn, &DataManager::SetMusicOn},
        {"Vibration", &DataManager::IsVibroOn, &DataManager::SetVibroOn},
    };
    for (const SwitchCase& c : cases) {
        raised.clear();
        // Writing to the store directly raises nothing, so the three entries expected below come
        // from the three setter calls alone, the last of which writes 0 over 0.
        store.SetInt(c.key, 7);
        EXPECT_TRUE((data.*c.get)()) << c.key << ": any value but 0 is on";
        (data.*c.set)(true);
        EXPECT_EQ(store.GetInt(c.key), 1) << c.key;
        (data.*c.set)(false);
        EXPECT_EQ(store.GetInt(c.key), 0) << c.key;
        EXPECT_FALSE((data.*c.get)()) << c.key;
        (data.*c.set)(false);
        // The handlers log the same text as the key, so three copies of the key are the whole
        // expected log.
        EXPECT_EQ(raised, (std::vector<std::string>(3, c.key))) << "each write raises its own notification only";
    }
}

TEST_F(PlayerData, TheStyleIsTheDefaultUntilOneIsChosen) {
    const LocalizationStyleConfig latin, cjk;
    data.defaultLcalizationStyleConfig = &latin;
    // Styles are compared by address, since the manager hands back the pointer it was given.
    EXPECT_EQ(data.LocalizationConfig(), &latin);
    data.SetLocalizationConfig(&cjk);
    EXPECT_EQ(data.LocalizationConfig(), &cjk);
    data.Init();
    EXPECT_EQ(data.LocalizationConfig(), &cjk) << "a style chosen in the loading scene survives Init";
}

TEST_F(PlayerData, InitSwitchesTheGameSegmentOffAndLeavesStoredValues) {
    data.SetLevelIndex(4);
    data.GameSegment = true;
    data.Init();
    EXPECT_FALSE(data.GameSegment);
    EXPECT_EQ(data.LevelIndex(), 4);
}

// Only the negative value is reset: {-3, 2} becomes {0, 2} with sum 2, and {4, -1} becomes {4, 0}
// with sum 4. The untouched text goes to settings.json.corrupt, while settings.json is rewritten
// with 0 under the bad key.
TEST_F(PlayerData, ANegativeStoredPositionIsReadAsZeroByKeyAndTheFileKept) {
    const char* texts[] = {R"({"Level": -3, "Lap": 2})", R"({"Level": 4, "Lap": -1})"};
    for (const char* text : texts) {
        rubout_test::TemporaryFolder folder;
        folder.Write("settings.json", text);
        platform::StoredSettings opened;
        opened.Open(folder.Path());
        // The store is local to this pass of the loop, so the manager may use it only until the
        // pass ends.
        data.settings = &opened;
        // Picks the key that holds the negative number, which the warning must quote.
        const std::string key = nlohmann::json::parse(text)["Level"] < 0 ? "Level" : "Lap";
        ::testing::internal::CaptureStderr();
        data.Init();
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find("[warning]"), std::string::npos) << logged;
        EXPECT_NE(logged.find('"' + key + '"'), std::string::npos) << logged;
        EXPECT_GE(data.LevelIndex(), 0) << text;
        EXPECT_GE(data.Lap(), 0) << text;
        EXPECT_EQ(data.LevelIndex() + data.Lap(), key == "Level" ? 2 : 4) << "the other value stays";
        EXPECT_EQ(folder.Read("settings.json.corrupt"), text);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json"))[key], 0);
    }
}

TEST_F(PlayerData, WithoutAStoreItFailsLoudlyInsteadOfLosingProgress) {
    data.settings = nullptr;
    EXPECT_THROW(data.SetLevelIndex(3), std::logic_error);
}

}  // namespace
}  // namespace rubout
