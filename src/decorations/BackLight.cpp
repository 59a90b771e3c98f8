/*
 * Reads the curve at the runtime clock with no start offset, so re-enabling a light does not
 * restart its pulse.
 */
#include "decorations/BackLight.h"

#include "platform/runtime/Runtime.h"

namespace rubout {

void BackLight::OnUpdate() {
    alpha = animationCurve.Evaluate(platform::Runtime::Get().GetClock().Time() * static_cast<float>(speed));
    if (lightMat) lightMat->SetColor(ColorProperty, {0, 0, 0, alpha});
}

}  // namespace rubout
