#include "platform/engine/FrameInput.h"

#include <algorithm>

namespace platform {

FrameInput::FrameInput(PixelSize renderSize, std::vector<ScriptedPointerEvent> script)
    : renderSize_(renderSize), script_(std::move(script)) {}

Vec2 FrameInput::FromTopLeft(Vec2 topLeft) const {
    // A finger is never more than a screen beyond the render area; a position
    // farther out (a scripted 1e7) is held at that margin, where the float
    // arithmetic of trails and strokes still behaves.
    const auto width = static_cast<float>(renderSize_.width), height = static_cast<float>(renderSize_.height);
    const float x = std::clamp(topLeft.x, -width, 2 * width);
    const float y = std::clamp(topLeft.y, -height, 2 * height);
    return {x, height - y};
}

std::vector<PointerEvent> FrameInput::Collect(std::uint64_t frame, const std::vector<InputEvent>& live) {
    std::vector<PointerEvent> events;
    for (const InputEvent& event : live) {
        switch (event.type) {
            case InputEvent::Type::Quit: quit_ = true; break;
            case InputEvent::Type::FocusLost: away_ = true; break;
            case InputEvent::Type::FocusGained: away_ = false; break;
            case InputEvent::Type::PointerDown:
                events.push_back({PointerEvent::Kind::Down, FromTopLeft(event.position)});
                break;
            case InputEvent::Type::PointerMove:
                events.push_back({PointerEvent::Kind::Move, FromTopLeft(event.position)});
                break;
            case InputEvent::Type::PointerUp:
                events.push_back({PointerEvent::Kind::Up, FromTopLeft(event.position)});
                break;
        }
    }
    // The script's frames never go backwards, so one cursor walks it.
    for (; next_ < script_.size() && static_cast<std::uint64_t>(script_[next_].frame) <= frame; ++next_) {
        const ScriptedPointerEvent& scripted = script_[next_];
        events.push_back({scripted.kind, FromTopLeft({scripted.x, scripted.y})});
    }
    return events;
}

}  // namespace platform
