/*
 * Decides whether an object may take input by walking from it up to the top of the hierarchy; one
 * enabled, non-interactable group refuses.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/runtime/SceneObject.h"

namespace platform {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->Parent())
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>())
            if (group->IsEnabled() && !group->interactable_) return false;
    return true;
}

}  // namespace platform
