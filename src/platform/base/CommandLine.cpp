/*
 * Turns the words of a command line into a CommandLine struct by way of one option table. Parse
 * looks an option word up with FindOption, works out whether its value is absent, attached after
 * '=' or the next word, and calls the row's apply, which checks the text and writes the field.
 * Usage prints from the same table, so a row added there is both parsed and listed. Rejected input
 * leaves as a CommandLineError, and the half-filled struct is dropped with it.
 */
#include "platform/base/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <string_view>

namespace platform {
namespace {

// Anything larger is a typo, and no render target that big would be created.
constexpr int MaxRenderSize = 16384;

// One row of the option table. An empty value makes Parse refuse "=..." and call apply with empty
// text; otherwise Parse insists on a value and quotes this text when it is missing.
struct Option {
    std::string_view name;
    std::string_view value;  // empty for a flag
    std::string_view meaning;
    std::function<void(CommandLine&, std::string_view)> apply;
};

int ParseNumber(std::string_view option, std::string_view text, int minimum,
                int maximum = std::numeric_limits<int>::max()) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "60x". Leading spaces and '+' fail outright, and a number too big for int comes back as an
    // error, not a wrapped value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < minimum ||
        number > maximum) {
        const std::string range = maximum == std::numeric_limits<int>::max()
                                      ? fmt::format("of at least {}", minimum)
                                      : fmt::format("from {} to {}", minimum, maximum);
        throw CommandLineError(fmt::format("{} expects a whole number {}, got '{}'", option, range, text));
    }
    return number;
}

std::filesystem::path ParsePath(std::string_view option, std::string_view text) {
    if (text.empty()) throw CommandLineError(fmt::format("{} expects a path, got an empty one", option));
    return std::filesystem::path(text);
}

void ParseSize(CommandLine& line, std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) {
        throw CommandLineError(fmt::format("--size expects WIDTHxHEIGHT such as 540x960, got '{}'", text));
    }
    // "540x960" splits at the first 'x' into 540 and 960. In "540x960x2" the second part is
    // "960x2", which ParseNumber refuses.
    line.width = ParseNumber("--size width", text.substr(0, x), 1, MaxRenderSize);
    line.height = ParseNumber("--size height", text.substr(x + 1), 1, MaxRenderSize);
}

void ParseSafeArea(CommandLine& line, std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        throw CommandLineError(fmt::format("--safe-area expects TOP,BOTTOM in pixels such as 90,60, got '{}'", text));
    }
    // Unlike a render size, either margin may be 0, so "0,60" is accepted while "90," fails on its
    // empty second part.
    line.safeTop = ParseNumber("--safe-area top", text.substr(0, comma), 0, MaxRenderSize);
    line.safeBottom = ParseNumber("--safe-area bottom", text.substr(comma + 1), 0, MaxRenderSize);
}

void ParseScreenshot(CommandLine& line, std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        throw CommandLineError(fmt::format("--screenshot expects FRAME:FILE such as 59:shot.png, got '{}'", text));
    }
    // Only the first colon separates, so the file name may hold more: "59:a:b.png" is frame 59
    // saved to "a:b.png". Repeated options add to the list, where other options overwrite their
    // field.
    line.screenshots.push_back({ParseNumber("--screenshot frame", text.substr(0, colon), 0),
                                ParsePath("--screenshot", text.substr(colon + 1))});
}

// A language tag as people type it: "en", "pt-BR", "zh-Hans", "zh_TW".
void ParseLanguage(CommandLine& line, std::string_view text) {
    // The cast matters: isalpha is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    const auto isAlpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto primaryEnd = std::min(text.find_first_of("-_"), text.size());
    bool valid = primaryEnd >= 2 && primaryEnd <= 3 && std::all_of(text.begin(), text.begin() + primaryEnd, isAlpha);
    // start sits on a separator at the top of each round. For "zh-Hans" it is 2 and end is 7,
    // giving the subtag "Hans"; then start equals the size and the loop ends. A trailing separator
    // as in "en-" yields an empty subtag and is refused.
    for (std::size_t start = primaryEnd; valid && start < text.size();) {
        const auto end = std::min(text.find_first_of("-_", start + 1), text.size());
        const auto subtag = text.substr(start + 1, end - start - 1);
        valid = !subtag.empty() && subtag.size() <= 8 && std::all_of(subtag.begin(), subtag.end(), isAlnum);
        start = end;
    }
    if (!valid) {
        throw CommandLineError(fmt::format("--lang expects a language code such as en, ru or zh-Hans, got '{}'", text));
    }
    line.language = std::string(text);
}

