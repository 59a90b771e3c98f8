// SafeAreaAnchor: keeps an interface element out of the screen's unsafe
// edges (a notch at the top, a home bar at the bottom; Canvas::SafeTop and
// SafeBottom).
//
// Every frame it lays its RectTransform out again from the values the
// content gave it: an element pinned to the top moves down by the top
// inset, one pinned to the bottom moves up by the bottom inset, and one
// stretched over the height loses both, so whatever is anchored inside it
// follows. Insets are screen pixels, turned into the canvas's units.
//
// Depends on: RectTransform, Canvas.
#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace platform {

class SafeAreaAnchor : public Component {
protected:
    void OnUpdate() override;

private:
    struct Layout {
        Vec2 anchoredPosition, sizeDelta;
    };
    // As the content laid the element out, taken on the first frame.
    std::optional<Layout> given_;
};

}  // namespace platform
