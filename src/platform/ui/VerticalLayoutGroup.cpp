/*
 * Works in two passes: the first collects the active children that have a RectTransform and sums
 * their heights and gaps, the second anchors and places them.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void VerticalLayoutGroup::Arrange() {
    const SceneObject& group = GetObject();
    std::vector<RectTransform*> column;
    float height = 0;
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        SceneObject& child = group.Child(i);
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (!child.ActiveSelf() || !rect) continue;
        height += (column.empty() ? 0 : spacing) + rect->SizeDelta().y;
        column.push_back(rect);
    }
    // Offsets are from the anchored edge to each child's top.
    const bool upper = childAlignment == Alignment::Upper;
    // Heights 30 and 20 with spacing 10 make a column of 60. Upper puts the tops at y 0 and -40
    // from the top edge; Lower puts them at 60 and 20 from the bottom edge, so the last child ends
    // at 0.
    float top = upper ? 0 : height;
    for (RectTransform* rect : column) {
        const float edge = upper ? 1.0f : 0.0f;
        rect->SetAnchorMin({rect->AnchorMin().x, edge});
        rect->SetAnchorMax({rect->AnchorMax().x, edge});
        rect->SetPivot({rect->Pivot().x, 1});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, upper ? -top : top});
        top += upper ? rect->SizeDelta().y + spacing : -(rect->SizeDelta().y + spacing);
    }
}

}  // namespace platform
