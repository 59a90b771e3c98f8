// FrameInput: the pointer events of one frame, from the display and from an
// --input script, turned into the runtime's bottom-left-origin positions.
//
// Scripted events are delivered on their frame; live events from the window
// are delivered as they come. Positions more than one render size outside
// the render area are clamped to that margin. A quit request from the window
// ends the run; IsAway tells whether the player has switched away from the
// game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ScriptedInput.h"
#include "platform/display/InputEvent.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Pointer.h"

namespace platform {

class FrameInput {
public:
    FrameInput(PixelSize renderSize, std::vector<ScriptedPointerEvent> script);

    // The pointer events of frame FRAME (0-based); LIVE are the display's.
    std::vector<PointerEvent> Collect(std::uint64_t frame, const std::vector<InputEvent>& live);
    // The window was resized: positions from now on are on a frame this size.
    void SetRenderSize(PixelSize size) { renderSize_ = size; }
    bool QuitRequested() const { return quit_; }
    bool IsAway() const { return away_; }

private:
    Vec2 FromTopLeft(Vec2 topLeft) const;

    PixelSize renderSize_;
    std::vector<ScriptedPointerEvent> script_;
    std::size_t next_ = 0;
    bool quit_ = false;
    bool away_ = false;
};

}  // namespace platform
