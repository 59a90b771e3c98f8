/*
 * Checks integer settings kept as one JSON object in settings.json, inside the folder given to
 * Open. The tests change values with SetInt and DeleteKey, then look at the outcome through GetInt
 * and HasKey and by parsing the file itself. A file that cannot be used as a whole has to end up
 * as settings.json.corrupt, with the settings starting from defaults. Problems show as a rise of
 * Log::ErrorCount, so a test takes the count just before the step it watches.
 */
#include "platform/base/StoredSettings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/TemporaryFolder.h"

namespace platform {
namespace {

using rubout_test::TemporaryFolder;

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no specified order, so they are sorted to be
    // comparable with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StoredSettings, ValuesSurviveReopeningAndAbsentKeysGiveTheDefault) {
    TemporaryFolder folder;
    {
        // The first object is gone before the second one opens the folder, so the values read
        // below have to come from the disk.
        StoredSettings settings;
        settings.Open(folder.Path());
        settings.SetInt("Level", 3);
        settings.SetInt("Lap", -2);
        settings.SetInt("Sound", 0);
        settings.DeleteKey("Sound");
    }
    StoredSettings reopened;
    reopened.Open(folder.Path());
    EXPECT_EQ(reopened.GetInt("Level", 0), 3);
    EXPECT_EQ(reopened.GetInt("Lap", 0), -2);
    EXPECT_FALSE(reopened.HasKey("Sound"));
    // The default 1 differs from the deleted 0, so an old value left behind would show.
    EXPECT_EQ(reopened.GetInt("Sound", 1), 1);
    // Comparing parsed objects ignores layout but not content: a leftover "Sound" key would fail
    // here.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")), (nlohmann::json{{"Lap", -2}, {"Level", 3}}));
}

TEST(StoredSettings, EveryWriteLeavesOneWholeFileAndNoTemporary) {
    TemporaryFolder folder;
    StoredSettings settings;
    settings.Open(folder.Path());
    for (int level = 0; level < 5; ++level) {
        settings.SetInt("Level", level);
        // A temporary file left over from a save would appear as a second entry.
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"settings.json"});
        EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")), (nlohmann::json{{"Level", level}}));
    }
}

// The writer is killed at arbitrary moments; whatever it was doing, the file
// it leaves is the old or the new whole object.
TEST(StoredSettings, AWriterKilledMidWriteLeavesAReadableFile) {
    TemporaryFolder folder;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            StoredSettings settings;
            settings.Open(folder.Path());
            // The loop has no exit, so the child cannot run on into the rest of the test; the
            // signal is what ends it.
            for (int level = 0;; ++level) settings.SetInt("Level", level);
        }
        // The delay grows from 500 to 500 + 300 * 19 = 6200 microseconds, so the kills land at
        // different points of opening and writing.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 300 * attempt));
        kill(writer, SIGKILL);
        // Waiting reaps the child and makes sure it has stopped touching the folder before the
        // file is examined.
        waitpid(writer, nullptr, 0);

        const std::size_t errorsBefore = Log::ErrorCount();
        StoredSettings reopened;
        reopened.Open(folder.Path());
        EXPECT_EQ(Log::ErrorCount(), errorsBefore) << "attempt " << attempt;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.corrupt"));
        // The listing is taken after Open, so a temporary that the killed writer left has to be
        // gone by then.
        for (const std::string& name : FolderEntries(folder.Path())) EXPECT_EQ(name, "settings.json");
    }
}

TEST(StoredSettings, AnUnreadableFileIsReportedSetAsideAndPlayStartsFromDefaults) {
    // In order: an object cut short, an empty file, valid JSON that is an array or a string
    // instead of an object, and bytes that are not JSON.
    const std::vector<std::string> broken = {"{\"Level\": 3", "", "[1, 2]", "\"Level\"", "\x89PNG\r\n"};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        TemporaryFolder folder;
        folder.Write("settings.json", text);
        const std::size_t errorsBefore = Log::ErrorCount();

        StoredSettings settings;
        settings.Open(folder.Path());

        EXPECT_GT(Log::ErrorCount(), errorsBefore);
        EXPECT_EQ(settings.GetInt("Level", 7), 7);
        EXPECT_EQ(folder.Read("settings.json.corrupt"), text);
        // The first save creates a new settings.json and must not touch the copy that was set
        // aside.
        settings.SetInt("Level", 1);
        EXPECT_EQ(folder.Read("settings.json.corrupt"), text);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")), (nlohmann::json{{"Level", 1}}));
    }
}

