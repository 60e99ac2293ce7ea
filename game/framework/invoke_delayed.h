#pragma once
// InvokeDelayed: calls an action once after a delay in game time (scaled by the time scale).
// The wait is a routine of `behaviour`, so it is dropped when that component's object is
// deactivated or destroyed before the time is up. The action never runs inside the call itself.
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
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

}  // namespace seaside
