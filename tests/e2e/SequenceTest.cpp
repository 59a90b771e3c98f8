// The whole shipped level sequence, played by autoplay from a fresh folder.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

std::vector<std::string> ShippedSequence() {
    std::ifstream in(RUBOUT_SOURCE_DIR "/content/levels/sequence.json");
    return nlohmann::json::parse(in).at("levels").get<std::vector<std::string>>();
}

// The stages in the order the game put them on screen, from its log.
std::vector<std::string> StagesShown(const std::string& log) {
    static const std::regex shown("stage (\\S+) is on screen");
    std::vector<std::string> stages;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), shown); it != std::sregex_iterator(); ++it)
        stages.push_back((*it)[1]);
    return stages;
}

TEST(Sequence, AutoplayWinsEveryStageOnceInOrderAndTheSecondLapStartsOverAtTheFirst) {
    const std::vector<std::string> sequence = ShippedSequence();
    const int length = static_cast<int>(sequence.size());
    GameRun game;
    // Every stage and the first of the second lap; a small size keeps it quick.
    ASSERT_EQ(game.Run("--autoplay --levels " + std::to_string(length + 1) + " --size 180x320"), 0) << game.Output();
    const std::string log = game.Output();

    std::vector<std::string> expected = sequence;
    expected.push_back(sequence.front());
    const std::vector<std::string> shown = StagesShown(log);
    ASSERT_GE(shown.size(), expected.size()) << log;
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + length + 1), expected);

    for (int won = 1; won <= length + 1; ++won)
        EXPECT_NE(log.find("autoplay: level won (" + std::to_string(won) + " so far)"), std::string::npos) << won;
    EXPECT_EQ(log.find("autoplay: level won (" + std::to_string(length + 2) + " so far)"), std::string::npos);

    const auto settings = game.Settings();
    EXPECT_EQ(settings.value("Lap", -1), 1) << settings;
    EXPECT_EQ(settings.value("Level", -1), 1) << settings;
    EXPECT_EQ(settings.value("SavedLength", -1), length) << settings;
}

}  // namespace
}  // namespace rubout::e2e
