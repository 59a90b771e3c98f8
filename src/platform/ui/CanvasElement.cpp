/*
 * Flattens a canvas's object tree into a list of elements ready to draw or hit-test. Collect
 * passes the inherited state by value, so what one object changes reaches its children but not its
 * siblings, and an inactive object ends its whole branch.
 */
#include "platform/ui/CanvasElement.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

struct Inherited {
    RectFrame frame;
    float alpha = 1;
    bool blocksRaycasts = true;
};

void Collect(const SceneObject& object, Inherited state, bool isCanvasRoot, std::vector<CanvasElement>& out) {
    if (!object.ActiveSelf()) return;
    // The root already has its frame from CollectFrom; only objects below it are laid out inside a
    // parent's.
    if (!isCanvasRoot)
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) state.frame = rect->Layout(state.frame);
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        // Nested alphas multiply: 0.5 inside 0.5 gives 0.25.
        state.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    // Added before the children, so a parent's graphics lie beneath theirs.
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsEnabled()) out.push_back({graphic, state.frame, state.alpha, state.blocksRaycasts});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), state, false, out);
}

}  // namespace

std::vector<CanvasElement> CanvasElement::CollectFrom(const Canvas& canvas) {
    std::vector<CanvasElement> elements;
    if (!canvas.IsActiveAndEnabled()) return elements;
    Inherited root;
    root.frame = RectTransform::FrameOf(canvas.GetObject());
    Collect(canvas.GetObject(), root, true, elements);
    return elements;
}

}  // namespace platform
