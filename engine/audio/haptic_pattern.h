#pragma once
// The patterns a haptics device can play; the numbers are the device's own pattern codes.
#include <cstdint>

namespace seaside {

enum class HapticPattern : std::uint8_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

const char* HapticPatternName(HapticPattern pattern);

}  // namespace seaside