// Each of these used to stop every start: a crash in the log line, an
// exception nobody caught, a read error naming no file, a blocked open.
TEST(StoredSettings, AFileNestedTooDeepOrWithANumberBeyondADoubleIsSetAsideLikeABrokenOne) {
    // The first text is well formed but nests 50000 arrays; the second holds a number above the
    // largest double, which is about 1.8e308.
    const std::string cases[] = {
        R"({"Level": 3, "Deep": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
        R"({"Level": 3, "Lap": 1e400})",
    };
    for (const std::string& text : cases) {
        // The first text is over 100000 characters long, so the trace shows just its start.
        SCOPED_TRACE(text.substr(0, 30));
        TemporaryFolder folder;
        folder.Write("settings.json", text);
        const std::size_t errorsBefore = Log::ErrorCount();
        StoredSettings settings;
        settings.Open(folder.Path());
        EXPECT_GT(Log::ErrorCount(), errorsBefore);
        // "Level" stands before the bad part and is fine by itself, yet nothing of a rejected file
        // may be used.
        EXPECT_FALSE(settings.HasKey("Level"));
        EXPECT_EQ(folder.Read("settings.json.corrupt"), text);
    }
}

TEST(StoredSettings, AFolderOrAFifoInPlaceOfTheFileIsSetAsideWithoutBlocking) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        TemporaryFolder folder;
        const auto file = folder.Path() / "settings.json";
        if (fifo) {
            // Opening a fifo for reading normally waits for a writer, and there is none here, so a
            // plain open would hang the test.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directories(file);
        }
        const std::size_t errorsBefore = Log::ErrorCount();
        StoredSettings settings;
        settings.Open(folder.Path());
        EXPECT_GT(Log::ErrorCount(), errorsBefore);
        settings.SetInt("Level", 2);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")), (nlohmann::json{{"Level", 2}}));
        // The check stops at existence, because reading the fifo back would block.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "settings.json.corrupt")));
    }
}

TEST(StoredSettings, EachNewCorruptionKeepsTheEarlierOnesUpToThree) {
    TemporaryFolder folder;
    for (const char* text : {"{1", "{2", "{3", "{4"}) {
        folder.Write("settings.json", text);
        StoredSettings settings;
        settings.Open(folder.Path());
    }
    // The newest text has the plain name and older ones move up a number: after four rounds "{4",
    // "{3" and "{2" are left and "{1" has been dropped.
    EXPECT_EQ(folder.Read("settings.json.corrupt"), "{4");
    EXPECT_EQ(folder.Read("settings.json.corrupt.1"), "{3");
    EXPECT_EQ(folder.Read("settings.json.corrupt.2"), "{2");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.corrupt.3"));
}

TEST(StoredSettings, ASaveThroughASymbolicLinkKeepsTheLinkAndWritesItsTarget) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");
    folder.Write("kept.json", R"({"Level": 1})");
    // The link's target lies outside "data". A save that simply renamed a new file over
    // settings.json would replace the link and leave kept.json at level 1.
    std::filesystem::create_symlink(folder.Path() / "kept.json", folder.Path() / "data" / "settings.json");
    StoredSettings settings;
    settings.Open(folder.Path() / "data");
    EXPECT_EQ(settings.GetInt("Level"), 1);
    settings.SetInt("Level", 5);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "data" / "settings.json"));
    EXPECT_EQ(nlohmann::json::parse(folder.Read("kept.json")), (nlohmann::json{{"Level", 5}}));
}

