#pragma once
// Driver: the driver side of a vehicle, on the walking character. Getting in plays the car's
// scale-and-move animation into its jump point (the figure becomes its child); getting out plays
// the car's exit animation onto the stop's jump-out point, then lets go of the figure where it
// landed. Getting out while still getting in ends the get-in animation first, so the two never
// fight over the figure.
//
// Ownership: while either animation plays, its tweens write the figure's local pose.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/wired_event.h"
#include "engine/tween/tween.h"
#include "game/fishing/vehicles/i_car_driver.h"

namespace seaside {

class Driver : public Component, public ICarDriver {
    SEASIDE_TYPE(Driver, Component)

public:
    WiredEvent<> OnGetInStart;
    WiredEvent<> OnGetInFinish;
    WiredEvent<> OnGetOutStart;
    WiredEvent<> OnGetOutFinish;

    Transform& DriverTransform() const override { return GetTransform(); }
    void GetInCar(Car& car) override;
    void GetOutCar() override;
    bool IsGettingIn() const override { return _getIn.IsActive(); }
    bool IsGettingOut() const { return _getOut.IsActive(); }
    Car* CurrentCar() const;

    void OnDestroy() override;

private:
    void FinishGetIn();
    void FinishGetOut();

    Ref<Component> _car;  // the Car it sits in, or none
    Sequence _getIn;
    Sequence _getOut;
};

}  // namespace seaside
