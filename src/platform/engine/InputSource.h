// InputSource: pointer events made by a program instead of a person (the
// built-in autoplayer). The engine asks it once per frame, in the input
// phase, and hands its events to the pointer after the window's and the
// script's, so they take exactly the road a finger's events take.
#pragma once

#include <vector>

#include "platform/runtime/Pointer.h"

namespace platform {

class InputSource {
public:
    virtual ~InputSource() = default;
    // This frame's events, bottom-left origin like the Pointer's.
    virtual std::vector<PointerEvent> NextEvents() = 0;
};

}  // namespace platform
