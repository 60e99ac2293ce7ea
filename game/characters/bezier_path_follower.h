#pragma once
// BezierPathFollower: walks a direction-driven character along a path up to a desired distance along
// it. A guide point runs ahead along the path at the controller's speed and the character steers
// toward it on the ground plane; when the guide reaches the desired distance, the follower reports
// DestinationReached once and stops the character. Path queues set the desired distance.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/navigation/bezier_path.h"
#include "game/characters/character_controller_direction.h"

namespace seaside {

class BezierPathFollower : public Component {
    SEASIDE_TYPE(BezierPathFollower, Component)

public:
    Event<> DestinationReached;

    void Update() override;

    // Follows path from the distance along it closest to where the character stands.
    void SetPath(BezierPath* path);
    // Equal to the current distance: arrived at once, without a DestinationReached.
    void SetDesiredDistanceOnPath(float desiredDistance);

    BezierPath* Path() const { return _path.Get(); }
    float CurrentDistanceOnPath() const { return _currentDistanceOnPath; }
    float DesiredDistanceOnPath() const { return _desiredDistanceOnPath; }
    bool HasReachedDesiredDistance() const { return _hasReachedDesiredDistance; }
    void SetController(CharacterControllerDirection* controller) {
        _controller = Ref<CharacterControllerDirection>(controller);
    }

private:
    Ref<CharacterControllerDirection> _controller;
    float _currentDistanceOnPath = 0.0f;
    float _desiredDistanceOnPath = 0.0f;
    bool _hasReachedDesiredDistance = true;
    Ref<BezierPath> _path;
};

}  // namespace seaside
