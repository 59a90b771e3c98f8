// The program cache in DATA_DIR/shader_cache, through the real binary: a
// second start loads what the first compiled, and whatever is wrong with a
// kept file costs only a compile, never a different frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include "GameRun.h"

namespace rubout::e2e {
namespace {

// A rub across level 1's cloud, so the erasing shaders draw too.
constexpr const char* kRub =
    "100 down 200 330\n101 move 300 320\n102 move 340 300\n103 move 250 280\n104 move 180 310\n"
    "105 move 300 330\n106 move 340 290\n107 move 200 300\n";
// The rub runs from frame 100 to 107, so frame 104 is taken in the middle of the stroke. Frames
// count from 0, which makes 120 the last of the 121.
constexpr const char* kArgs =
    "--frames 121 --input rub.txt --screenshot 0:loading.png --screenshot 104:rubbing.png --screenshot 120:after.png";

// The counts stay at -1 when the log has no such line, so a missing report cannot pass for a run
// that built nothing.
struct Builds {
    int compiled = -1, loaded = -1;
};

Builds ShaderBuilds(const std::string& output) {
    std::smatch match;
    static const std::regex line("shaders built: ([0-9]+) compiled, ([0-9]+) loaded");
    if (!std::regex_search(output, match, line)) return {};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

// The error_code overload yields an empty list instead of throwing when the folder does not exist.
// Directory order is unspecified, so the paths are sorted to let the tests compare two lists
// directly.
std::vector<std::filesystem::path> CacheFiles(const GameRun& game) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataDir() / "shader_cache", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Makes the cold start that each test compares with: SetUp runs the game once on its folder and
// keeps the build counts and the three frames. GoogleTest builds a new fixture for each test, and
// a fatal failure in SetUp skips the test body.
class ShaderCache : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(game.DataDir() / "rub.txt") << kRub;
        ASSERT_EQ(game.Run(kArgs), 0) << game.Output();
        first = ShaderBuilds(game.Output());
        ASSERT_GT(first.compiled, 0) << game.Output();
        for (const char* shot : {"loading.png", "rubbing.png", "after.png"}) frames.push_back(game.Screenshot(shot).rgba);
    }

    // Runs again on the same folder and expects the first run's frames.
    void ExpectSameFrames() {
        // Reads the screenshots from disk, so it means something only after another Run has
        // written them anew. The names must keep the order used in SetUp, since frames are matched
        // by index. EXPECT_TRUE keeps a mismatch from printing the pixel data.
        const char* shots[] = {"loading.png", "rubbing.png", "after.png"};
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_TRUE(game.Screenshot(shots[i]).rgba == frames[i]) << shots[i] << " differs from the first run's";
    }

