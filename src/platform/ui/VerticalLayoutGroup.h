// VerticalLayoutGroup: stacks the active children of its object in a column.
//
// What it offers: the children follow one another in child order from the
// top down, `spacing` apart, each keeping its own height (its size delta)
// and its horizontal place; the column is pushed against the top (Upper) or
// the bottom (Lower) edge of the group's rect. An inactive child takes no
// room, so switching one off closes the gap. The layout drives each child's
// vertical anchors, pivot and anchored position, and runs every frame before
// the canvas is drawn; children should have point anchors in y.
//
// Depends on: runtime (Component, SceneObject), RectTransform.
#pragma once

#include "platform/runtime/Component.h"

namespace platform {

class VerticalLayoutGroup : public Component {
public:
    enum class Alignment { Upper, Lower };

    float spacing = 0;
    Alignment childAlignment = Alignment::Upper;

    // Places the children now; the engine also does it every frame.
    void Arrange();

protected:
    void OnEnabled() override { Arrange(); }
    void OnUpdate() override { Arrange(); }
};

}  // namespace platform
