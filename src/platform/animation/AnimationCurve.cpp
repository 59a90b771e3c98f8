/*
 * Builds a keyed curve from content and samples it at a given time. The constructor sorts the
 * keys, and both the wrapping and the key search rely on that order. Sampling first brings the
 * time into the span of the keys, then blends the two keys around it.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/ContentReader.h"
#include "platform/content/ContentValue.h"

namespace platform {
namespace {

float WrapInto(float time, float start, float span, AnimationCurve::WrapMode mode) {
    using WrapMode = AnimationCurve::WrapMode;
    // A zero span ends here in every mode, because fmod by 0 would give NaN.
    if (mode == WrapMode::Clamp || span <= 0) return std::clamp(time, start, start + span);
    float offset = std::fmod(time - start, mode == WrapMode::Loop ? span : span * 2);
    // fmod keeps the sign of the time, so a time before the first key needs one more period:
    // looping over 0 to 2, -0.5 becomes 1.5.
    if (offset < 0) offset += mode == WrapMode::Loop ? span : span * 2;
    // The second half of the period runs backwards: over 0 to 1, time 1.25 reads as 0.75.
    if (mode == WrapMode::PingPong && offset > span) offset = span * 2 - offset;
    return start + offset;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0) return to.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span on both
    // tangents.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

AnimationCurve::WrapMode ReadWrap(const nlohmann::json& j, const char* field) {
    const nlohmann::json* named = ContentReader::Find(j, field);
    if (!named) return AnimationCurve::WrapMode::Clamp;
    if (*named == "Clamp") return AnimationCurve::WrapMode::Clamp;
    if (*named == "Loop") return AnimationCurve::WrapMode::Loop;
    if (*named == "PingPong") return AnimationCurve::WrapMode::PingPong;
    ThrowValueMismatch(std::string(field) + " as Clamp, Loop or PingPong", *named);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode preWrap, WrapMode postWrap)
    : keys_(std::move(keys)), preWrap_(preWrap), postWrap_(postWrap) {
    // Stable, so keys sharing a time keep their given order and can form a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    const float t = Wrap(time);
    // Finds the first key strictly later than t. With keys at 0, 1, 1, 2 and t = 1, blending
    // starts from the second key at 1.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), t,
                                        [](float at, const Keyframe& key) { return at < key.time; });
    if (after == keys_.begin()) return keys_.front().value;
    if (after == keys_.end()) return keys_.back().value;
    return Hermite(*(after - 1), *after, t);
}

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Needs at least one key; Evaluate returns earlier for an empty curve.
float AnimationCurve::Wrap(float time) const {
    const float start = keys_.front().time;
    const float span = keys_.back().time - start;
    if (time < start) return WrapInto(time, start, span, preWrap_);
    if (time > start + span) return WrapInto(time, start, span, postWrap_);
    return time;
}

void ReadValue(const nlohmann::json& j, AnimationCurve& curve) {
    if (!j.is_object()) ThrowValueMismatch("a curve object with \"keys\"", j);
    std::vector<Keyframe> keys;
    if (const nlohmann::json* entries = ContentReader::Find(j, "keys")) {
        std::vector<std::vector<float>> numbers;
        ReadValue(*entries, numbers);
        for (const std::vector<float>& key : numbers) {
            if (key.size() != 2 && key.size() != 4) ThrowValueMismatch("keys of 2 or 4 numbers", *entries);
            keys.push_back({key[0], key[1], key.size() == 4 ? key[2] : 0, key.size() == 4 ? key[3] : 0});
        }
    }
    // Assigned last, so a description that throws leaves the caller's curve as it was.
    curve = AnimationCurve(std::move(keys), ReadWrap(j, "preWrap"), ReadWrap(j, "postWrap"));
}

}  // namespace platform
