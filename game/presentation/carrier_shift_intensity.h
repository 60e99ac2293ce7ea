#pragma once
// CarrierShiftIntensity: the shift intensity of whoever carries this object, i.e. the nearest
// ShiftIntensitySource above it (found when it wakes). A carried stack placed from a prefab cannot
// name its carrier, so its ObjectStackShiftSource reads this one on its own object. Without a
// carrier it reports 0 and the stack stays upright.
#include "engine/core/ref.h"
#include "game/characters/shift_intensity_source.h"

namespace seaside {

class CarrierShiftIntensity : public ShiftIntensitySource {
    SEASIDE_TYPE(CarrierShiftIntensity, ShiftIntensitySource)

public:
    void Awake() override;
    float ShiftIntensity() const override;
    const ShiftIntensitySource* Carrier() const { return _carrier.Get(); }

private:
    Ref<ShiftIntensitySource> _carrier;
};

}  // namespace seaside
