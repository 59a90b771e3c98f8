// AnimationCurve: a value over time, given by keys, as content draws it.
//
// What it is for: pulses and sways whose shape is stage or module content
// rather than code. It offers keys (time, value and the slopes on either
// side), cubic Hermite interpolation between neighbouring keys, and what the
// curve does before its first key and after its last: hold the end value
// (Clamp), repeat (Loop) or run back and forth (PingPong). No key reads as
// 0, one key as its value everywhere. Content:
//
//   { "keys": [[0, 0], [0.5, 1, 0, 0], [1, 0]], "preWrap": "Clamp", "postWrap": "PingPong" }
//
// a key being [time, value] or [time, value, inSlope, outSlope]; keys are
// sorted by time on reading. Depends on base/ and content/ContentValue.
#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    enum class WrapMode { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, WrapMode preWrap = WrapMode::Clamp,
                            WrapMode postWrap = WrapMode::Clamp);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }
    // Does nothing for an index past the end.
    void RemoveKey(std::size_t index);

private:
    // TIME brought into the span of the keys by the wrap mode on its side.
    float Wrap(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

// Throws ContentValueError on a malformed description.
void ReadValue(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace platform
