#pragma once
// Car: a drivable vehicle (the boat). Its boarding volume names a prospective driver (SetDriver /
// UnsetDriver, wired to the volume's enter and exit) and, once the boarding progress completes,
// ReceiveDriver takes the driver in: the figure jumps into _driverJumpPoint, the car camera comes
// on, _carController steers the car and the boarding volume hides. ReleaseDriver at a stop aligns
// the car with the stop, lets the figure jump out onto the stop's jump-out point and brings the
// boarding volume back.
//
// The stop is whichever CarStop collider the car's own collider is touching: it is taken on enter
// and dropped on exit, so a car released away from every stop refuses (logged) instead of being
// dragged back to an old one. A release while the driver is still getting in is refused too.
// While a driver is aboard, SetDriver and UnsetDriver change nothing: hiding the boarding volume
// sends its exits, and the driver leaves only through ReleaseDriver.
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/wired_event.h"
#include "game/carry/object_scale_and_move_animation_settings.h"
#include "game/characters/character_controller_direction.h"
#include "game/fishing/vehicles/car_progress_trigger.h"
#include "game/fishing/vehicles/car_stop.h"
#include "game/fishing/vehicles/i_car_driver.h"

namespace seaside {

class Car : public Component {
    SEASIDE_TYPE(Car, Component)

public:
    WiredEvent<> OnDriverEnter;
    WiredEvent<> OnDriverExit;

    const ObjectScaleAndMoveAnimationSettings& ScaleAndMoveSettings() const {
        return _driverScaleAndMoveSettings;
    }
    const ObjectScaleAndMoveAnimationSettings& ExitAnimations() const {
        return _driverExitScaleAndMoveSettings;
    }
    Transform* DriverJumpPoint() const { return _driverJumpPoint.Get(); }
    ICarDriver* CurrentDriver() const { return _currentDriver.Get(); }
    CarStop* CurrentStop() const { return carStop.Get(); }
    bool HasDriverAboard() const { return _driverAboard && CurrentDriver(); }

    // For wiring: the boarding volume's enter and exit, its completed progress, a stop's progress.
    void SetDriver(GameObject* object);
    void UnsetDriver();
    void ReceiveDriver();
    void ReleaseDriver();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Wiring from code (tests, small scenes).
    void Configure(GameObject* getInTriggerObject, CarProgressTrigger* progressTrigger,
                   CharacterControllerDirection* controller, GameObject* carCamera,
                   Transform* driverJumpPoint);
    void SetAnimations(const ObjectScaleAndMoveAnimationSettings& getIn,
                       const ObjectScaleAndMoveAnimationSettings& getOut) {
        _driverScaleAndMoveSettings = getIn;
        _driverExitScaleAndMoveSettings = getOut;
    }

private:
    void SetActive(GameObject* object, bool active);

    ObjectScaleAndMoveAnimationSettings _driverScaleAndMoveSettings;
    ObjectScaleAndMoveAnimationSettings _driverExitScaleAndMoveSettings;
    Ref<GameObject> _getInTriggerObject;
    Ref<CarProgressTrigger> _carProgressTrigger;
    Ref<CharacterControllerDirection> _carController;
    Ref<GameObject> _carCamera;  // the object of the car's virtual camera
    Ref<Transform> _driverJumpPoint;

    Ref<ICarDriver> _currentDriver;
    bool _driverAboard = false;
    Ref<CarStop> carStop;
};

}  // namespace seaside
