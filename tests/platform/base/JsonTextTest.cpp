// Outside JSON never crashes a reader and never speaks for itself in an error.
#include "platform/base/JsonText.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/base/TemporaryFolder.h"

namespace platform {
namespace {

// Brackets that open and close again: a depth of 2 gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, EveryFaultOfTheTextBecomesAnErrorThatQuotesNothingOfIt) {
    // Most rows hide "secret" in the text to catch a message that quotes its input. 1e400 is
    // well-formed JSON but beyond the largest double, about 1.8e308. The 50000 levels would
    // endanger the stack of a parser that recurses without a bound.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"Level": "secret-1234" )", "is not valid JSON (at byte"},
        {R"({"Level": 1e400, "x": "secret-1234"})", "holds a number beyond the range of a double"},
        {R"({"secret-1234": )" + Nested(50000) + "}", "nests deeper than"},
        {Nested(MaxJsonDepth + 1), "nests deeper than"},
        {"", "is not valid JSON"},
    };
    for (const auto& c : cases) {
        // Cut short so that a failure does not print a hundred thousand brackets.
        SCOPED_TRACE(c.text.substr(0, 40));
        const JsonParse parsed = ParseJson(c.text);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_TRUE(parsed.document.is_null());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("secret"), std::string::npos) << parsed.error;
    }
}

TEST(JsonText, DocumentsUpToTheDepthBoundParseWhole) {
    // The bound itself is allowed; one level more is refused in the test above.
    const JsonParse deepest = ParseJson(Nested(MaxJsonDepth));
    EXPECT_TRUE(deepest.Ok()) << deepest.error;
    const JsonParse object = ParseJson(R"({"Level": 3, "list": [1, {"a": null}]})");
    ASSERT_TRUE(object.Ok()) << object.error;
    EXPECT_EQ(object.document["Level"], 3);
}

TEST(JsonText, FilesThatAreNotPlainFilesAreRefusedWithoutBlocking) {
    rubout_test::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "folder.json");
    // Opening a FIFO to read normally blocks until a writer comes, and none ever does here: a
    // reader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.json").c_str(), 0600), 0);
    // Valid JSON of 2050 bytes, since leading spaces are allowed. It fails under the 1024-byte
    // limit only, and parses at the end with the default one.
    folder.Write("big.json", std::string(2048, ' ') + "{}");
    const struct {
        const char* name;
        ReadLimits limits;
        const char* error;
    } cases[] = {
        {"folder.json", {}, "is a folder"},
        {"fifo.json", {}, "is not a regular file"},
        {"absent.json", {}, "cannot be opened"},
        {"big.json", {.maxBytes = 1024}, "is larger than 1024 bytes"},
    };
    for (const auto& c : cases) {
        const JsonParse parsed = ReadJsonFile(folder.Path() / c.name, c.limits);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.name << ": " << parsed.error;
        // Callers can tell an absent file from one that exists but cannot be used.
        EXPECT_EQ(parsed.missing, std::string(c.name) == "absent.json") << c.name;
    }
    EXPECT_TRUE(ReadJsonFile(folder.Path() / "big.json").Ok());
}

}  // namespace
}  // namespace platform
