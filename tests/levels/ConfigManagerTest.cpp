/*
 * Checks how ConfigManager combines its serialized settings with remote ones and with the device
 * language. A remote order is a text of level numbers that Init turns into a second sequence over
 * the same level objects, falling back to the serialized sequence when no number is usable. The
 * fixture swaps the remote values between calls and runs Init again to see the effect. A separate
 * test checks which localization style ends up in DataManager for a given language.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "levels/ConfigManager.h"
#include "platform/base/Log.h"

namespace rubout {
namespace {

using nlohmann::json;

// Hands out a reference to its own values, so a change made between two calls is seen by the next
// one.
struct FixedRemoteConfig : platform::RemoteConfigSource {
    platform::RemoteConfig values;
    const platform::RemoteConfig& GetRemoteConfig() override { return values; }
};

class RemoteLevelOrder : public ::testing::Test {
protected:
    RemoteLevelOrder() {
        manager.serializedLevelSequence = &serialized;
        manager.remoteConfig = &remote;
    }

    // Replaces the whole configuration: keys set by an earlier call are gone.
    void SetRemote(json values) { remote.values = platform::RemoteConfig::FromJson(values, "test"); }

    // The effective sequence as the letters of the serialized levels, or
    // "serialized" when it is the serialized sequence itself.
    std::string Effective() {
        // Init runs at each call, so one manager can go through many orders in a row.
        manager.Init();
        if (manager.levelSequence == &serialized) return "serialized";
        std::string letters;
        for (const auto& level : manager.levelSequence->levels) letters += level->level;
        return letters;
    }

    LevelSequence serialized = LevelSequence::FromJson(json{{"levels", {"A", "B", "C", "D", "E"}}}, "test");
    FixedRemoteConfig remote;
    ConfigManager manager;
};

struct OrderCase {
    const char* remote;
    const char* effective;
};

// Numbers count from 1 and anything outside 1 to 5 becomes the last level, also 0 and negatives.
// In "2 1  9 x 0 5" the 9 and the 0 clamp to E and the x is dropped, which leaves B, A, E, E, E.
// Only spaces separate entries: "1\t2" is one entry and no number, though whitespace around a
// number is accepted. 2147483647 still fits an int and clamps, while 2147483648 does not and is
// skipped.
TEST_F(RemoteLevelOrder, PicksSerializedLevelsByNumberClampsOutOfRangeAndSkipsNonNumbers) {
    const OrderCase cases[] = {
        {"2 1  9 x 0 5", "BAEEE"},
        {"3", "C"},
        {"0", "E"},
        {"-4", "E"},
        {"999", "E"},
        {"2147483647", "E"},
        {"+2", "B"},
        {"-0 1", "EA"},
        {"\t2", "B"},
        {"2\n", "B"},
        {" \t2\r\v\f ", "B"},
        {"1\t2 3", "C"},
        {"2147483648 -2147483649 1", "A"},
        {"+-2 ++2 - + 2x 0x1 1.0 1e1 4", "D"},
        {"1 1 2 2", "AABB"},
        {"5 4 3 2 1 1 2", "EDCBAAB"},
    };
    for (const auto& [order, expected] : cases) {
        SetRemote({{"gameplay_sequence1", order}});
        EXPECT_EQ(Effective(), expected) << "remote order \"" << order << "\"";
    }
}

TEST_F(RemoteLevelOrder, UsesTheSerializedSequenceItselfWithoutARemoteOrder) {
    for (const char* order : {"", "   ", "\t\n"}) {
        SetRemote({{"gameplay_sequence1", order}});
        EXPECT_EQ(Effective(), "serialized") << "remote order \"" << order << "\"";
    }
    SetRemote(json::object());
    EXPECT_EQ(Effective(), "serialized");
    // The source itself is optional, not just the key.
    manager.remoteConfig = nullptr;
    EXPECT_EQ(Effective(), "serialized");
}

TEST_F(RemoteLevelOrder, AnOrderThatNamesNoLevelIsReportedAndTheSerializedSequencePlayed) {
    for (const char* order : {"x", "a b\tc", "2147483648"}) {
        SetRemote({{"gameplay_sequence1", order}});
        // The count runs across the whole process, so only its growth during the call means
        // something.
        const std::size_t errorsBefore = platform::Log::ErrorCount();
        EXPECT_EQ(Effective(), "serialized") << "remote order \"" << order << "\"";
        EXPECT_EQ(platform::Log::ErrorCount() - errorsBefore, 1u) << "remote order \"" << order << "\"";
    }
}

TEST_F(RemoteLevelOrder, TheRemoteOrderIsNeverWrittenToTheLog) {
    // The orders cover one that is used and two that are refused, one of them with a line break
    // that would otherwise start a log line of its own.
    for (const char* order : {"3 1 4 1 5", "zebra\n[error] forged", "zebra"}) {
        SetRemote({{"gameplay_sequence1", order}});
        ::testing::internal::CaptureStderr();
        Effective();
        const std::string logged = ::testing::internal::GetCapturedStderr();
        // Something must still be logged about the sequence; silence would pass the check below
        // for the wrong reason.
        EXPECT_NE(logged.find("level sequence"), std::string::npos) << logged;
        for (const char* part : {"3 1 4", "zebra", "forged"})
            EXPECT_EQ(logged.find(part), std::string::npos) << "remote order \"" << order << "\":\n" << logged;
    }
}

// The manager owns the remote sequence through levelSequenceTemp, while levelSequence only points
// at whichever is in force. Repeating a number repeats the same object: "2 2" gives
// serialized.levels[1] twice.
TEST_F(RemoteLevelOrder, TheRemoteSequenceSharesTheSerializedLevelObjects) {
    SetRemote({{"gameplay_sequence1", "2 2"}});
    manager.Init();
    ASSERT_EQ(manager.levelSequence, manager.levelSequenceTemp.get());
    ASSERT_EQ(manager.levelSequence->levels.size(), 2u);
    EXPECT_EQ(manager.levelSequence->levels[0], serialized.levels[1]);
    EXPECT_EQ(manager.levelSequence->levels[1], serialized.levels[1]);
}

TEST_F(RemoteLevelOrder, AMissingSerializedSequenceIsReported) {
    manager.serializedLevelSequence = nullptr;
    const std::size_t errorsBefore = platform::Log::ErrorCount();
    manager.Init();
    EXPECT_EQ(manager.levelSequence, nullptr);
    EXPECT_EQ(platform::Log::ErrorCount() - errorsBefore, 1u);
}

TEST_F(RemoteLevelOrder, ZunPromoIsOnForAnyRemoteValueButZeroReadAtEachCall) {
    // With the key absent the promo is off. No Init runs in this test, so the value cannot come
    // from a copy made there.
    EXPECT_FALSE(manager.IsZunPromoEnabled());
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {-1, true}, {7, true}};
    for (const auto& [value, enabled] : cases) {
        SetRemote({{"gameplay_zunPromo", value}});
        EXPECT_EQ(manager.IsZunPromoEnabled(), enabled) << value;
    }
}

}  // namespace
}  // namespace rubout

namespace rubout {
namespace {

// The three Chinese tags share slot 8, and "sv" ends up in slot 0 together with "en". Slot 7,
// where "ja" belongs, is left null on purpose to reach the default style.
TEST(LocalizationStyleChoice, TheDeviceLanguagesSlotPicksTheStyleAndAnUnsetSlotLeavesTheDefault) {
    std::array<LocalizationStyleConfig, LanguageSlotCount> styles{};
    LocalizationStyleConfig fallback;
    struct Case {
        const char* language;
        const LocalizationStyleConfig* expected;
    };
    const Case cases[] = {
        {"zh-Hant", &styles[8]}, {"zh_TW", &styles[8]}, {"zh-Hans", &styles[8]}, {"en", &styles[0]},
        {"sv", &styles[0]},      {"ru", &styles[1]},    {"ko", &styles[9]},      {"ja", &fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        platform::Application application;
        application.SetLanguageOverride(c.language);
        DataManager data;
        data.defaultLcalizationStyleConfig = &fallback;
        ConfigManager config;
        config.dataManager = &data;
        config.application = &application;
        for (int slot = 0; slot < LanguageSlotCount; ++slot)
            if (slot != 7) config.localizationStyleConfig[static_cast<std::size_t>(slot)] = &styles[slot];
        config.SetLocalizationStyle();
        EXPECT_EQ(data.LocalizationConfig(), c.expected);
    }
}

}  // namespace
}  // namespace rubout
