// Pointer: the single pointer of the game (mouse or first finger).
//
// The engine feeds it the frame's pointer events before anything else runs;
// components read held / pressed / released this frame and the position.
// Input is dispatched in the input phase: OnInput is raised at the end of
// BeginFrame, so the interface's event system delivers its pointer events
// before any component's update reads them.
// Screen positions are in render pixels with the origin at the BOTTOM-left
// corner, y up, as cameras and the interface canvas expect. (Scripted input
// files use a top-left origin; the engine converts.)
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/PointerEventKind.h"
#include "platform/runtime/Notification.h"

namespace platform {

struct PointerEvent {
    using Kind = PointerEventKind;
    Kind kind = Kind::Move;
    Vec2 position;  // bottom-left origin
};

class Pointer {
public:
    // Applies this frame's events in order, then raises OnInput. A press and
    // release within one frame still reports both, so a quick tap is never lost.
    void BeginFrame(const std::vector<PointerEvent>& events);

    Notification OnInput;

    bool IsHeld() const { return held_; }
    bool WasPressedThisFrame() const { return pressed_; }
    bool WasReleasedThisFrame() const { return released_; }
    Vec2 Position() const { return position_; }

private:
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    Vec2 position_;
};

}  // namespace platform
