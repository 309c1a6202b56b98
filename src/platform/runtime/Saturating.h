#pragma once

// Integer arithmetic that stops at the ends of int, for numbers that come from a file or a peer.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tandix {

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

}  // namespace tandix