// Built on the first call and kept until the program ends, so the reference FindOption returns
// into it stays good.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--headless", "", "no window: offscreen GL, silent audio device",
         [](CommandLine& l, std::string_view) { l.headless = true; }},
        {"--size", "WxH", "render size in pixels (default 540x960)", ParseSize},
        {"--safe-area", "TOP,BOTTOM", "pixels at the top and bottom kept clear of the HUD, as a phone's notch and home bar",
         ParseSafeArea},
        {"--frames", "N", "quit after N frames",
         [](CommandLine& l, std::string_view v) { l.frames = ParseNumber("--frames", v, 1); }},
        {"--fixed-step", "", "every frame advances every clock by 1/60 s",
         [](CommandLine& l, std::string_view) { l.fixedStep = true; }},
        {"--data-dir", "DIR", "where settings, analytics and SDK state live (default: the per-user data folder)",
         [](CommandLine& l, std::string_view v) { l.dataDir = ParsePath("--data-dir", v); }},
        {"--content", "DIR", "the content folder to play (default: the source tree's content/ in a development build)",
         [](CommandLine& l, std::string_view v) { l.contentDir = ParsePath("--content", v); }},
        {"--remote-config", "FILE", "the remote game configuration, a JSON object",
         [](CommandLine& l, std::string_view v) { l.remoteConfig = ParsePath("--remote-config", v); }},
        {"--lang", "CODE", "device language: en, ru, de, fr, es, it, pt, ja, zh-Hans, zh-Hant, ko, ...",
         ParseLanguage},
        {"--input", "FILE", "scripted pointer input: lines of 'FRAME down|move|up X Y'",
         [](CommandLine& l, std::string_view v) { l.inputFile = ParsePath("--input", v); }},
        {"--screenshot", "N:FILE", "save frame N as PNG (repeatable)", ParseScreenshot},
        {"--autoplay", "", "a built-in player solves the levels through the real input path",
         [](CommandLine& l, std::string_view) { l.autoplay = true; }},
        {"--levels", "N", "with --autoplay, quit after N levels won",
         [](CommandLine& l, std::string_view v) { l.levels = ParseNumber("--levels", v, 1); }},
        {"--debug", "", "developer tools: the settings menu's debug button and the level-jump panel",
         [](CommandLine& l, std::string_view) { l.debug = true; }},
        {"--offline", "", "the device reports no network, as in flight mode",
         [](CommandLine& l, std::string_view) { l.offline = true; }},
        {"--help", "", "print this help and exit",
         [](CommandLine& l, std::string_view) { l.help = true; }},
    };
    return options;
}

const Option& FindOption(std::string_view name) {
    const auto& options = Options();
    const auto found = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
    if (found == options.end()) throw CommandLineError(fmt::format("unknown option '{}'", name));
    return *found;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    // Help ends the loop, so words after --help are not checked at all, while a mistake before it
    // still throws.
    for (std::size_t i = 0; i < args.size() && !line.help; ++i) {
        const std::string_view word = args[i];
        if (!word.starts_with("--")) throw CommandLineError(fmt::format("unexpected argument '{}'", word));
        const auto equals = word.find('=');
        // Without '=' the position is npos and substr yields the whole word.
        const Option& option = FindOption(word.substr(0, equals));
        if (option.value.empty()) {
            if (equals != std::string_view::npos) {
                throw CommandLineError(fmt::format("{} takes no value", option.name));
            }
            option.apply(line, {});
        } else if (equals != std::string_view::npos) {
            // "--frames=" passes an empty text here, which ParseNumber rejects; the following word
            // is not taken in its place.
            option.apply(line, word.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // Advancing i consumes the value, so the loop does not go on to read it as an option.
            // The word is passed on whatever it looks like.
            option.apply(line, args[++i]);
        } else {
            throw CommandLineError(fmt::format("{} needs a value: {} {}", option.name, option.name, option.value));
        }
    }
    // Checked after the loop, so --levels and --autoplay may come in either order.
    if (!line.help && line.levels && !line.autoplay) {
        throw CommandLineError("--levels only counts levels won by --autoplay; add --autoplay");
    }
    return line;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    // The min keeps the range valid when argc is 0: both ends are then argv and the list is empty.
    return Parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

std::string CommandLine::Usage() {
    std::string text = "usage: rubout [options]\n\noptions:\n";
    for (const Option& option : Options()) {
        const std::string synopsis = option.value.empty() ? std::string(option.name)
                                                          : fmt::format("{} {}", option.name, option.value);
        // The column is as wide as the longest synopsis, "--safe-area TOP,BOTTOM", at exactly 22
        // characters; a longer one would push its meaning out of line.
        text += fmt::format("  {:<22} {}\n", synopsis, option.meaning);
    }
    return text;
}

}  // namespace platform
