/*
 * Folds one frame's pointer events into flags and a position, then tells the listeners, who
 * therefore see the frame's final state.
 */
#include "platform/runtime/Pointer.h"

namespace platform {

void Pointer::BeginFrame(const std::vector<PointerEvent>& events) {
    pressed_ = released_ = false;
    for (const PointerEvent& event : events) {
        position_ = event.position;
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                // A Down while already held is not a new press.
                if (!held_) pressed_ = true;
                held_ = true;
                break;
            case PointerEvent::Kind::Up:
                if (held_) released_ = true;
                held_ = false;
                break;
            case PointerEvent::Kind::Move: break;
        }
    }
    OnInput.Raise();
}

}  // namespace platform
