/*
 * Moves a car between waiting for a driver and being driven. SetDriver names a candidate,
 * ReceiveDriver takes that candidate aboard and switches on the camera and controller, and
 * ReleaseDriver reverses this at a stop. The trigger callbacks keep carStop current, and
 * ReleaseDriver depends on it. _driverAboard separates a mere candidate from a driver who is
 * inside.
 */
#include "game/fishing/vehicles/car.h"

#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void Car::Configure(GameObject* getInTriggerObject, CarProgressTrigger* progressTrigger,
                    CharacterControllerDirection* controller, GameObject* carCamera,
                    Transform* driverJumpPoint) {
    _getInTriggerObject.Reset(getInTriggerObject);
    _carProgressTrigger.Reset(progressTrigger);
    _carController.Reset(controller);
    _carCamera.Reset(carCamera);
    _driverJumpPoint.Reset(driverJumpPoint);
}

void Car::SetDriver(GameObject* object) {
    // While someone is aboard, others touching the trigger must not replace the driver.
    if (HasDriverAboard()) return;
    // An object without an ICarDriver component clears the candidate instead of keeping the
    // previous one.
    _currentDriver.Reset(object ? object->GetComponent<ICarDriver>() : nullptr);
}

void Car::UnsetDriver() {
    // The driver may leave the get-in area by boarding; that must not make the car forget who is
    // inside.
    if (HasDriverAboard()) return;
    _currentDriver.Reset();
}

void Car::ReceiveDriver() {
    ICarDriver* driver = CurrentDriver();
    if (!driver) {
        VeltoLogger::Error("Car has no driver to receive!", this);
        return;
    }
    if (_driverAboard) return;
    // Set before the calls below, so a second ReceiveDriver made from one of them returns at the
    // check above.
    _driverAboard = true;
    driver->GetInCar(*this);
    SetActive(_carCamera.Get(), true);
    if (CharacterControllerDirection* controller = _carController.Get()) controller->SetEnabled(true);
    // Called while the get-in object is still active; it is switched off only on the next line.
    if (CarProgressTrigger* progress = _carProgressTrigger.Get()) progress->HandleTriggerExitManual();
    SetActive(_getInTriggerObject.Get(), false);
    OnDriverEnter.Invoke();
}

// All refusals come before the first change, so a failed release leaves the driver, camera and
// controller as they were.
void Car::ReleaseDriver() {
    ICarDriver* driver = CurrentDriver();
    if (!driver || !_driverAboard) return;
    CarStop* stop = carStop.Get();
    if (!stop || !stop->JumpOutPosition()) {
        VeltoLogger::Error("Car is not at a stop to release its driver!", this);
        return;
    }
    if (driver->IsGettingIn()) {
        VeltoLogger::Error("Car cannot release its driver while the driver is getting in!", this);
        return;
    }
    // The car is aligned with the stop first, so the driver gets out from its final position.
    stop->Align(this);
    driver->GetOutCar();
    SetActive(_carCamera.Get(), false);
    SetActive(_getInTriggerObject.Get(), true);
    if (CharacterControllerDirection* controller = _carController.Get()) controller->SetEnabled(false);
    OnDriverExit.Invoke();
    // Cleared after OnDriverExit, so its listeners still find the departing driver set on the car.
    _driverAboard = false;
    _currentDriver.Reset();
}

void Car::OnTriggerEnter(Collider& other) {
    // The latest stop entered wins, even if the car has not yet left the previous one.
    if (CarStop* stop = other.GetComponent<CarStop>()) carStop.Reset(stop);
}

void Car::OnTriggerExit(Collider& other) {
    CarStop* stop = other.GetComponent<CarStop>();
    // Where stops overlap, the car can enter B before leaving A; the comparison keeps A's exit
    // from clearing B.
    if (stop && stop == carStop.Get()) carStop.Reset(nullptr);
}

// Lets the optional scene objects be left unassigned.
void Car::SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

SEASIDE_REGISTER(Car) {
    t.Field("_driverScaleAndMoveSettings", &Car::_driverScaleAndMoveSettings)
        .Field("_driverExitScaleAndMoveSettings", &Car::_driverExitScaleAndMoveSettings)
        .Field("_getInTriggerObject", &Car::_getInTriggerObject)
        .Field("_carProgressTrigger", &Car::_carProgressTrigger)
        .Field("_carController", &Car::_carController)
        .Field("_carCamera", &Car::_carCamera)
        .Field("_driverJumpPoint", &Car::_driverJumpPoint)
        .Field("OnDriverEnter", &Car::OnDriverEnter)
        .Field("OnDriverExit", &Car::OnDriverExit)
        .Method("SetDriver", &Car::SetDriver)
        .Method("UnsetDriver", &Car::UnsetDriver)
        .Method("ReceiveDriver", &Car::ReceiveDriver)
        .Method("ReleaseDriver", &Car::ReleaseDriver);
}

}  // namespace seaside
