/*
 * Checks that a log of game events writes one JSON object per line, so that a reader can take the
 * file line by line. The tests drive an AnalyticsLog on a temporary file, then read the file back
 * from disk through Lines(), never through the log itself. Reading while the log is still open is
 * what shows that an event doesn't wait in a buffer.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

class AnalyticsLogTest : public ::testing::Test {
protected:
    // The member initializer has already built the path when this body runs. The file is removed
    // here as well as at the end, because a log appends and leftover lines would change the
    // counts.
    AnalyticsLogTest() { std::filesystem::remove(file); }
    ~AnalyticsLogTest() override { std::filesystem::remove(file); }

    std::vector<std::string> Lines() const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rubout-analytics-" + std::to_string(::getpid()) + ".jsonl");
};

TEST_F(AnalyticsLogTest, EachEventIsOneJsonObjectOnItsOwnLineWrittenAtOnce) {
    AnalyticsLog log(file);
    log.LevelStarted(7);
    EXPECT_EQ(Lines().size(), 1u) << "flushed with the event, not at the end of the run";
    log.LevelFailed(7, 12);
    log.LevelCompleted(7, 42);
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"event":"level_started","level":7})",
                                                 R"({"event":"level_failed","level":7,"result":12})",
                                                 R"({"event":"level_completed","level":7,"result":42})"}));
}

TEST_F(AnalyticsLogTest, ALaterRunAppendsAndATornLastLineNeverSpoilsTheLinesAfterIt) {
    // The second line is cut off but still ends in a newline, so the next event starts on a line
    // of its own: two old lines plus two new ones give four.
    std::ofstream(file) << R"({"event":"level_started","level":1})" << '\n' << R"({"event":"level_compl)";
    {
        AnalyticsLog log(file);
        log.LevelStarted(2);
        log.LevelCompleted(2, 5);
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["level"], 1);
    EXPECT_FALSE(nlohmann::json::accept(lines[1])) << "the torn line stays as it was";
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "level_started");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["result"], 5);
}

}  // namespace
}  // namespace platform
