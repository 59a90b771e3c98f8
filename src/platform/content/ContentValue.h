// ContentValue: plain values read from content JSON.
//
// ReadValue(json, value) for bool, integers, floats, strings, Vec2, Vec3
// ([x, y] or [x, y, z]), Color ([r, g, b] or [r, g, b, a], channels 0..1),
// Rect ([x, y, width, height]) and std::vector of any of them. A value of the
// wrong shape throws ContentValueError describing the mismatch ("expected a
// number, got string \"3\""); ContentReader::Read adds the prefab, object and
// field. Other modules add ReadValue overloads for their own value types next
// to those types (found by argument-dependent lookup).
//
// Depends on: nlohmann-json, base/Math.
#pragma once

#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Math.h"

namespace platform {

class ContentValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ContentValueError "expected WHAT, got <kind> <value>".
[[noreturn]] void ThrowValueMismatch(std::string_view what, const nlohmann::json& got);

void ReadValue(const nlohmann::json& j, bool& value);
void ReadValue(const nlohmann::json& j, std::string& value);
void ReadValue(const nlohmann::json& j, Vec2& value);
void ReadValue(const nlohmann::json& j, Vec3& value);
void ReadValue(const nlohmann::json& j, Color& value);
void ReadValue(const nlohmann::json& j, Rect& value);

// The number J holds when it is whole (tools may write 3 as 3.0); throws otherwise.
double WholeNumber(const nlohmann::json& j);

template <std::integral T>
    requires(!std::same_as<T, bool>)
void ReadValue(const nlohmann::json& j, T& value) {
    const double number = WholeNumber(j);
    if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
        number > static_cast<double>(std::numeric_limits<T>::max()))
        ThrowValueMismatch("an integer in range", j);
    value = static_cast<T>(number);
}

template <std::floating_point T>
void ReadValue(const nlohmann::json& j, T& value) {
    if (!j.is_number()) ThrowValueMismatch("a number", j);
    value = j.get<T>();
}

template <class T>
void ReadValue(const nlohmann::json& j, std::vector<T>& values) {
    if (!j.is_array()) ThrowValueMismatch("an array", j);
    std::vector<T> read(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        try {
            ReadValue(j[i], read[i]);
        } catch (const ContentValueError& e) {
            throw ContentValueError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
    values = std::move(read);
}

}  // namespace platform
