/*
 * Moves a free fish forward and steers it with rotation tweens. Each Update steps the position,
 * lets Avoid react to a detected boat, then chooses between a turn toward home and a random turn.
 * Turns are started through BeginTurn, so _rotationTween holds the latest one, and TurnDone
 * restarts the wait for the next random turn.
 */
#include "game/fishing/fish_movement.h"

#include "engine/core/registry.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_type.h"

namespace seaside {

void FishMovement::Awake() {
    if (!_fish) _fish = GetComponent<Fish>();
    if (Fish* fish = _fish.Get()) TakeKindValues(fish->Type());
    Avoid();
}

void FishMovement::Start() { _initialY = GetTransform().LocalPosition().y; }

// The flag is cleared here and not left to TurnDone: if it stayed set, Update would not start
// another turn toward home.
void FishMovement::OnDisable() {
    _rotationTween.Kill();
    _rotationTween = {};
    _fixingRotation = false;
}

void FishMovement::BeginLife(const FishType* kind) {
    TakeKindValues(kind);
    _initialY = GetTransform().LocalPosition().y;
    _rotationTween.Kill();
    _rotationTween = {};
    _timer = 0;
    _fixingRotation = false;
    BoatLeft();
}

// A null kind leaves the current values, so a fish whose kind is not yet set at Awake runs on the
// defaults.
void FishMovement::TakeKindValues(const FishType* kind) {
    if (!kind) return;
    _moveSpeed = kind->Speed();
    _rotationSpeed = kind->RotationSpeed();
    _interval = kind->Interval();
}

void FishMovement::BoatDetected(GameObject* boat) {
    const Fish* fish = _fish.Get();
    if (fish && fish->IsCaught()) return;
    _boat = boat ? &boat->GetTransform() : nullptr;
    _boatDetected = boat != nullptr;
}

void FishMovement::BoatLeft() {
    _boat = {};
    _boatDetected = false;
}

void FishMovement::Update() {
    const Fish* fish = _fish.Get();
    if (!fish || fish->IsCaught()) return;
    const float dt = Time::DeltaTime();
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition() + transform.Forward() * (_moveSpeed * dt);
    // The height is pinned after the step, so a tilted heading cannot lift or sink the fish.
    position.y = _initialY;
    transform.SetLocalPosition(position);

    Avoid();
    const bool tooFar = fish->Distance() >= fish->MaxTravelDistance();
    // The flag keeps a home turn that is under way from being restarted by this check in the next
    // frame.
    if (tooFar && !_fixingRotation) MoveToSpawner();
    // Out of range the timer stands still, which holds back random turns.
    if (tooFar) return;
    _timer += dt;
    // The timer restarts when a turn ends, not when it begins: with an interval of 3 and a turn of
    // 1 second, undisturbed random turns start about 4 seconds apart.
    if (_timer >= _interval && !IsTurning()) RandomTurn();
}

void FishMovement::Avoid() {
    if (!_boatDetected) return;
    const Transform* boat = _boat.Get();
    // The boat can vanish without BoatLeft being called; the empty reference is then treated as a
    // departure.
    if (!boat) {
        BoatLeft();
        return;
    }
    const Vector3 toBoat = boat->Position() - GetTransform().Position();
    const float length = glm::length(toBoat);
    if (length <= 1e-5f) return;  // no way to turn away from a boat right on top of the fish
    Vector3 look = -toBoat / length;
    // Flattening keeps the fish level. For a boat at offset (3, 4, 0) the length is 5, look is
    // (-0.6, -0.8, 0), and the final heading is (-1, 0, 0). A nearly vertical look keeps its y,
    // since dropping it would leave almost no direction to turn to.
    if (std::abs(look.y) < 0.99f) look.y = 0;
    if (glm::length(look) <= 1e-5f) return;
    BeginTurn(Tweens::Rotate(GetTransform(), Quat::LookRotation(glm::normalize(look)), _rotationSpeed));
    _timer = 0;
    _fixingRotation = false;
}

void FishMovement::MoveToSpawner() {
    const Fish* fish = _fish.Get();
    if (!fish || fish->IsCaught()) return;
    const Transform* home = fish->DistanceObject();
    if (!home) home = GetTransform().Parent();
    if (!home) return;
    _fixingRotation = true;
    BeginTurn(Tweens::LookAt(GetTransform(), home->Position(), _rotationSpeed, AxisConstraint::Y));
}

void FishMovement::TurnAround(float seconds) {
    const float yaw = GetTransform().EulerAngles().y + 180.0f;
    BeginTurn(Tweens::Rotate(GetTransform(), Vector3(0.0f, yaw, 0.0f), seconds, RotateMode::Fast));
}

void FishMovement::RandomTurn() {
    // The heading is an absolute local yaw in degrees, not an amount added to the current one.
    const float heading = Random::Range(30.0f, 121.0f);
    BeginTurn(Tweens::LocalRotate(GetTransform(), Vector3(0.0f, heading, 0.0f), _rotationSpeed, RotateMode::Fast));
}

void FishMovement::BeginTurn(Tween turn) {
    _rotationTween.Kill();
    _rotationTween = turn;
    turn.OnComplete(this, &FishMovement::TurnDone);
}

void FishMovement::TurnDone() {
    _timer = 0;
    _fixingRotation = false;
}

SEASIDE_REGISTER(FishMovement) {
    t.Field("_fish", &FishMovement::_fish)
        .Method("BoatDetected", &FishMovement::BoatDetected)
        .Method("BoatLeft", &FishMovement::BoatLeft)
        .Method("MoveToSpawner", &FishMovement::MoveToSpawner);
}

}  // namespace seaside
