#pragma once
// GunStat: the values that one gun upgrade level gives the gun.
#include <string>

#include "engine/core/registry.h"
#include "game/framework/value_asset.h"

namespace seaside {

struct GunStat {
    SEASIDE_RECORD(GunStat)

public:
    float Multiplier = 0;
    int MaxDetection = 0;
    int NetCapacity = 0;

    bool operator==(const GunStat&) const = default;
};

template <>
inline std::string ValueTypeLabel<GunStat>() {
    return "GunStat";
}

}  // namespace seaside
