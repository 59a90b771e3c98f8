// InputEvent: what the display's event pump hands to the engine.
//
// One pointer (the mouse, or the first finger on a touch screen) going down,
// moving and coming up, in render pixels from the top-left corner of the
// frame; the player going away (the window lost focus, the app went to the
// background) and coming back; and the request to quit. Plain values, no SDL.
#pragma once

#include "platform/base/Math.h"

namespace platform {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, FocusLost, FocusGained, Quit };
    Type type = Type::Quit;
    Vec2 position;  // render pixels, top-left origin; pointer events only
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace platform
