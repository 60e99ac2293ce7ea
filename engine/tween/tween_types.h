#pragma once
// Small value types of the tweening facility that content also names.
#include <cstdint>

#include "engine/core/registry.h"

namespace seaside {

// How a tween with several loops plays each loop after the first.
enum class LoopType : std::uint8_t {
    Restart,      // from the start again
    Yoyo,         // back and forth
    Incremental,  // each loop continues from where the previous one ended
};

// How a rotation tween reaches its end value.
enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // Euler angles interpolated as numbers: 720 turns twice
    WorldAxisAdd,   // the Euler angles are added to the starting rotation, about world axes
    LocalAxisAdd,   // the Euler angles are added to the starting rotation, about local axes
};

// Which rotation a look-at tween may change: None turns freely, Y turns about the vertical only.
enum class AxisConstraint : std::uint8_t { None, X, Y, Z };

template <>
struct EnumNames<LoopType> {
    static constexpr bool defined = true;
    static constexpr std::pair<LoopType, const char*> values[] = {
        {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};
};
template <>
struct EnumNames<RotateMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<RotateMode, const char*> values[] = {
        {RotateMode::Fast, "Fast"},
        {RotateMode::FastBeyond360, "FastBeyond360"},
        {RotateMode::WorldAxisAdd, "WorldAxisAdd"},
        {RotateMode::LocalAxisAdd, "LocalAxisAdd"}};
};
template <>
struct EnumNames<AxisConstraint> {
    static constexpr bool defined = true;
    static constexpr std::pair<AxisConstraint, const char*> values[] = {{AxisConstraint::None, "None"},
                                                                        {AxisConstraint::X, "X"},
                                                                        {AxisConstraint::Y, "Y"},
                                                                        {AxisConstraint::Z, "Z"}};
};

}  // namespace seaside
