#pragma once
// QueueActorPathBase: a queue actor that moves along a path with its BezierPathFollower. The queue
// gives it a distance along the path (UpdateDistanceOnPath); the follower's DestinationReached is
// passed on as the actor's. A distance equal to where the follower already is gives no report from
// the follower, so the actor reports that arrival itself at its next frame: every distance given
// leads to exactly one DestinationReached, in a later frame than the call.
#include <cstdint>

#include "engine/core/ref.h"
#include "game/characters/bezier_path_follower.h"
#include "game/customers/queue_actor.h"

namespace seaside {

class QueueActorPathBase : public QueueActor {
    SEASIDE_TYPE(QueueActorPathBase, QueueActor)

public:
    virtual void UpdateDistanceOnPath(float distance);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    BezierPathFollower* PathFollower() const { return _bezierPathFollower.Get(); }
    void SetPathFollower(BezierPathFollower* follower);

protected:
    virtual void OnCharacterControllerReachedDestination();

private:
    void SubscribeToFollower();
    void UnsubscribeFromFollower();

    Ref<BezierPathFollower> _bezierPathFollower;
    bool _standingArrivalDue = false;  // given the distance it stood at: report it next frame
    std::uint64_t _standingArrivalFrame = 0;
};

}  // namespace seaside
