/*
 * Switches a canvas group by comparing the rect's position with the first one seen.
 */
#include "ui/HiddenAtRest.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace rubout {

void HiddenAtRest::OnUpdate() {
    const auto* rect = GetObject().GetComponent<platform::RectTransform>();
    auto* group = GetObject().GetComponent<platform::CanvasGroup>();
    if (!rect || !group) return;
    if (!rest_) rest_ = rect->AnchoredPosition();
    // The comparison is exact, so a slide back must end on precisely the stored position to hide
    // the element again.
    const bool atRest = rect->AnchoredPosition() == *rest_;
    group->SetAlpha(atRest ? 0.0f : 1.0f);
    group->SetBlocksRaycasts(!atRest);
}

}  // namespace rubout
