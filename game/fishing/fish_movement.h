#pragma once
// FishMovement: how a free fish swims. It moves forward at its kind's Speed at a fixed height,
// turns to a random heading every Interval seconds, turns back toward its spawner once it is
// MaxTravelDistance away (and makes no random turns until it is back within range), and turns away
// from the boat while the boat is near. Every turn takes the kind's RotationSpeed seconds. A caught
// fish does none of this.
//
// The fish's rotation is written by one tween at a time: every new turn kills the one before, and
// a random turn never starts while another turn runs. The swimming values and height are taken
// again at each spawn (FishLife), so a recycled fish swims as its new kind at its new depth.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace seaside {

class Fish;
class FishType;
class GameObject;

class FishMovement : public Component {
    SEASIDE_TYPE(FishMovement, Component)

public:
    void BoatDetected(GameObject* boat);
    void BoatLeft();
    void MoveToSpawner();
    // Turns the fish round (yaw + 180°) over `seconds`, replacing any turn in progress.
    void TurnAround(float seconds);

    // A new life: the kind's swimming values, the current height, no turn running, no boat.
    void BeginLife(const FishType* kind);

    bool IsBoatDetected() const { return _boatDetected; }
    bool IsTurning() const { return _rotationTween.IsActive(); }
    bool IsFixingRotation() const { return _fixingRotation; }
    float MoveSpeed() const { return _moveSpeed; }
    float InitialY() const { return _initialY; }
    Tween RotationTween() const { return _rotationTween; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Avoid();
    void RandomTurn();
    void TakeKindValues(const FishType* kind);
    // Replaces the running turn (killed first) with a new one.
    void BeginTurn(Tween turn);
    void TurnDone();

    Ref<Fish> _fish;
    Ref<Transform> _boat;
    bool _boatDetected = false;
    float _initialY = 0;
    float _moveSpeed = 1;
    float _rotationSpeed = 1;
    float _interval = 3;
    float _timer = 0;
    bool _fixingRotation = false;
    Tween _rotationTween;
};

}  // namespace seaside
