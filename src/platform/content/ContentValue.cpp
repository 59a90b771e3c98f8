/*
 * Checks JSON values against the C++ type being filled and converts them, throwing on a mismatch.
 * The vector, colour and rectangle overloads share one bounded array reader, which writes over a
 * small float buffer preloaded with defaults. The target is assigned only after the checks pass,
 * so a failed read leaves it as it was.
 */
#include "platform/content/ContentValue.h"

#include <cmath>

#include <fmt/format.h>

namespace platform {
namespace {

// Enough of the offending value to recognise it, never a whole subtree.
std::string Excerpt(const nlohmann::json& j) {
    constexpr std::size_t Longest = 40;
    std::string text = j.dump();
    if (text.size() > Longest) text = text.substr(0, Longest) + "...";
    return text;
}

// COUNT_MIN..COUNT_MAX numbers, the rest left as they were.
template <std::size_t N>
void ReadNumbers(const nlohmann::json& j, std::size_t countMin, float (&out)[N], std::string_view what) {
    // The upper bound is tested before the loop, so a longer array is rejected instead of written
    // past the end of out.
    if (!j.is_array() || j.size() < countMin || j.size() > N) ThrowValueMismatch(what, j);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ThrowValueMismatch(what, j);
        out[i] = j[i].get<float>();
    }
}

}  // namespace

void ThrowValueMismatch(std::string_view what, const nlohmann::json& got) {
    throw ContentValueError(fmt::format("expected {}, got {} {}", what, got.type_name(), Excerpt(got)));
}

double WholeNumber(const nlohmann::json& j) {
    if (!j.is_number()) ThrowValueMismatch("an integer", j);
    const double number = j.get<double>();
    if (std::floor(number) != number) ThrowValueMismatch("an integer", j);
    return number;
}

void ReadValue(const nlohmann::json& j, bool& value) {
    if (!j.is_boolean()) ThrowValueMismatch("true or false", j);
    value = j.get<bool>();
}

void ReadValue(const nlohmann::json& j, std::string& value) {
    if (!j.is_string()) ThrowValueMismatch("a string", j);
    value = j.get<std::string>();
}

void ReadValue(const nlohmann::json& j, Vec2& value) {
    float v[2] = {value.x, value.y};
    ReadNumbers(j, 2, v, "[x, y]");
    value = {v[0], v[1]};
}

void ReadValue(const nlohmann::json& j, Vec3& value) {
    // With two numbers z becomes 0, not the value's old z: [4, 5] read over (1, 2, 3) gives (4, 5,
    // 0).
    float v[3] = {value.x, value.y, 0};
    ReadNumbers(j, 2, v, "[x, y] or [x, y, z]");
    value = {v[0], v[1], v[2]};
}

void ReadValue(const nlohmann::json& j, Color& value) {
    // Alpha starts at 1, so a colour given as three numbers comes out opaque.
    float v[4] = {0, 0, 0, 1};
    ReadNumbers(j, 3, v, "[r, g, b] or [r, g, b, a]");
    value = {v[0], v[1], v[2], v[3]};
}

void ReadValue(const nlohmann::json& j, Rect& value) {
    float v[4] = {};
    ReadNumbers(j, 4, v, "[x, y, width, height]");
    value = {v[0], v[1], v[2], v[3]};
}

}  // namespace platform
