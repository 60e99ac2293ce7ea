#pragma once
// CarStop: where a vehicle lies when it lets its driver out. A vehicle whose volume meets the stop's
// collider takes the stop as its own (Car); Align brings the vehicle to _alignPosition's position
// and Euler angles over 0.4 s, and the driver lands on _jumpOutPosition.
//
// Ownership: during the 0.4 s the align tweens write the vehicle's position and rotation; its
// controller is off by then, so nothing else moves it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace seaside {

class Car;

class CarStop : public Component {
    SEASIDE_TYPE(CarStop, Component)

public:
    static constexpr float AlignDuration = 0.4f;

    Transform* JumpOutPosition() const { return _jumpOutPosition.Get(); }
    Transform* AlignPosition() const { return _alignPosition.Get(); }
    void SetPoints(Transform* align, Transform* jumpOut) {
        _alignPosition.Reset(align);
        _jumpOutPosition.Reset(jumpOut);
    }

    // Moves and turns the car onto the align point. For wiring.
    void Align(Car* car);

private:
    Ref<Transform> _alignPosition;
    Ref<Transform> _jumpOutPosition;
};

}  // namespace seaside
