/*
 * Finds the intensity source above this object once, on waking, and forwards each later query to
 * it.
 */
#include "game/presentation/carrier_shift_intensity.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void CarrierShiftIntensity::Awake() {
    // The search starts at the parent because this component is itself a ShiftIntensitySource:
    // from its own object it could find itself, and ShiftIntensity would recurse.
    const Transform* parent = GetTransform().Parent();
    _carrier = parent ? parent->GetGameObject().GetComponentInParent<ShiftIntensitySource>(true) : nullptr;
    if (!_carrier)
        VeltoLogger::Warning("CarrierShiftIntensity of \"" + GetGameObject().Name() +
                                 "\" has no ShiftIntensitySource above it; it reports 0",
                             this);
}

float CarrierShiftIntensity::ShiftIntensity() const {
    const ShiftIntensitySource* carrier = _carrier.Get();
    return carrier ? carrier->ShiftIntensity() : 0.0f;
}

SEASIDE_REGISTER(CarrierShiftIntensity) {}

}  // namespace seaside
