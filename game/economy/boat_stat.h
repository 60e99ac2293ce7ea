#pragma once
// BoatStat: the values that one boat upgrade level gives the boat.
#include <string>

#include "engine/core/registry.h"
#include "game/framework/value_asset.h"

namespace seaside {

struct BoatStat {
    SEASIDE_RECORD(BoatStat)

public:
    int Level = 0;
    float Speed = 0;
    float VisionRange = 0;
    int Capacity = 0;

    bool operator==(const BoatStat&) const = default;
};

template <>
inline std::string ValueTypeLabel<BoatStat>() {
    return "BoatStat";
}

}  // namespace seaside
