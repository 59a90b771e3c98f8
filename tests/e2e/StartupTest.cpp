/*
 * Starts the game with command-line arguments through GameRun and judges a run by what it leaves
 * behind: exit status, output, screenshots and the files of its data folder. Runs within one test
 * share that folder, so a test can prepare files before a run and check afterwards that a refused
 * run wrote nothing. The last test also holds the folder's lock itself, to play the part of
 * another running game.
 */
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

// The loading screen's bar at 540x960: its fill stands at 0.8 of the track,
// from about x 96 to 374, at y 630.
bool IsBarOrange(const platform::DecodedImage& shot) {
    // Four bytes a pixel, row after row: at width 540 the sample (200, 630) starts at byte (630 *
    // 540 + 200) * 4 = 1361600, well inside the fill.
    const std::size_t at = (630u * static_cast<std::size_t>(shot.width) + 200u) * 4u;
    return shot.rgba[at] > 200 && shot.rgba[at + 1] > 100 && shot.rgba[at + 2] < 100;
}

TEST(Startup, AFreshRunOpensOnTheLoadingScreenWhichGivesWayToTheFirstStage) {
    GameRun game;
    ASSERT_EQ(game.Run("--frames 60 --screenshot 0:loading.png --screenshot 59:stage.png"), 0) << game.Output();
    EXPECT_TRUE(IsBarOrange(game.Screenshot("loading.png"))) << "frame 0 shows the filled bar";
    EXPECT_FALSE(IsBarOrange(game.Screenshot("stage.png"))) << "the loading screen has faded out";
    EXPECT_NE(game.Output().find("first frame presented"), std::string::npos);
    EXPECT_NE(game.Output().find("(scene 'Loading')"), std::string::npos);
    EXPECT_NE(game.Output().find("stage stages/Stage01 is on screen"), std::string::npos);
}

TEST(Startup, BadArgumentsExitWithStatusTwo) {
    GameRun game;
    EXPECT_EQ(game.Run("--frames nope"), 2);
    EXPECT_EQ(game.Run("--no-such-option"), 2);
    EXPECT_EQ(game.Run("--content " + (game.DataDir() / "no-such-folder").string()), 2);
    EXPECT_NE(game.Output().find("no content folder at"), std::string::npos) << game.Output();
    // Checked after all three refused runs, so none of them may have saved settings before giving
    // up.
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "settings.json"));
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
    // O_CLOEXEC keeps this descriptor out of a program started by exec, so the lock stays with the
    // test alone. LOCK_NB below makes a lock that is already taken fail the test instead of
    // hanging it.
    const int held = ::open((game.DataDir() / "rubout.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // Taken once the lock file and the temporary save exist, so both must come through the refused
    // run unchanged.
    const auto before = FolderContents(game.DataDir());

    EXPECT_EQ(game.Run("--frames 30 --autoplay"), 1);
    EXPECT_NE(game.Output().find("in use by another running instance"), std::string::npos) << game.Output();
    EXPECT_EQ(FolderContents(game.DataDir()), before) << "no log, no save, the other's temporary file kept";

    ::close(held);
    ASSERT_EQ(game.Run("--frames 30"), 0) << game.Output() << "the lock goes with its holder";
}

}  // namespace
}  // namespace rubout::e2e
