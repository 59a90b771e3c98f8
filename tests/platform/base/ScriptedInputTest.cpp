/*
 * Checks the reader of scripted pointer input, text in which an event line holds a frame number, a
 * kind word, X and Y. Parse is fed strings, once with text it must accept and then with a table of
 * lines it must reject. Load is fed a path in a temporary folder and has to add the file to the
 * message. Rejections arrive as ScriptedInputError, whose text ThrownMessage hands back so that a
 * part of it can be matched.
 */
#include "platform/base/ScriptedInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/TemporaryFolder.h"
#include "platform/base/ThrownMessage.h"

namespace platform {
namespace {

using Kind = PointerEventKind;

TEST(ScriptedInput, EventsAreReadInOrderSkippingBlankLinesAndComments) {
    // The text mixes a CRLF ending, leading spaces, a tab between words, a comment after an event
    // and a last line without a newline.
    const std::string script =
        "# a swipe across the cloud\n"
        "\n"
        "10 down 270 480\r\n"
        "  11\tmove 275.5 470   # halfway\n"
        "11 move 280 460\n"
        "12 up 280 460";
    // Frame 11 occurs twice: equal frames are allowed and keep their order in the text.
    const std::vector<ScriptedPointerEvent> expected = {
        {10, Kind::Down, 270, 480}, {11, Kind::Move, 275.5f, 470}, {11, Kind::Move, 280, 460}, {12, Kind::Up, 280, 460}};
    EXPECT_EQ(ScriptedInput::Parse(script), expected);
}

TEST(ScriptedInput, AMalformedLineIsAnErrorNamingItsLineNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 down 0 0\n2 tap 5 5\n", "line 2: unknown event 'tap'"},
        {"1 down 0 0\n\n# ok\n2 move 5\n", "line 4: 3 words instead of 4"},
        {"x down 0 0\n", "line 1: the frame is not a whole number"},
        {"-1 down 0 0\n", "line 1: the frame"},
        {"1 down 0 0 0\n", "line 1: 5 words"},
        {"1 down ten 0\n", "line 1: X and Y must be numbers"},
        {"1 down 0 nan\n", "line 1: X and Y must be numbers"},
        {"5 down 0 0\n4 up 0 0\n", "line 2: frame 4 comes after frame 5"},
    };
    for (const auto& [script, messagePart] : cases) {
        SCOPED_TRACE(script);
        // A named copy: clang cannot capture a structured binding.
        const std::string& text = script;
        EXPECT_THAT(rubout_test::ThrownMessage<ScriptedInputError>([&text] { ScriptedInput::Parse(text); }),
                    ::testing::HasSubstr(messagePart));
    }
}

TEST(ScriptedInput, LoadingNamesTheFileInItsErrors) {
    rubout_test::TemporaryFolder folder;
    folder.Write("input.txt", "1 down 0 0\n1 wiggle 0 0\n");
    EXPECT_THAT(rubout_test::ThrownMessage<ScriptedInputError>([&] { ScriptedInput::Load(folder.Path() / "input.txt"); }),
                ::testing::HasSubstr("input.txt: line 2: unknown event 'wiggle'"));
    EXPECT_THAT(rubout_test::ThrownMessage<ScriptedInputError>([&] { ScriptedInput::Load(folder.Path() / "missing.txt"); }),
                ::testing::HasSubstr("cannot read input file"));
}

}  // namespace
}  // namespace platform
