/*
 * Starts two tweens of equal length, one for position and one for rotation, and returns while they
 * still run.
 */
#include "game/fishing/vehicles/car_stop.h"

#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "game/fishing/vehicles/car.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void CarStop::Align(Car* car) {
    const Transform* align = _alignPosition.Get();
    if (!car || !align) {
        VeltoLogger::Error("CarStop has no car or no align point to align!", this);
        return;
    }
    Transform& target = car->GetTransform();
    // The align point is read once here, so moving it during the tween does not change the
    // destination.
    Tweens::Move(target, align->Position(), AlignDuration);
    Tweens::Rotate(target, align->EulerAngles(), AlignDuration);
}

SEASIDE_REGISTER(CarStop) {
    t.Field("_alignPosition", &CarStop::_alignPosition)
        .Field("_jumpOutPosition", &CarStop::_jumpOutPosition)
        .Method("Align", &CarStop::Align);
}

}  // namespace seaside