TEST(StoredSettings, AValueThatIsNotAnIntegerIsReportedAndOnlyThatKeyIgnored) {
    TemporaryFolder folder;
    folder.Write("settings.json",
                 R"({"Level": 3, "Sound": "on", "Lap": 1.5, "Music": true, "Big": 4294967296, "Fix": null})");
    const std::size_t errorsBefore = Log::ErrorCount();

    StoredSettings settings;
    settings.Open(folder.Path());

    // Of the six keys "Level" alone holds an int; the other five add one error apiece. 4294967296
    // is 2 to the power 32, a whole number too large for a 32-bit int.
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 5);
    EXPECT_EQ(settings.GetInt("Level", 0), 3);
    for (const char* ignored : {"Sound", "Lap", "Music", "Big", "Fix"}) EXPECT_FALSE(settings.HasKey(ignored)) << ignored;
    // Bad values alone do not get the file moved away on Open, unlike text that cannot be parsed.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.corrupt"));
}

TEST(StoredSettings, AFileWithAValueOfTheWrongTypeIsKeptBeforeTheFirstWriteDropsIt) {
    const std::string texts[] = {R"({"Level": "3", "Sound": 0})", R"({"Lap": 1.0, "Level": 2})"};
    for (const std::string& text : texts) {
        TemporaryFolder folder;
        folder.Write("settings.json", text);
        ::testing::internal::CaptureStderr();
        StoredSettings settings;
        settings.Open(folder.Path());
        const std::string logged = ::testing::internal::GetCapturedStderr();
        // nlohmann::json keeps object keys sorted, so begin() is the alphabetically first one:
        // "Level" in the first text and "Lap" in the second, the bad key in both. The 1.0 counts
        // as bad because it parses as a floating-point number.
        const std::string key = nlohmann::json::parse(text).begin().key();
        EXPECT_NE(logged.find('"' + key + '"'), std::string::npos) << "the message names the key:\n" << logged;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.json.corrupt")) << "nothing written yet";

        // Two saves, because the second finds a settings.json that is already rewritten and must
        // not copy that one over the kept text.
        settings.SetInt("Music", 1);
        settings.SetInt("Music", 0);
        EXPECT_EQ(folder.Read("settings.json.corrupt"), text) << "the file as the player had it";
        EXPECT_FALSE(nlohmann::json::parse(folder.Read("settings.json")).contains(key));
    }
}

TEST(StoredSettings, ChangesMadeTogetherReachTheFileInOneReplace) {
    TemporaryFolder folder;
    StoredSettings settings;
    settings.Open(folder.Path());
    settings.SetInt("Level", 5);
    {
        // The returned object must have a name: a temporary would be destroyed at the semicolon
        // and end the scope at once.
        const auto outer = settings.WriteTogether();
        settings.SetInt("Level", 6);
        {
            // The inner scope ends first and must not write, as the check after it still finds the
            // level 5 saved before both scopes.
            const auto inner = settings.WriteTogether();
            settings.SetInt("Lap", 1);
        }
        EXPECT_EQ(settings.GetInt("Lap"), 1) << "reads see the change at once";
        settings.SetInt("Level", 0);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")), (nlohmann::json{{"Level", 5}}))
            << "nothing reaches the file before the outermost scope ends";
    }
    EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")), (nlohmann::json{{"Lap", 1}, {"Level", 0}}));
    {
        // A scope in which the value set equals the stored one must also end without leaving an
        // extra file.
        const auto unchanged = settings.WriteTogether();
        settings.SetInt("Level", 0);
    }
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"settings.json"});
}

TEST(StoredSettings, AFailedWriteIsReportedAndTheValueKeptInMemory) {
    TemporaryFolder folder;
    StoredSettings settings;
    settings.Open(folder.Path() / "data");
    // The folder disappears after Open, so the save has nowhere to put its file. remove_all
    // accepts a missing folder, so this works whether or not Open created it.
    std::filesystem::remove_all(folder.Path() / "data");
    const std::size_t errorsBefore = Log::ErrorCount();

    settings.SetInt("Level", 4);

    EXPECT_GT(Log::ErrorCount(), errorsBefore);
    // The failed save does not undo the change: 4 is returned, not the default 0.
    EXPECT_EQ(settings.GetInt("Level", 0), 4);
}

}  // namespace
}  // namespace platform
