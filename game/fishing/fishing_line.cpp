/*
 * Places a float and draws a line to it from the tip, using a position stored on the component
 * between frames. Each Update first draws the stored position and then refreshes it from the gun's
 * net list for the next frame.
 */
#include "game/fishing/fishing_line.h"

#include "engine/core/registry.h"
#include "game/fishing/gun.h"

namespace seaside {

void FishingLine::Update() {
    const Transform* tip = _startPosition.Get();
    // Without a tip the component's own position serves as the line's start and as the resting
    // place.
    const Vector3 tipPosition = tip ? tip->Position() : GetTransform().Position();
    if (Transform* floater = _floater.Get()) floater->SetPosition(_floaterPosition);
    if (LineRenderer* line = _lineRenderer.Get()) {
        if (line->PositionCount() != 2) line->SetPositionCount(2);
        line->SetPosition(0, tipPosition);
        line->SetPosition(1, _floaterPosition);
    }
    const Gun* gun = _gun.Get();
    if (gun && !gun->Nets().empty()) {
        // Gun appends new nets at the back, so the front is the oldest. A dead handle leaves the
        // stored position untouched.
        if (const Transform* oldest = gun->Nets().front().Get()) _floaterPosition = oldest->Position();
    } else {
        _floaterPosition = tipPosition;
    }
}

SEASIDE_REGISTER(FishingLine) {
    t.Field("_gun", &FishingLine::_gun)
        .Field("_lineRenderer", &FishingLine::_lineRenderer)
        .Field("_floater", &FishingLine::_floater)
        .Field("_startPosition", &FishingLine::_startPosition)
        .Field("_floaterPosition", &FishingLine::_floaterPosition);
}

}  // namespace seaside
