// Scripted input (--input FILE): any text parses to events or throws
// ScriptedInputError, and every event it keeps is in order and finite.
#include <cmath>

#include "FuzzFolder.h"
#include "platform/base/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto events = platform::ScriptedInput::Parse(rubout_fuzz::AsText(data, size));
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].frame < 0 || !std::isfinite(events[i].x) || !std::isfinite(events[i].y))
                rubout_fuzz::Broken("an event with a negative frame or a position that is no number");
            if (i > 0 && events[i].frame < events[i - 1].frame) rubout_fuzz::Broken("frames go backwards");
        }
    } catch (const platform::ScriptedInputError&) {
    }
    return 0;
}
