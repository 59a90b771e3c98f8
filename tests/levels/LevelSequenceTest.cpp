/*
 * Feeds JSON documents to LevelSequence::FromJson and checks the list of levels it builds or the
 * LevelSequenceError it throws. The second argument is a label for where the document came from,
 * so the shipped sequence passes its own path. The tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "levels/LevelSequence.h"

namespace rubout {
namespace {

using nlohmann::json;

// The first six teach the game in this order; later stages only append, and
// each stage is played once a lap.
TEST(LevelSequence, TheShippedSequenceOpensWithTheSixTeachingStagesAndListsEveryStageOnce) {
    const std::string file = RUBOUT_CONTENT_DIR "/levels/sequence.json";
    const LevelSequence sequence = LevelSequence::FromJson(json::parse(std::ifstream(file)), file);
    std::vector<std::string> addresses;
    for (const auto& level : sequence.levels) addresses.push_back(level->level);
    const std::vector<std::string> teaching{"stages/Stage01", "stages/Stage02", "stages/Stage03",
                                            "stages/Stage04", "stages/Stage05", "stages/Stage06"};
    // The three-iterator std::equal below trusts the second range to be long enough, so a shorter
    // sequence has to stop here.
    ASSERT_GE(addresses.size(), teaching.size());
    EXPECT_TRUE(std::equal(teaching.begin(), teaching.end(), addresses.begin()));
    const std::set<std::string> distinct(addresses.begin(), addresses.end());
    EXPECT_EQ(distinct.size(), addresses.size());
}

TEST(LevelSequence, AnAddressListedTwiceIsOneLevelObjectAtTwoPlaces) {
    const LevelSequence sequence = LevelSequence::FromJson(json{{"levels", {"stages/A", "stages/B", "stages/A"}}}, "test");
    ASSERT_EQ(sequence.levels.size(), 3u);
    // The entries are compared themselves, not their addresses: places 0 and 2 must share one
    // object.
    EXPECT_EQ(sequence.levels[0], sequence.levels[2]);
    EXPECT_NE(sequence.levels[0], sequence.levels[1]);
}

TEST(LevelSequence, ADocumentWithoutAnyStageAddressIsRejectedNamingItsOrigin) {
    // Among these are an array at the top, a missing "levels", a string where the list belongs, an
    // empty list, and a number after a good address.
    const json documents[] = {json::array({"stages/A"}), json::object(), json{{"levels", "stages/A"}},
                              json{{"levels", json::array()}}, json{{"levels", {"stages/A", 3}}},
                              json{{"levels", {""}}}};
    for (const json& document : documents) {
        try {
            LevelSequence::FromJson(document, "levels/broken.json");
            // Records a failure without leaving the loop, so the remaining documents are still
            // tried.
            ADD_FAILURE() << "accepted " << document;
        } catch (const LevelSequenceError& error) {
            EXPECT_NE(std::string(error.what()).find("levels/broken.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace rubout
