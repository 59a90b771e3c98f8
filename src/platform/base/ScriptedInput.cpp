/*
 * Turns a script of pointer events into a vector, in file order. Parse walks the lines, drops
 * comments, splits the rest into words and has ParseEvent check them, while the order of frames is
 * checked in Parse, which knows the event before. The first problem ends the whole parse through
 * Fail, so a caller gets all events or none. Load adds the file's name to whatever goes wrong.
 */
#include "platform/base/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <string>

#include "platform/base/FileRead.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    // Counting the carriage return as a blank lets files with CRLF line ends parse.
    constexpr std::string_view blanks = " \t\r";
    for (auto start = line.find_first_not_of(blanks); start != std::string_view::npos;
         start = line.find_first_not_of(blanks, start)) {
        const auto end = std::min(line.find_first_of(blanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

// The whole word must be used up: as an int, both "12x" and "1.5" stop early and give nullopt.
template <class Number>
std::optional<Number> ParseWhole(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

std::optional<PointerEventKind> ParseKind(std::string_view word) {
    if (word == "down") return PointerEventKind::Down;
    if (word == "move") return PointerEventKind::Move;
    if (word == "up") return PointerEventKind::Up;
    return std::nullopt;
}

[[noreturn]] void Fail(int lineNumber, std::string_view line, std::string_view problem) {
    throw ScriptedInputError(fmt::format("line {}: {} in '{}' (expected 'FRAME down|move|up X Y')",
                                         lineNumber, problem, Log::Clip(line)));
}

ScriptedPointerEvent ParseEvent(int lineNumber, std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() != 4) Fail(lineNumber, line, fmt::format("{} words instead of 4", words.size()));
    const auto frame = ParseWhole<int>(words[0]);
    if (!frame || *frame < 0) Fail(lineNumber, line, "the frame is not a whole number of at least 0");
    const auto kind = ParseKind(words[1]);
    if (!kind) Fail(lineNumber, line, fmt::format("unknown event '{}'", words[1]));
    const auto x = ParseWhole<float>(words[2]);
    const auto y = ParseWhole<float>(words[3]);
    // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) Fail(lineNumber, line, "X and Y must be numbers");
    return {*frame, *kind, *x, *y};
}

}  // namespace

std::vector<ScriptedPointerEvent> ScriptedInput::Parse(std::string_view text) {
    std::vector<ScriptedPointerEvent> events;
    int lineNumber = 0;
    // The last line needs no newline at its end. start moves past the newline each time, so after
    // the last line it is size + 1 and the loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        // Without a '#', find gives npos and substr takes the whole line. The uncut line still
        // goes to ParseEvent, so that an error quotes it as written.
        const auto words = SplitWords(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        const ScriptedPointerEvent event = ParseEvent(lineNumber, line, words);
        // Equal frames are allowed, so one frame can hold a down and an up, kept in file order.
        if (!events.empty() && event.frame < events.back().frame) {
            Fail(lineNumber, line, fmt::format("frame {} comes after frame {}", event.frame, events.back().frame));
        }
        events.push_back(event);
    }
    return events;
}

std::vector<ScriptedPointerEvent> ScriptedInput::Load(const std::filesystem::path& file) {
    const FileRead read = ReadRegularFile(file);
    if (!read.Ok()) throw ScriptedInputError(fmt::format("cannot read input file {}: it {}", file.string(), read.error));
    try {
        return Parse(read.bytes);
    } catch (const ScriptedInputError& error) {
        throw ScriptedInputError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace platform
