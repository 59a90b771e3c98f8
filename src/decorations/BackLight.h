// BackLight: pulses a light by writing (0, 0, 0, alpha) into its material's
// "_Color", alpha being the curve at running time x speed. The material is
// shared: everything drawn with it pulses in step, and the last value stays
// in the material for the rest of the run. The light shader
// (content/shaders/light.frag) reads only that alpha, as the glow's strength.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/animation/AnimationCurve.h"
#include "platform/graphics/Material.h"
#include "platform/runtime/Component.h"

namespace rubout {

class BackLight : public platform::Component {
public:
    static constexpr const char* ColorProperty = "_Color";

    platform::AnimationCurve animationCurve;
    std::int32_t speed = 1;
    std::shared_ptr<platform::Material> lightMat;

protected:
    void OnUpdate() override;

private:
    float alpha = 0;
};

}  // namespace rubout
