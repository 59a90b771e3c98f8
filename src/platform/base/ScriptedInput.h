// ScriptedInput: the pointer events of an --input file, for deterministic
// headless runs.
//
// One event per line, `FRAME down X Y`, `FRAME move X Y` or `FRAME up X Y`,
// with X and Y in render pixels from the top-left corner. Blank lines and
// `#` comments (whole-line or trailing) are allowed. Frames must not go
// backwards: a script whose lines are out of order is a mistake, not a
// request to reorder them. Any malformed line throws ScriptedInputError
// naming the line number.
//
// Depends on nothing but the standard library.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/base/PointerEventKind.h"

namespace platform {

class ScriptedInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptedPointerEvent {
    int frame = 0;
    PointerEventKind kind = PointerEventKind::Move;
    float x = 0;
    float y = 0;
    friend bool operator==(const ScriptedPointerEvent&, const ScriptedPointerEvent&) = default;
};

class ScriptedInput {
public:
    static std::vector<ScriptedPointerEvent> Parse(std::string_view text);
    // Reads and parses FILE; a file that cannot be read throws too.
    static std::vector<ScriptedPointerEvent> Load(const std::filesystem::path& file);
};

}  // namespace platform
