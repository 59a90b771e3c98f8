#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

TEST(Startup, AHeadlessRunTakesAScreenshotThatShowsTheScene) {
    GameRun game;
    ASSERT_EQ(game.Run("--frames 60 --screenshot 59:shot.png"), 0) << game.Output();
    const auto shot = game.Screenshot("shot.png");
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    EXPECT_GT(DistinctColours(shot), 8u) << "the frame is blank";
}

TEST(Startup, BadArgumentsExitWithStatusTwo) {
    GameRun game;
    EXPECT_EQ(game.Run("--frames nope"), 2);
    EXPECT_EQ(game.Run("--no-such-option"), 2);
}

// Every file of FOLDER with its content, but the run's own output.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "stdout.txt") contents[entry.path().filename()] = GameRun::Read(entry.path());
    }
    return contents;
}

// The test holds the folder's lock as a running game would, with a save of
// that game in flight.
TEST(Startup, ASecondInstanceOnTheSameDataFolderSaysSoAndExitsOneTouchingNothing) {
    GameRun game;
    game.Write("settings.json", {{"Level", 4}, {"Lap", 1}});
    std::ofstream(game.DataDir() / "settings.json.tmp-Ab12Cd") << R"({"Level": 5)";
    const int held = ::open((game.DataDir() / "rubout.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const auto before = FolderContents(game.DataDir());

    EXPECT_EQ(game.Run("--frames 30 --autoplay"), 1);
    EXPECT_NE(game.Output().find("in use by another running instance"), std::string::npos) << game.Output();
    EXPECT_EQ(FolderContents(game.DataDir()), before) << "no log, no save, the other's temporary file kept";

    ::close(held);
    ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output() << "the lock goes with its holder";
}

}  // namespace
}  // namespace rubout::e2e
