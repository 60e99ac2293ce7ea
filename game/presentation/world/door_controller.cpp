/*
 * Turns a door leaf in answer to its counter's first-enter and last-exit events. An entry cancels
 * a pending close and opens the leaf with a sign taken from the walker's side; an exit closes at
 * once or starts a countdown that does. Open() and Close() each kill the leaf's running tween
 * before starting theirs, and _isOpen records the last command, not where the leaf stands.
 */
#include "game/presentation/world/door_controller.h"

#include <cmath>

#include "engine/tween/tweening.h"
#include "engine/tween/tweens.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(DoorController) {
    t.Field("_triggerCounter", &DoorController::_triggerCounter)
        .Field("_doorTransform", &DoorController::_doorTransform)
        .Field("_openAngle", &DoorController::_openAngle)
        .Field("_openDuration", &DoorController::_openDuration, FieldRange{0, 3600})
        .Field("_invertDirection", &DoorController::_invertDirection)
        .Field("_openEase", &DoorController::_openEase)
        .Field("_openEaseOvershoot", &DoorController::_openEaseOvershoot)
        .Field("_closeDuration", &DoorController::_closeDuration, FieldRange{0, 3600})
        .Field("_closeEase", &DoorController::_closeEase)
        .Field("_closeEaseOvershoot", &DoorController::_closeEaseOvershoot)
        .Field("_closeDelay", &DoorController::_closeDelay, FieldRange{0, 3600})
        .Method("Open", &DoorController::Open)
        .Method("Close", &DoorController::Close);
}

void DoorController::OnEnable() {
    TriggerCounter* counter = _triggerCounter.Get();
    if (!counter) {
        VeltoLogger::Error("DoorController has no trigger counter!", this);
        return;
    }
    counter->OnFirstEnter.AddListener(this, &DoorController::HandleFirstEnter);
    counter->OnLastExit.AddListener(this, &DoorController::HandleLastExit);
}

void DoorController::OnDisable() {
    if (TriggerCounter* counter = _triggerCounter.Get()) {
        counter->OnFirstEnter.RemoveListener(this, &DoorController::HandleFirstEnter);
        counter->OnLastExit.RemoveListener(this, &DoorController::HandleLastExit);
    }
}

// Gives 1 when the walker is behind the controller along its forward axis or level with it, else
// -1: two units behind, the dot product is 2; two units in front, it is -2.
int DoorController::OpenSign(const GameObject& walker) const {
    const Transform& own = GetTransform();
    const Vector3 fromWalker = own.Position() - walker.GetTransform().Position();
    return glm::dot(fromWalker, own.Forward()) >= 0 ? 1 : -1;
}

void DoorController::HandleFirstEnter(GameObject* walker) {
    StopCountdown();
    // During the close delay _isOpen is still true, so coming back then only cancels the
    // countdown. Once Close() has begun it is false, and an entry opens the door again in
    // mid-swing.
    if (_isOpen || !walker) return;
    Open(OpenSign(*walker));
}

void DoorController::HandleLastExit(GameObject* /*walker*/) {
    StopCountdown();
    if (_closeDelay <= 0) {
        Close();
        return;
    }
    _countdown = StartRoutine(CloseAfterDelay());
}

Routine DoorController::CloseAfterDelay() {
    co_await WaitForSeconds(_closeDelay);
    // The handle is cleared once the wait is over, so a later StopCountdown() does not try to stop
    // a routine that has done its work.
    _countdown = {};
    Close();
}

void DoorController::StopCountdown() {
    if (!_countdown) return;
    StopRoutine(_countdown);
    _countdown = {};
}

namespace {
// The leaf's signed turn from closed about its local up axis, in degrees (−180 … 180]: the leaf only
// ever turns about that axis.
float TurnFromClosed(const Transform& leaf) {
    const Quaternion q = leaf.LocalRotation();
    // The quaternion holds half the angle, and q and -q are the same turn: y and w both -0.707
    // give -270, which the wrap below brings to 90.
    float degrees = glm::degrees(2.0f * std::atan2(q.y, q.w));
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}
}  // namespace

// The leaf ends the whole opening angle from closed, about its own up axis, whatever the controller's
// own rotation (see docs/world-props.md) and wherever a closing swing left it: it turns by what is
// left to go.
void DoorController::Open(int sign) {
    Transform* leaf = _doorTransform.Get();
    _isOpen = true;
    if (!leaf) {
        VeltoLogger::Error("DoorController has no door leaf to turn!", this);
        return;
    }
    Tweening::Kill(*leaf);
    const float angle = (_invertDirection ? -_openAngle : _openAngle) * static_cast<float>(sign < 0 ? -1 : 1);
    // With _openAngle 90, not inverted, a leaf caught at 30 turns by 60 for sign 1 and by -120 for
    // sign -1.
    Tweens::LocalRotateAdd(*leaf, Vec3::Up, angle - TurnFromClosed(*leaf), _openDuration).SetEase(_openEase, _openEaseOvershoot);
}

void DoorController::Close() {
    Transform* leaf = _doorTransform.Get();
    _isOpen = false;
    if (!leaf) {
        VeltoLogger::Error("DoorController has no door leaf to turn!", this);
        return;
    }
    Tweening::Kill(*leaf);
    // The goal is an absolute rotation, so unlike Open() this needs no account of the current
    // angle.
    Tweens::LocalRotate(*leaf, Vec3::Zero, _closeDuration).SetEase(_closeEase, _closeEaseOvershoot);
}

}  // namespace seaside
