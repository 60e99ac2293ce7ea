/*
 * Runs the figure's way into and out of a car as two sequences, each bracketed by a start and a
 * finish event. _car is set on getting in and cleared only once getting out has finished, so the
 * exit can still ask the car for its stop and animation.
 */
#include "game/fishing/vehicles/driver.h"

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/fishing/vehicles/car.h"
#include "game/framework/velto_logger.h"

namespace seaside {

Car* Driver::CurrentCar() const {
    // The cast holds because GetInCar is the only place that stores a component here, and it
    // stores a Car.
    return static_cast<Car*>(_car.Get());
}

void Driver::GetInCar(Car& car) {
    // Fires before _car is set, so listeners do not yet see the new car in CurrentCar.
    OnGetInStart.Invoke();
    _car.Reset(&car);
    Transform* jumpPoint = car.DriverJumpPoint();
    if (!jumpPoint) {
        VeltoLogger::Error("Car has no driver jump point!", &car);
        // Without a jump point the figure stays where it is, but getting in still counts as
        // finished.
        FinishGetIn();
        return;
    }
    _getOut.Kill();
    _getIn = car.ScaleAndMoveSettings().CreateAnimation(jumpPoint, GetTransform(), Vec3::Zero, Vec3::Zero);
    _getIn.OnComplete(this, &Driver::FinishGetIn);
}

void Driver::GetOutCar() {
    Car* car = CurrentCar();
    if (!car) {
        VeltoLogger::Error("Driver is not in a car to get out of!", this);
        return;
    }
    _getIn.Kill();
    OnGetOutStart.Invoke();
    CarStop* stop = car->CurrentStop();
    Transform* jumpOut = stop ? stop->JumpOutPosition() : nullptr;
    if (!jumpOut) {
        // With no stop or no jump-out point, the exit ends at once on the spot.
        FinishGetOut();
        return;
    }
    _getOut = car->ExitAnimations().CreateAnimation(jumpOut, GetTransform(), Vec3::Zero, Vec3::Zero);
    _getOut.OnComplete(this, &Driver::FinishGetOut);
}

void Driver::FinishGetIn() {
    _getIn = Sequence();
    OnGetInFinish.Invoke();
}

void Driver::FinishGetOut() {
    _getOut = Sequence();
    // Listeners run while CurrentCar still answers; the figure is detached and the car forgotten
    // afterwards.
    OnGetOutFinish.Invoke();
    GetTransform().SetParent(nullptr, true);
    _car.Reset(nullptr);
}

void Driver::OnDestroy() {
    _getIn.Kill();
    _getOut.Kill();
}

SEASIDE_REGISTER(Driver) {
    t.Implements<ICarDriver>()
        .Field("OnGetInStart", &Driver::OnGetInStart)
        .Field("OnGetInFinish", &Driver::OnGetInFinish)
        .Field("OnGetOutStart", &Driver::OnGetOutStart)
        .Field("OnGetOutFinish", &Driver::OnGetOutFinish);
}

}  // namespace seaside
