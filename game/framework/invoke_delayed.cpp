#include "game/framework/invoke_delayed.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace detail {

void ReportMissingDelayedCallOwner() {
    VeltoLogger::Error("InvokeDelayed needs a component to run on; the call is skipped");
}

}  // namespace detail

namespace {
// Destruction is deferred to the end of the frame, and an object's components (and its children)
// are marked only then: a pending destruction shows on the component, its object or an ancestor.
bool IsBeingDestroyed(const Component& component) {
    if (component.IsDestroyPending()) return true;
    for (const Transform* t = &component.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().IsDestroyPending()) return true;
    return false;
}
}  // namespace

Tween InvokeDelayedUnlessDestroyed(Component* owner, TweenCallback action, float delay) {
    if (!owner) {
        detail::ReportMissingDelayedCallOwner();
        return {};
    }
    // The tween targets the owner, so it dies silently with it; the owner is alive whenever it runs.
    return Tweens::DelayedCall(delay,
                               [owner, action = std::move(action)]() mutable {
                                   if (!IsBeingDestroyed(*owner)) action();
                               })
        .SetTarget(*owner);
}

}  // namespace seaside
