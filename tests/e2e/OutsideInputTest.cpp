// Whatever comes in from outside (a script, a file in the data folder, a
// signal, a full disk), the real binary ends as it should and says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "GameRun.h"

// POSIX leaves this declaration to the program. posix_spawn takes the child's environment as an
// argument, so handing it environ lets the game inherit what the test run itself was started with.
extern char** environ;

namespace rubout::e2e {
namespace {

TEST(OutsideInput, AScriptedMoveFarOffScreenDoesNotHangTheRun) {
    GameRun game;
    // The stroke begins on screen, so the far moves belong to a real touch. 1e7 still fits in an
    // int, while -1e30 and 1e30 fit in no integer type, so both a huge distance and a position
    // that cannot be converted are tried.
    std::ofstream(game.DataDir() / "far.txt") << "4 down 270 480\n4 move 1e7 38\n5 move -1e30 1e30\n6 up 1e7 38\n";
    EXPECT_EQ(game.Run("--frames 30 --input far.txt"), 0) << game.Output();
}

TEST(OutsideInput, FilesThatCannotBeReadAreNamedOrSetAsideAndNeverFatal) {
    {
        GameRun game;
        std::filesystem::create_directories(game.DataDir() / "script");
        EXPECT_EQ(game.Run("--frames 5 --input script"), 2);
        EXPECT_NE(game.Output().find("script"), std::string::npos) << game.Output();
        // basic_filebuf is how libstdc++ begins its own read error text. Finding it would mean
        // that the raw library message came out instead of one naming the script.
        EXPECT_EQ(game.Output().find("basic_filebuf"), std::string::npos) << game.Output();
    }
    {
        GameRun game;
        std::filesystem::create_directories(game.DataDir() / "settings.json");
        std::filesystem::create_directories(game.DataDir() / "remote");
        EXPECT_EQ(game.Run("--frames 5 --remote-config remote"), 0) << game.Output();
        // A directory standing where the settings file belongs is moved aside whole, and the run
        // still ends with 0.
        EXPECT_TRUE(std::filesystem::is_directory(game.DataDir() / "settings.json.corrupt")) << game.Output();
        EXPECT_NE(game.Output().find("remote ignored"), std::string::npos) << game.Output();
    }
}

TEST(OutsideInput, AScreenshotThatCannotBeWrittenFailsTheRunAndIsNeverReportedSaved) {
    GameRun game;
    // Linux opens /dev/full normally and fails every write with "no space left", so the error
    // shows only once data is written out. The second screenshot must still be saved, although the
    // first one makes the run return 1.
    EXPECT_EQ(game.Run("--frames 3 --screenshot 1:/dev/full --screenshot 2:shot.png"), 1) << game.Output();
    EXPECT_EQ(game.Output().find("saved to /dev/full"), std::string::npos) << game.Output();
    EXPECT_NE(game.Output().find("saved to shot.png"), std::string::npos) << game.Output();
}

// SDL would turn the signal into a quit event; the run must end either way.
TEST(OutsideInput, SigtermEndsAnEndlessHeadlessRun) {
    GameRun game;
    const std::string dataDir = game.DataDir().string();
    const std::string binary = game.Binary().string();
    // Without --frames the run has no end of its own. The strings must stay alive and unchanged
    // until the spawn, because argv points into their buffers.
    std::vector<std::string> words = {binary, "--headless", "--fixed-step", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);

    const auto started = std::chrono::steady_clock::now();
    const auto log = game.DataDir() / "log.txt";
    // A signal sent before the game is up could meet the default action and kill it outright, so
    // wait until the log shows a frame. After 60 seconds the signal goes out anyway, and the
    // checks below decide.
    while (GameRun::Read(log).find("first frame presented") == std::string::npos &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(child, SIGTERM);

    int status = 0;
    pid_t ended = 0;
    const auto signalled = std::chrono::steady_clock::now();
    // With WNOHANG, waitpid returns 0 as long as the child runs and its pid once it has ended, so
    // this loop can give up after 20 seconds instead of blocking for good.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - signalled < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // SIGKILL cannot be caught, so the blocking wait returns, and no child is left running or
    // unreaped when the test fails.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the run went on after SIGTERM";
    }
    // WIFEXITED is false for a process that the signal itself killed, so this passes only when the
    // game left by its own exit with status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << GameRun::Read(log);
    EXPECT_NE(GameRun::Read(log).find("asked to by a signal"), std::string::npos) << GameRun::Read(log);
}

}  // namespace
}  // namespace rubout::e2e
