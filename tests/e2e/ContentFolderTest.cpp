// Which content a run plays: the source tree's in a development build, any
// other folder with --content, and what a folder with fewer stages than the
// save was made with (an older checkout) does to that save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SourceContent = fs::path(RUBOUT_SOURCE_DIR) / "content";

// A copy of the source tree's content whose sequence is its first COUNT stages.
class ShortContent {
public:
    explicit ShortContent(int count) {
        fs::remove_all(root_);
        fs::copy(SourceContent, root_, fs::copy_options::recursive);
        const auto levels = ShippedLevels();
        std::ofstream(root_ / "levels/sequence.json")
            << json{{"levels", std::vector<std::string>(levels.begin(), levels.begin() + count)}}.dump();
    }
    ~ShortContent() { fs::remove_all(root_); }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_ = fs::temp_directory_path() / ("rubout-e2e-content-" + std::to_string(::getpid()));
};

TEST(ContentFolder, ADevelopmentBuildPlaysTheSourceTreesContentAndContentPicksAnother) {
    if (!RUBOUT_LIVE_CONTENT) GTEST_SKIP() << "a release build plays the copy beside the binary";
    GameRun game;
    ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output();
    EXPECT_NE(game.Output().find("content folder " + SourceContent.string() + "\n"), std::string::npos)
        << game.Output();

    // The third stage first: only the folder given decides what loads.
    ShortContent content(3);
    std::ofstream(content.Root() / "levels/sequence.json") << json{{"levels", {ShippedLevels()[2]}}}.dump();
    ASSERT_EQ(game.Run("--frames 30 --content " + content.Root().string()), 0) << game.Output();
    EXPECT_NE(game.Output().find("stage " + ShippedLevels()[2] + " is on screen for position 0 of lap 0"),
              std::string::npos)
        << game.Output();
}

TEST(ContentFolder, FewerStagesThanTheSaveKnowsPlayWrappedAndLeaveTheSaveAsItWasUntilAWin) {
    const int length = static_cast<int>(ShippedLevels().size());
    ASSERT_GE(length, 6);
    ShortContent older(3);
    const std::string withOlder = " --content " + older.Root().string();
    GameRun game;
    game.Write("settings.json", {{"Level", 5}, {"Lap", 0}, {"SavedLength", length}});
    const std::string saved = GameRun::Read(game.DataDir() / "settings.json");

    ASSERT_EQ(game.Run("--frames 30" + withOlder), 0) << game.Output();
    EXPECT_NE(game.Output().find("is on screen for position 2 of lap 1"), std::string::npos) << game.Output();
    EXPECT_NE(game.Output().find("the stored position 5 of lap 0 is past the end"), std::string::npos)
        << game.Output();
    EXPECT_EQ(GameRun::Read(game.DataDir() / "settings.json"), saved);

    // The full content afterwards carries on where the player was.
    ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output();
    EXPECT_NE(game.Output().find("is on screen for position 5 of lap 0"), std::string::npos) << game.Output();

    // A win with the fewer stages moves on from the position it played.
    ASSERT_EQ(game.Run("--autoplay --levels 1" + withOlder), 0) << game.Output();
    const json stored = game.Settings();
    EXPECT_EQ(stored.value("Level", -1), 0) << stored;
    EXPECT_EQ(stored.value("Lap", -1), 2) << stored;
    EXPECT_EQ(stored.value("SavedLength", -1), length) << stored;
}

}  // namespace
}  // namespace rubout::e2e
