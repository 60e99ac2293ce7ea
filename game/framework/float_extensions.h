#pragma once
// FloatExtensions: bounds on floats.
namespace seaside::FloatExtensions {

// The larger of value and min.
constexpr float MoreThan(float value, float min) {
    return value < min ? min : value;
}
// The smaller of value and max.
constexpr float LessThan(float value, float max) {
    return value > max ? max : value;
}
// min if value < min, else max if value > max, else value. With min > max, min wins below min.
constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

}  // namespace seaside::FloatExtensions
