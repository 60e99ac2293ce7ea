#pragma once
// IntExtensions: bounds on integers.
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

}  // namespace seaside::IntExtensions
