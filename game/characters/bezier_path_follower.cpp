/*
 * Moves a guide distance along the path by the controller's speed, then points the character at
 * the path position there, ignoring height. SetPath picks the starting distance, and
 * SetDesiredDistanceOnPath sets the goal and decides whether Update has work. Arrival depends on
 * the guide's distance alone, so the character may still be short of that point.
 */
#include "game/characters/bezier_path_follower.h"

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace seaside {

void BezierPathFollower::SetPath(BezierPath* path) {
    _path = Ref<BezierPath>(path);
    if (path) _currentDistanceOnPath = path->GetClosestDistanceAlongPath(GetTransform().Position());
}

void BezierPathFollower::SetDesiredDistanceOnPath(float desiredDistance) {
    _desiredDistanceOnPath = desiredDistance;
    _hasReachedDesiredDistance = _currentDistanceOnPath == desiredDistance;
}

void BezierPathFollower::Update() {
    if (_hasReachedDesiredDistance) return;
    CharacterControllerDirection* controller = _controller.Get();
    const BezierPath* path = _path.Get();
    if (!controller || !path) return;

    // From a standstill the speed is 0, so the first frame leaves the guide in place and only
    // raises the intensity to 1.
    _currentDistanceOnPath += Time::DeltaTime() * controller->CurrentMoveSpeed();
    if (_currentDistanceOnPath >= _desiredDistanceOnPath) _currentDistanceOnPath = _desiredDistanceOnPath;
    Vector3 guide = path->GetPointAtDistance(_currentDistanceOnPath);
    Vector3 position = GetTransform().Position();
    guide.y = 0.0f;
    position.y = 0.0f;

    // Stored before the event is raised, so a handler that sets a new distance leaves the follower
    // walking again next frame.
    _hasReachedDesiredDistance = _currentDistanceOnPath >= _desiredDistanceOnPath;
    if (_hasReachedDesiredDistance) {
        DestinationReached.Raise();
        controller->SetMoveIntensity(0.0f);
        return;
    }
    const Vector3 toGuide = guide - position;
    const float distance = glm::length(toGuide);
    controller->SetMoveDirection(distance <= 1e-5f ? Vector3{0, 0, 0} : toGuide / distance);
    controller->SetMoveIntensity(1.0f);
}

SEASIDE_REGISTER(BezierPathFollower) {
    t.Field("_controller", &BezierPathFollower::_controller)
        .Field("_currentDistanceOnPath", &BezierPathFollower::_currentDistanceOnPath)
        .Field("_desiredDistanceOnPath", &BezierPathFollower::_desiredDistanceOnPath)
        .Field("_hasReachedDesiredDistance", &BezierPathFollower::_hasReachedDesiredDistance)
        .Field("_path", &BezierPathFollower::_path)
        .Method("SetDesiredDistanceOnPath", &BezierPathFollower::SetDesiredDistanceOnPath);
}

}  // namespace seaside