    GameRun game;
    Builds first;
    std::vector<std::vector<std::uint8_t>> frames;
};

TEST_F(ShaderCache, ASecondStartLoadsEveryProgramTheFirstCompiledAndDrawsTheSameFrames) {
    EXPECT_EQ(first.loaded, 0);
    // Later tests rely on this match between files and programs when they compare file counts with
    // first.compiled.
    EXPECT_EQ(CacheFiles(game).size(), static_cast<std::size_t>(first.compiled)) << "one binary per program";

    ASSERT_EQ(game.Run(kArgs), 0) << game.Output();
    const Builds second = ShaderBuilds(game.Output());
    EXPECT_EQ(second.compiled, 0) << game.Output();
    EXPECT_EQ(second.loaded, first.compiled);
    // The game logs a line with this prefix for a kept file it gives up, so a clean second start
    // has none.
    EXPECT_EQ(game.Output().find("program cache:"), std::string::npos) << "nothing was wrong with the files";
    ExpectSameFrames();
}

// One way to damage the kept files: name labels a failure, and apply changes every file in the
// list it is given.
struct Spoil {
    const char* name;
    std::function<void(const std::vector<std::filesystem::path>&)> apply;
};

// The file is read completely before it is opened again, because trunc empties it at once.
void Rewrite(const std::filesystem::path& file, const std::function<void(std::string&)>& change) {
    std::string bytes = GameRun::Read(file);
    change(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// All the rounds share one folder, so each starts from the files that the round before had to
// rebuild. That is why the file count is checked again before each kind of damage.
TEST_F(ShaderCache, AKeptFileThatIsCutOffCorruptOrAnotherProgramsIsDeletedAndCompiledAgainWithTheSameFrames) {
    const Spoil spoils[] = {
        {"empty", [](const auto& files) { for (const auto& f : files) Rewrite(f, [](std::string& b) { b.clear(); }); }},
        {"cut inside the header",
         [](const auto& files) { for (const auto& f : files) Rewrite(f, [](std::string& b) { b.resize(20); }); }},
        {"cut inside the binary",
         [](const auto& files) { for (const auto& f : files) Rewrite(f, [](std::string& b) { b.resize(b.size() / 2); }); }},
        {"one byte of the binary changed",
         [](const auto& files) { for (const auto& f : files) Rewrite(f, [](std::string& b) { b.back() ^= 0x5a; }); }},
        // Each file holds the next one's program: a valid binary under the
        // wrong name must never be drawn with.
        {"another program's binary",
         [](const auto& files) {
             // All contents are copied before anything is overwritten. With files A, B and C the
             // result is B, C and A; reading during the loop would give the last file B, because
             // the first has already been replaced. It takes at least two programs for a file to
             // get a foreign binary.
             std::vector<std::string> contents;
             for (const auto& f : files) contents.push_back(GameRun::Read(f));
             for (std::size_t i = 0; i < files.size(); ++i)
                 Rewrite(files[i], [&](std::string& b) { b = contents[(i + 1) % contents.size()]; });
         }},
    };
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.name);
        const std::vector<std::filesystem::path> files = CacheFiles(game);
        ASSERT_EQ(files.size(), static_cast<std::size_t>(first.compiled));
        spoil.apply(files);

        ASSERT_EQ(game.Run(kArgs), 0) << game.Output();
        const Builds builds = ShaderBuilds(game.Output());
        EXPECT_EQ(builds.compiled, first.compiled) << game.Output();
        EXPECT_EQ(builds.loaded, 0);
        std::size_t dropped = 0;
        // Counts occurrences by searching on from one character past the start of the last match.
        for (std::size_t at = 0; (at = game.Output().find("program cache:", at)) != std::string::npos; ++at) ++dropped;
        EXPECT_EQ(dropped, files.size()) << "one line per file given up";
        ExpectSameFrames();
        EXPECT_EQ(CacheFiles(game), files) << "each program's binary is kept anew";
    }
}

TEST_F(ShaderCache, ABinaryLeftForOtherSourcesOrAnotherDriverIsNeverLoadedAndMakesWayForTheNewOne) {
    // What an earlier build of a shader or an earlier driver would have left:
    // the same program's name under another key.
    const std::vector<std::filesystem::path> files = CacheFiles(game);
    const std::filesystem::path current = files.front();
    // The program's name is the part before the first dot, so a file called a.b.bin gives a. The
    // key between the dots is what the stale name replaces.
    const std::string stem = current.filename().string().substr(0, current.filename().string().find('.'));
    const std::filesystem::path stale = current.parent_path() / (stem + ".0123456789abcdef.bin");
    // Renaming rather than copying takes the current binary away, so exactly this one program has
    // to be compiled while the others still load.
    std::filesystem::rename(current, stale);

    ASSERT_EQ(game.Run(kArgs), 0) << game.Output();
    const Builds builds = ShaderBuilds(game.Output());
    EXPECT_EQ(builds.compiled, 1) << game.Output();
    EXPECT_EQ(builds.loaded, first.compiled - 1);
    EXPECT_FALSE(std::filesystem::exists(stale)) << "the old binary is of no more use";
    // The list was taken before the rename, so equality means that the new binary has the old path
    // again and that nothing else was left behind.
    EXPECT_EQ(CacheFiles(game), files);
    ExpectSameFrames();
}

}  // namespace
}  // namespace rubout::e2e
