// WrappingInt: 32-bit signed arithmetic that wraps as the stored values do,
// instead of overflowing into undefined behaviour: sums are taken in 64 bits
// and cut back to 32.
#pragma once

#include <cstdint>

namespace rubout {

inline std::int32_t WrapToInt32(std::int64_t value) {
    // Unsigned narrowing is modular, and since C++20 so is the signed conversion back.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace rubout
