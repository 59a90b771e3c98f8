/*
 * Feeds argument lists to CommandLine::Parse and compares the whole resulting struct, or the
 * message of the thrown CommandLineError. Both large tests are tables, so a new option is covered
 * by adding a row to each. The last two tests cover the argc/argv form and the usage text.
 */
#include "platform/base/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/base/ThrownMessage.h"

namespace platform {
namespace {

struct GoodCase {
    std::vector<std::string> args;
    std::function<void(CommandLine&)> expect;  // applied to the defaults
};

TEST(CommandLine, GoodArgumentsFillTheStructAndLeaveTheRestAtDefaults) {
    // Some rows fix a rule rather than an option. Values may follow a space or an equals sign, a
    // repeated --frames keeps the last value, and repeated --screenshot options add up in order. A
    // screenshot is split at its first colon, so "5:C:/shots/a.png" is frame 5 and a path with a
    // colon of its own. After --help, an unknown option is no longer an error.
    const std::vector<GoodCase> cases = {
        {{}, [](CommandLine&) {}},
        {{"--headless", "--fixed-step", "--frames", "60"},
         [](CommandLine& l) { l.headless = l.fixedStep = true; l.frames = 60; }},
        {{"--size", "1080x1920"}, [](CommandLine& l) { l.width = 1080; l.height = 1920; }},
        {{"--size=720x1280", "--frames=3"}, [](CommandLine& l) { l.width = 720; l.height = 1280; l.frames = 3; }},
        {{"--data-dir", "/tmp/r", "--remote-config", "cfg.json", "--input", "in.txt"},
         [](CommandLine& l) { l.dataDir = "/tmp/r"; l.remoteConfig = "cfg.json"; l.inputFile = "in.txt"; }},
        {{"--content=../stages/content"}, [](CommandLine& l) { l.contentDir = "../stages/content"; }},
        {{"--lang", "zh-Hant"}, [](CommandLine& l) { l.language = "zh-Hant"; }},
        {{"--lang", "pt_BR"}, [](CommandLine& l) { l.language = "pt_BR"; }},
        {{"--screenshot", "0:a.png", "--screenshot", "59:out/b.png"},
         [](CommandLine& l) { l.screenshots = {{0, "a.png"}, {59, "out/b.png"}}; }},
        {{"--screenshot", "5:C:/shots/a.png"}, [](CommandLine& l) { l.screenshots = {{5, "C:/shots/a.png"}}; }},
        {{"--autoplay", "--levels", "10"}, [](CommandLine& l) { l.autoplay = true; l.levels = 10; }},
        {{"--debug"}, [](CommandLine& l) { l.debug = true; }},
        {{"--frames", "1", "--frames", "2"}, [](CommandLine& l) { l.frames = 2; }},
        {{"--help", "--no-such-option"}, [](CommandLine& l) { l.help = true; }},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Starts from the defaults and changes only what the row names, so the comparison also
        // catches an option that touches an unrelated field.
        CommandLine expected;
        c.expect(expected);
        EXPECT_EQ(CommandLine::Parse(c.args), expected);
    }
}

struct BadCase {
    std::vector<std::string> args;
    // Only a part of the message, enough to show which option and which fault it names; the rest
    // of the wording is free to change.
    std::string messagePart;
};

TEST(CommandLine, BadArgumentsThrowAMessageNamingTheProblem) {
    // The message must point at the exact part at fault: "540x" blames the height, "0x960" the
    // width. Numbers are read whole, so "12abc" is refused and not taken as 12, and 99999999999 is
    // refused instead of wrapping around. --levels alone is an error because it needs --autoplay.
    const std::vector<BadCase> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unexpected argument 'headless'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames expects a whole number of at least 1, got '0'"},
        {{"--frames", "12abc"}, "got '12abc'"},
        {{"--frames", "99999999999"}, "got '99999999999'"},
        {{"--size", "540"}, "--size expects WIDTHxHEIGHT"},
        {{"--size", "540x"}, "--size height"},
        {{"--size", "0x960"}, "--size width"},
        {{"--size", "540x-960"}, "--size height"},
        {{"--size", "540x99999"}, "from 1 to 16384"},
        {{"--screenshot", "shot.png"}, "--screenshot expects FRAME:FILE"},
        {{"--screenshot", "-1:shot.png"}, "--screenshot frame"},
        {{"--screenshot", "3:"}, "--screenshot expects a path"},
        {{"--data-dir="}, "--data-dir expects a path"},
        {{"--lang", "english!"}, "--lang expects a language code"},
        {{"--lang", "e"}, "--lang expects a language code"},
        {{"--lang", "zh-"}, "--lang expects a language code"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--levels", "3"}, "add --autoplay"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_THAT(rubout_test::ThrownMessage<CommandLineError>([&] { CommandLine::Parse(c.args); }),
                    ::testing::HasSubstr(c.messagePart));
    }
}

TEST(CommandLine, TheProgramNameIsNotTakenForAnArgument) {
    // The first entry of argv is the program's own name; read as an argument, "rubout" would be
    // refused like "headless" without its dashes.
    const char* argv[] = {"rubout", "--headless"};
    EXPECT_TRUE(CommandLine::Parse(2, argv).headless);
}

TEST(CommandLine, UsageListsEveryOptionWithItsValue) {
    const std::string usage = CommandLine::Usage();
    for (const char* entry : {"--headless", "--size WxH", "--frames N", "--fixed-step", "--data-dir DIR", "--content DIR",
                              "--remote-config FILE", "--lang CODE", "--input FILE", "--screenshot N:FILE",
                              "--autoplay", "--levels N", "--debug", "--help"}) {
        // The table is written by hand, so a new option must be added here too for its usage line
        // to be checked.
        EXPECT_NE(usage.find(entry), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace platform
