#pragma once
// ActorQueueBase<T>: where the places of a queue lie. The queue's path runs from the back of the
// queue to its front, the path's end. Place 0 lies _stoppingDistance before the end, place i a
// further i × _distanceBetweenActors back. Places behind the path's start all fall on the start
// point (the path clamps the distance), so a long queue bunches up there.
#include "engine/content/content_check.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/navigation/bezier_path.h"
#include "game/customers/actor_queue.h"

namespace seaside {

template <class T>
class ActorQueueBase : public ActorQueue<T>, public IContentCheck {
    SEASIDE_QUEUE_TYPE(ActorQueueBase, ActorQueue<T>)

public:
    // Along the path from its start; negative behind the start (no lower bound).
    virtual float GetActorDistanceByIndex(int index) const {
        return PathLength() - _stoppingDistance - _distanceBetweenActors * static_cast<float>(index);
    }
    // Without a path every place is the queue object's own position, facing its forward.
    virtual Vector3 GetActorPositionByIndex(int index) const {
        const BezierPath* path = _queuePath.Get();
        return path ? path->GetPointAtDistance(GetActorDistanceByIndex(index))
                    : this->GetTransform().Position();
    }
    // The path's direction there, toward the front.
    virtual Vector3 GetActorDirectionByIndex(int index) const {
        const BezierPath* path = _queuePath.Get();
        return path ? path->GetDirectionAtDistance(GetActorDistanceByIndex(index))
                    : this->GetTransform().Forward();
    }

    void CheckContent(ContentCheckReport& report) const override {
        if (!_queuePath) report.Error("a queue needs a path to line up along at /_queuePath");
    }

    BezierPath* QueuePath() const { return _queuePath.Get(); }
    void SetQueuePath(BezierPath* path) { _queuePath = Ref<BezierPath>(path); }
    float DistanceBetweenActors() const { return _distanceBetweenActors; }
    void SetDistanceBetweenActors(float distance) { _distanceBetweenActors = distance; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

private:
    float PathLength() const {
        const BezierPath* path = _queuePath.Get();
        return path ? path->Length() : 0.0f;
    }

    Ref<BezierPath> _queuePath;
    float _distanceBetweenActors = 3.0f;  // world units
    float _stoppingDistance = 0.001f;     // world units before the path's end
};

SEASIDE_QUEUE_DESCRIBER(ActorQueueBase)
template <class T>
void TypeDescriber<ActorQueueBase<T>>::Describe(TypeBuilder<ActorQueueBase<T>>& t) {
    t.template Implements<IContentCheck>()
        .Field("_queuePath", &ActorQueueBase<T>::_queuePath)
        .Field("_distanceBetweenActors", &ActorQueueBase<T>::_distanceBetweenActors, {0, 1000})
        .Field("_stoppingDistance", &ActorQueueBase<T>::_stoppingDistance, {0, 1000});
}

}  // namespace seaside
