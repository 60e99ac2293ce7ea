#pragma once
// ActorQueue<T>: lines up actors (QueueActor kinds) and serves them one at a time, head first.
//
// One routine, started at the first frame and running for the life of the queue, serves: it waits
// for an actor, re-places everyone (the head gets place 0, the front; the others move up one), takes
// the head out as the current actor, waits until it reports its arrival, waits the arrival delay,
// holds while paused, prepares (OnBeforeCurrentActorActs), holds again while paused, calls Act,
// waits for ActionFinished, waits the finish delay, calls Leave and waits the leave delay. The three
// delays are read when the routine starts. Pausing never interrupts an action that has started.
//
// Place numbering is left to the subclasses (OnUpdateActorData): place 0 is the front, place i is
// i places further back. A joining actor is placed at once: behind the waiting ones, and behind the
// current actor while there is one (it keeps that role, walking away, until the next head is taken).
//
// An actor destroyed while it waits drops out of the line; a current actor destroyed before its
// action is over ends its visit: the next head is served, so a vanished actor never holds the queue.
// An actor that stays but never raises ActionFinished holds it for ever (there is no timeout).
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/customers/queue_actor.h"
#include "game/customers/queue_generic.h"

namespace seaside {

template <class T>
class ActorQueue : public Component {
    static_assert(std::is_base_of_v<QueueActor, T>, "a queue serves QueueActor kinds");
    SEASIDE_QUEUE_TYPE(ActorQueue, Component)

public:
    // While paused the head is not allowed to act (checked before and after its preparation).
    virtual bool IsPaused() const { return _isPaused; }
    virtual void SetIsPaused(bool paused) { _isPaused = paused; }
    // Someone waits behind the current actor (the current actor does not count).
    bool HasActors() const {
        return std::any_of(_actorQueue.begin(), _actorQueue.end(),
                           [](const Ref<T>& a) { return a.Get() != nullptr; });
    }

    // Appends the actor at the back and gives it its place. Duplicates are not checked: an actor
    // joining twice is served twice.
    virtual void Join(T* newActor) {
        if (!newActor) {
            Log::Error("An actor that does not exist cannot join the queue", this);
            return;
        }
        DropDestroyedActors();
        _actorQueue.push_back(Ref<T>(newActor));
        OnNewActorJoinedQueue(*newActor);
    }

    void Awake() override { _actorQueue.reserve(16); }
    void Start() override { StartRoutine(Serve()); }
    void OnDestroy() override { UnsubscribeFromCurrentActor(); }

    // The actor being served (or the last one served, until the next head is taken); none once destroyed.
    T* CurrentActor() const { return _currentActor.Get(); }
    int WaitingCount() const { return static_cast<int>(_actorQueue.size()); }
    T* WaitingActor(int index) const { return _actorQueue[static_cast<std::size_t>(index)].Get(); }

    float DelayAfterActorReachesDestination() const { return _delayAfterActorReachesDestination; }
    void SetDelayAfterActorReachesDestination(float seconds) { _delayAfterActorReachesDestination = seconds; }
    float DelayAfterActorFinishesActing() const { return _delayAfterActorFinishesActing; }
    void SetDelayAfterActorFinishesActing(float seconds) { _delayAfterActorFinishesActing = seconds; }
    float DelayAfterActorLeavesQueue() const { return _delayAfterActorLeavesQueue; }
    void SetDelayAfterActorLeavesQueue(float seconds) { _delayAfterActorLeavesQueue = seconds; }

protected:
    // Called just before the pause point that precedes Act: the current actor is about to act.
    virtual void OnBeforeCurrentActorActs() = 0;
    // Tells actor where place actorIndex is.
    virtual void OnUpdateActorData(int actorIndex, T& actor) = 0;

