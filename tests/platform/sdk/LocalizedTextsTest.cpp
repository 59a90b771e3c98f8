/*
 * Checks the lookup of texts by id, which falls back from the chosen language to English and then
 * to the id itself. Most tests write small tables into a content root of their own and load them
 * from there; the last one goes through the tables in the repository. Faults are seen through the
 * rise in the log's error count, so each test takes the count just before the load it judges.
 */
#include "platform/sdk/LocalizedTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A content root of its own per test, with the tables each test writes.
class LocalizedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep tests apart, even when several test
        // processes run at the same time.
        root = fs::temp_directory_path() / fmt::format("rubout-texts-{}-{}", ::getpid(), test->name());
        fs::remove_all(root);
        fs::create_directories(root / LocalizedTexts::Folder);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(std::string_view language, std::string_view text) {
        // The stream is a temporary, so the file is closed and complete by the end of the
        // statement, before any Load reads it. Writing a language again replaces its table.
        std::ofstream(root / LocalizedTexts::Folder / (std::string(language) + ".json")) << text;
    }
    fs::path root;
};

TEST_F(LocalizedTextsTest, TheLanguageComesFirstThenEnglishThenTheIdItself) {
    Write("en", R"({"level_label": "Level", "hint": "Hint"})");
    // The Russian table leaves out "hint" on purpose, so that the id has to come from English.
    Write("ru", R"({"level_label": "Уровень"})");
    const LocalizedTexts texts = LocalizedTexts::Load(root, "ru");
    EXPECT_EQ(texts.GetLocalizedText("level_label"), "Уровень");
    EXPECT_EQ(texts.GetLocalizedText("hint"), "Hint");
    EXPECT_EQ(texts.GetLocalizedText("stage_99_task"), "stage_99_task");
    EXPECT_TRUE(texts.HasLocalizedText("hint"));
    // An id shown as its own text doesn't count as having a text, so callers can tell a fallback
    // from a translation.
    EXPECT_FALSE(texts.HasLocalizedText("stage_99_task"));
}

TEST_F(LocalizedTextsTest, ALanguageWithoutAFilePlaysInEnglishWithoutAFault) {
    Write("en", R"({"level_label": "Level"})");
    const std::size_t errors = Log::ErrorCount();
    EXPECT_EQ(LocalizedTexts::Load(root, "nl").GetLocalizedText("level_label"), "Level");
    // The count must not move at all: a language with no table is a normal case, unlike a table
    // that is there but broken.
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(LocalizedTextsTest, ABrokenTableIsLoggedAndWhatIsValidInItIsKept) {
    struct Case {
        const char* document;
        const char* kept;  // the text of "level_label" afterwards
    };
    // The first document is cut off and the second is an array, so neither yields any text and
    // "level_label" falls back to "Level". The third is a proper object with one bad value:
    // "Nivel" is kept, and only "hint", which holds a number, falls back to English.
    const Case cases[] = {
        {R"({"level_label": "Nivel", )", "Level"},
        {R"(["Nivel"])", "Level"},
        {R"({"level_label": "Nivel", "hint": 3})", "Nivel"},
    };
    Write("en", R"({"level_label": "Level", "hint": "Hint"})");
    for (const Case& c : cases) {
        Write("es", c.document);
        const std::size_t errors = Log::ErrorCount();
        const LocalizedTexts texts = LocalizedTexts::Load(root, "es");
        EXPECT_GT(Log::ErrorCount(), errors) << c.document;
        EXPECT_EQ(texts.GetLocalizedText("level_label"), c.kept) << c.document;
        EXPECT_EQ(texts.GetLocalizedText("hint"), "Hint") << c.document;
    }
}

TEST_F(LocalizedTextsTest, WithoutAnEnglishTableTheIdsShowAndTheLossIsLogged) {
    const std::size_t errors = Log::ErrorCount();
    // The folder exists but is empty, so English itself is missing and there is nothing left to
    // fall back to but the id.
    const LocalizedTexts texts = LocalizedTexts::Load(root, "en");
    EXPECT_GT(Log::ErrorCount(), errors);
    EXPECT_EQ(texts.GetLocalizedText("level_label"), "level_label");
}

// A table broken by a translator would show ids to a whole country.
TEST(ShippedLocalizedTexts, EveryLanguageParsesCleanlyAndKnowsEveryEnglishId) {
    const fs::path root = RUBOUT_SOURCE_DIR "/content";
    std::ifstream englishFile(root / LocalizedTexts::Folder / "en.json");
    const nlohmann::json english = nlohmann::json::parse(englishFile);
    for (const auto& entry : fs::directory_iterator(root / LocalizedTexts::Folder)) {
        // The file name without its extension is the language code: "ru.json" gives "ru".
        const std::string language = entry.path().stem().string();
        const std::size_t errors = Log::ErrorCount();
        LocalizedTexts::Load(root, language);
        EXPECT_EQ(Log::ErrorCount(), errors) << language;
        std::ifstream file(entry.path());
        // The table is parsed directly because a lookup through LocalizedTexts would hide a
        // missing id behind its English text.
        const nlohmann::json own = nlohmann::json::parse(file);
        // The check runs one way: every English id must be in the language's table, while extra
        // ids there go unnoticed.
        for (const auto& [id, text] : english.items()) EXPECT_TRUE(own.contains(id)) << language << ": " << id;
    }
}

}  // namespace
}  // namespace platform
