#include "platform/sdk/LocalizedTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A content root of its own per test, with the tables each test writes.
class LocalizedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / fmt::format("rubout-texts-{}-{}", ::getpid(), test->name());
        fs::remove_all(root);
        fs::create_directories(root / LocalizedTexts::Folder);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(std::string_view language, std::string_view text) {
        std::ofstream(root / LocalizedTexts::Folder / (std::string(language) + ".json")) << text;
    }
    fs::path root;
};

TEST_F(LocalizedTextsTest, TheLanguageComesFirstThenEnglishThenTheIdItself) {
    Write("en", R"({"level_label": "Level", "hint": "Hint"})");
    Write("ru", R"({"level_label": "Уровень"})");
    const LocalizedTexts texts = LocalizedTexts::Load(root, "ru");
    EXPECT_EQ(texts.GetLocalizedText("level_label"), "Уровень");
    EXPECT_EQ(texts.GetLocalizedText("hint"), "Hint");
    EXPECT_EQ(texts.GetLocalizedText("stage_99_task"), "stage_99_task");
    EXPECT_TRUE(texts.HasLocalizedText("hint"));
    EXPECT_FALSE(texts.HasLocalizedText("stage_99_task"));
}

TEST_F(LocalizedTextsTest, ALanguageWithoutAFilePlaysInEnglishWithoutAFault) {
    Write("en", R"({"level_label": "Level"})");
    const std::size_t errors = Log::ErrorCount();
    EXPECT_EQ(LocalizedTexts::Load(root, "nl").GetLocalizedText("level_label"), "Level");
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(LocalizedTextsTest, ABrokenTableIsLoggedAndWhatIsValidInItIsKept) {
    struct Case {
        const char* document;
        const char* kept;  // the text of "level_label" afterwards
    };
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
    const LocalizedTexts texts = LocalizedTexts::Load(root, "en");
    EXPECT_GT(Log::ErrorCount(), errors);
    EXPECT_EQ(texts.GetLocalizedText("level_label"), "level_label");
}

}  // namespace
}  // namespace platform
