/*
 * Sets the target's active flag from the pointer on each update, skipping an unresolved handle.
 */
#include "decorations/ElectroChainCrutch.h"

#include "platform/runtime/Runtime.h"

namespace rubout {

void ElectroChainCrutch::OnUpdate() {
    if (platform::SceneObject* target = electroGameObj.Get())
        target->SetActive(!platform::Runtime::Get().GetPointer().IsHeld());
}

}  // namespace rubout
