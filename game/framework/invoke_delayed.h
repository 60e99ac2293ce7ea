#pragma once
// Delayed calls: an action called once after a delay in game time (scaled by the time scale). The
// action never runs inside the call itself.
//
// InvokeDelayed waits in a routine of `behaviour`, so deactivating that component's object drops
// the call, as it stops every routine of the object. InvokeDelayedUnlessDestroyed waits in the
// tween phase instead: deactivation does not touch it, and only the destruction of `owner` drops it.
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/time/routine.h"

namespace seaside {

namespace detail {
template <class Action>
Routine DelayedCall(Action action, float delay) {
    co_await WaitForSeconds(delay);
    action();
}
void ReportMissingDelayedCallOwner();
}  // namespace detail

// The action is stored in the routine's frame (frames are pooled: no heap use after warm-up).
// Returns the routine, empty when it could not start (no component, or an inactive object: logged).
template <class Action>
RoutineHandle InvokeDelayed(Component* behaviour, Action&& action, float delay) {
    if (!behaviour) {
        detail::ReportMissingDelayedCallOwner();
        return {};
    }
    return behaviour->StartRoutine(
        detail::DelayedCall(std::decay_t<Action>(std::forward<Action>(action)), delay));
}

// The action runs even while the owner's object is inactive (also when it was inactive at the call).
// It is dropped once `owner` is destroyed, or when its destruction (or its object's, or an
// ancestor's) is pending at the moment the call is due. Returns the delayed-call tween, inactive
// when there is no owner (logged).
Tween InvokeDelayedUnlessDestroyed(Component* owner, TweenCallback action, float delay);

}  // namespace seaside