    virtual void OnCurrentActorReachedDestination() {
        if (T* actor = _currentActor.Get())
            actor->DestinationReached.Unsubscribe(this, &ActorQueue::OnCurrentActorReachedDestination);
        _currentActorReachedDestination = true;
    }
    virtual void OnCurrentActorFinishedActing() {
        if (T* actor = _currentActor.Get())
            actor->ActionFinished.Unsubscribe(this, &ActorQueue::OnCurrentActorFinishedActing);
        _currentActorFinishedActing = true;
    }
    // Places a joined actor: behind the others, and behind a current actor that still exists.
    virtual void OnNewActorJoinedQueue(T& actor) {
        const int count = static_cast<int>(_actorQueue.size());
        OnUpdateActorData(_currentActor ? count : count - 1, actor);
    }
    // Head first: the head gets place 0 and everyone behind it moves up one place.
    virtual void UpdateEveryActorData() {
        for (std::size_t i = 0; i < _actorQueue.size(); ++i)
            if (T* actor = _actorQueue[i].Get()) OnUpdateActorData(static_cast<int>(i), *actor);
    }

private:
    Routine Serve();
    void TakeHead();
    void DropDestroyedActors() {
        std::erase_if(_actorQueue, [](const Ref<T>& a) { return a.Get() == nullptr; });
    }
    void UnsubscribeFromCurrentActor() {
        T* actor = _currentActor.Get();
        if (!actor) return;
        actor->DestinationReached.Unsubscribe(this, &ActorQueue::OnCurrentActorReachedDestination);
        actor->ActionFinished.Unsubscribe(this, &ActorQueue::OnCurrentActorFinishedActing);
    }

    float _delayAfterActorReachesDestination = 0.1f;  // seconds
    float _delayAfterActorFinishesActing = 0.1f;      // seconds
    float _delayAfterActorLeavesQueue = 0.1f;         // seconds
    bool _isPaused = false;
    std::vector<Ref<T>> _actorQueue;  // first in, first out; the current actor is not in it
    Ref<T> _currentActor;
    bool _currentActorReachedDestination = false;
    bool _currentActorFinishedActing = false;
};

template <class T>
void ActorQueue<T>::TakeHead() {
    _currentActor = _actorQueue.front();
    _actorQueue.erase(_actorQueue.begin());
    _currentActor->DestinationReached.Subscribe(this, &ActorQueue::OnCurrentActorReachedDestination);
}

template <class T>
Routine ActorQueue<T>::Serve() {
    const float afterArrival = _delayAfterActorReachesDestination;
    const float afterActing = _delayAfterActorFinishesActing;
    const float afterLeaving = _delayAfterActorLeavesQueue;
    const auto actorsWaiting = [this] { return HasActors(); };
    const auto paused = [this] { return IsPaused(); };
    const auto arrived = [this] { return _currentActorReachedDestination || !_currentActor; };
    const auto finished = [this] { return _currentActorFinishedActing || !_currentActor; };
    while (true) {
        _currentActorReachedDestination = false;
        _currentActorFinishedActing = false;
        if (!HasActors()) co_await WaitUntil(actorsWaiting);
        DropDestroyedActors();
        if (_actorQueue.empty()) continue;  // every waiting actor was destroyed since the check
        UpdateEveryActorData();
        TakeHead();

        co_await WaitUntil(arrived);
        if (!_currentActor) continue;
        co_await WaitForSeconds(afterArrival);
        if (IsPaused()) co_await WaitWhile(paused);
        if (!_currentActor) continue;
        _currentActor->ActionFinished.Subscribe(this, &ActorQueue::OnCurrentActorFinishedActing);
        OnBeforeCurrentActorActs();
        if (IsPaused()) co_await WaitWhile(paused);
        if (!_currentActor) continue;
        _currentActor->Act();

        co_await WaitUntil(finished);
        if (!_currentActor) continue;
        co_await WaitForSeconds(afterActing);
        if (T* actor = _currentActor.Get()) actor->Leave();
        co_await WaitForSeconds(afterLeaving);
    }
}

SEASIDE_QUEUE_DESCRIBER(ActorQueue)
template <class T>
void TypeDescriber<ActorQueue<T>>::Describe(TypeBuilder<ActorQueue<T>>& t) {
    t.Field("_delayAfterActorReachesDestination", &ActorQueue<T>::_delayAfterActorReachesDestination,
            {0, 3600})
        .Field("_delayAfterActorFinishesActing", &ActorQueue<T>::_delayAfterActorFinishesActing, {0, 3600})
        .Field("_delayAfterActorLeavesQueue", &ActorQueue<T>::_delayAfterActorLeavesQueue, {0, 3600})
        .Field("_isPaused", &ActorQueue<T>::_isPaused)
        .Method("SetIsPaused", &ActorQueue<T>::SetIsPaused);
}

}  // namespace seaside
