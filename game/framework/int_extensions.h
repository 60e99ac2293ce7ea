#pragma once
// IntExtensions: bounds on integers.
#include <cstdint>
#include <limits>

namespace seaside::IntExtensions {

// The larger of value and min.
constexpr int MoreThan(int value, int min) {
    return value < min ? min : value;
}
// The smaller of value and max.
constexpr int LessThan(int value, int max) {
    return value > max ? max : value;
}
// min if value < min, else max if value > max, else value. With min > max, min wins below min.
constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// value + delta held at the limits of int instead of wrapping (a balance or a count never turns
// negative from a large addition).
constexpr int SaturatingAdd(int value, long long delta) {
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace seaside::IntExtensions
