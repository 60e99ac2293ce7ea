/*
 * Rotation, scalar and vector helpers on top of glm, with angles taken and returned in degrees and
 * converted to radians for glm. The functions keep no state. Many of them test for a degenerate
 * input, such as a zero length or an empty range, before dividing, and return a fixed result for
 * it.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace seaside {

Quaternion Quat::Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Math::Deg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(y * Math::Deg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(z * Math::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;  // applied right to left: Z, then X, then Y
}

Vector3 Quat::ToEuler(const Quaternion& q) {
    // Decompose R = Ry * Rx * Rz. Row/column use glm's column-major mat3 (m[col][row]).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and the
    // atan2 arguments here approach zero.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float radians) {
        float d = radians * Math::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, so this keeps the result below
        // 360. An ordinary -90 becomes 270.
        if (d >= 360.0f) d -= 360.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-6f) return Identity;
    return glm::angleAxis(degrees * Math::Deg2Rad, axis / len);
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Identity;
    const Vector3 z = forward / len;
    // `up` settles only the roll: it need not be a unit vector or perpendicular to `forward`. Up
    // (0,1,0) with forward (0,0,1) gives x = (1,0,0), which is no rotation.
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward parallel to up: pick any perpendicular right axis.
        x = glm::cross(std::abs(z.y) < 0.99f ? Vec3::Up : Vec3::Forward, z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);  // columns
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    // q and -q are the same rotation, so flipping one end changes the path taken and not the
    // orientation reached.
    if (glm::dot(a, b) < 0) end = -b;  // shorter arc
    return glm::normalize(glm::slerp(a, end, t));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the cap keeps acos within its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so 90
    // degrees. Angles under about 0.16 degrees read as 0.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Math::Rad2Deg;
}

Quaternion Quat::Inverse(const Quaternion& q) { return glm::inverse(q); }

float Math::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float Math::Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Works for falling ranges too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
float Math::InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
float Math::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
float Math::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Math::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: from 3 towards 10 in steps of 4 gives 7,
    // then 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp absorbs
// rounding at the ends; `length` must not be zero.
float Math::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// The shortest signed turn: 350 to 10 gives 20, and 10 to 350 gives 340 - 360 = -20. A half turn
// comes out as +180 in both directions.
float Math::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
bool Math::Approximately(float a, float b) {
    // The tolerance is relative once the larger magnitude exceeds 8, and a fixed 8e-6 below that,
    // so values near zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}
Vector3 Math::Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Math::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float dist = glm::length(d);
    // The zero test matters for a negative `maxDistance`, where the first test fails and the
    // division below would be by zero.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}
float Math::Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float Math::SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
Vector3 Math::Normalized(const Vector3& v) {
    const float len = glm::length(v);
    // Very short vectors give zero, since their direction would be mostly rounding error.
    return len > 1e-5f ? v / len : Vector3(0);
}

}  // namespace seaside
