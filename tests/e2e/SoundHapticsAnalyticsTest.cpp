// What a player hears, feels and what the game reports, through the real
// binary: a headless run writes sound_log.txt, haptics_log.txt and
// analytics.jsonl into its data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// One line of the sound log, split into its four parts.
struct Heard {
    long frame = 0;
    std::string channel, action, clip;
};

// "412 Game Sounds play win": the channel's name may hold spaces.
std::vector<Heard> SoundLog(const GameRun& game) {
    std::vector<Heard> heard;
    std::istringstream lines(GameRun::Read(game.DataDir() / "sound_log.txt"));
    for (std::string line; std::getline(lines, line);) {
        // The line is cut from both ends, which works as long as action and clip hold no spaces.
        // In "412 Game Sounds play win" the first space is at 3, the last at 20 and the one before
        // the action at 15, so the channel is the 11 characters from 4, "Game Sounds". Searching
        // back from last - 1 keeps the last space from being found twice.
        const auto first = line.find(' '), last = line.rfind(' ');
        const auto action = line.rfind(' ', last - 1);
        heard.push_back({std::stol(line.substr(0, first)), line.substr(first + 1, action - first - 1),
                         line.substr(action + 1, last - action - 1), line.substr(last + 1)});
    }
    return heard;
}

std::vector<long> PulseFrames(const GameRun& game) {
    std::vector<long> frames;
    std::istringstream lines(GameRun::Read(game.DataDir() / "haptics_log.txt"));
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.substr(line.find(' ') + 1), "light");
        // stol stops at the first character that is not part of the number, so "412 light" gives
        // 412.
        frames.push_back(std::stol(line));
    }
    return frames;
}

std::vector<nlohmann::json> Analytics(const GameRun& game) {
    std::vector<nlohmann::json> events;
    std::istringstream lines(GameRun::Read(game.DataDir() / "analytics.jsonl"));
    // Each line must be a complete JSON document by itself; parse throws on a broken one, which
    // fails the test.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

// How many objects the Nth stage of the shipped sequence asks to erase.
int ObjectsOfStage(int index) {
    // The index counts from 0, and an entry of the sequence is the stage's path under content
    // without its .json ending.
    const std::filesystem::path content = std::filesystem::path(RUBOUT_SOURCE_DIR) / "content";
    const auto sequence = nlohmann::json::parse(GameRun::Read(content / "levels/sequence.json"));
    const std::string stage = sequence.at("levels").at(index).get<std::string>();
    const auto document = nlohmann::json::parse(GameRun::Read(content / (stage + ".json")));
    for (const auto& component : document.at("components"))
        if (component.at("type") == "StageComponent") return static_cast<int>(component.at("arrayOfErasingObjects").size());
    // A stage without a StageComponent counts as having no objects.
    return 0;
}

void ExpectThreeLevelsReported(const GameRun& game) {
    const std::vector<nlohmann::json> events = Analytics(game);
    // The fatal check protects the indexing below, but it leaves only this helper; the calling
    // test goes on.
    ASSERT_EQ(events.size(), 6u) << GameRun::Read(game.DataDir() / "analytics.jsonl");
    for (int level = 1; level <= 3; ++level) {
        // Two events per level, in order: level 3 has its start at index 4 and its completion at
        // index 5.
        const nlohmann::json& started = events[2 * (level - 1)];
        const nlohmann::json& completed = events[2 * (level - 1) + 1];
        // The start event is compared whole, so an additional field would fail it. The completion
        // is checked field by field, because its result has no fixed value, only a lower bound of
        // 0.
        EXPECT_EQ(started, (nlohmann::json{{"event", "level_started"}, {"level", level}}));
        EXPECT_EQ(completed.at("event"), "level_completed");
        EXPECT_EQ(completed.at("level"), level);
        ASSERT_TRUE(completed.at("result").is_number_integer());
        EXPECT_GE(completed.at("result").get<int>(), 0);
    }
}

TEST(SoundHapticsAnalytics, ThreeAutoplayedLevelsAreHeardFeltAndReported) {
    GameRun game;
    ASSERT_EQ(game.Run("--autoplay --levels 3 --size 270x480"), 0) << game.Output();
    ExpectThreeLevelsReported(game);

    const std::vector<Heard> heard = SoundLog(game);
    std::vector<std::string> music, effects;
    std::vector<long> effectFrames;
    for (const Heard& h : heard) {
        if (h.channel == "MusicSource") music.push_back(h.action + " " + h.clip);
        if (h.channel == "Game Sounds") {
            EXPECT_EQ(h.action, "play");
            effects.push_back(h.clip);
            // Only steps and wins are matched with pulses; a whoosh is an effect without one.
            if (h.clip == "step" || h.clip == "win") effectFrames.push_back(h.frame);
        }
    }
    EXPECT_EQ(music, std::vector<std::string>{"play background"}) << "the music starts once and plays on";

    std::vector<std::string> expected;
    for (int stage = 0; stage < 3; ++stage) {
        // The object that finishes a stage sounds as the win instead of a step, so a stage with
        // three objects gives step, step, win. The run ends after the third win, so only two
        // whooshes are expected.
        for (int step = 1; step < ObjectsOfStage(stage); ++step) expected.push_back("step");
        expected.push_back("win");
        if (stage < 2) expected.push_back("whoosh");  // the next button leads on
    }
    EXPECT_EQ(effects, expected);
    // Comparing the frame lists checks the timing as well as the number: each pulse must fall on
    // the very frame of its sound.
    EXPECT_EQ(PulseFrames(game), effectFrames) << "one pulse with every step and every win";
}

TEST(SoundHapticsAnalytics, WithSoundMusicAndVibrationOffNothingIsHeardOrFeltButAllIsReported) {
    GameRun game;
    // Written before the run so that the switches are already off at startup. No level is stored
    // here, and the reported levels must still begin at 1.
    game.Write("settings.json", {{"Music", 0}, {"Sound", 0}, {"Vibration", 0}});
    ASSERT_EQ(game.Run("--autoplay --levels 3 --size 270x480"), 0) << game.Output();
    EXPECT_EQ(GameRun::Read(game.DataDir() / "sound_log.txt"), "");
    EXPECT_EQ(GameRun::Read(game.DataDir() / "haptics_log.txt"), "");
    // The same three levels must be reported as with everything switched on, so the switches have
    // no say in analytics.
    ExpectThreeLevelsReported(game);
}

}  // namespace
}  // namespace rubout::e2e
