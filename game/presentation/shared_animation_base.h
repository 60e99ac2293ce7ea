#pragma once
// SharedAnimationBase: one animation asset applied to many objects, each with a reusable tween of
// its own (kept after completion, paused until animated). Stacks register their transform when
// enabled, unregister when disabled, and call Animate on every receive or give. Unregistering
// lets a pulse under way play out, so the object returns to its resting scale. Animate restarts an
// object's tween unless it is still playing and _animateIfTweening is off; animating an object that
// was never registered logs "Animated object is not registered for animation!" and does nothing.
#include <cstdint>
#include <unordered_map>

#include "engine/core/asset.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace seaside {

class SharedAnimationBase : public Asset {
    SEASIDE_TYPE(SharedAnimationBase, Asset)

public:
    void RegisterAnimatedObject(Transform& transform);
    void UnregisterAnimatedObject(Transform& transform);
    void Animate(Transform& transform);
    bool IsRegistered(const Transform& transform) const;
    void SetAnimateIfTweening(bool restart) { _animateIfTweening = restart; }

protected:
    virtual Tween CreateTween(Transform& transform) = 0;

private:
    static std::uint64_t Key(const Transform& transform);
    Tween MakeTween(Transform& transform);

    std::unordered_map<std::uint64_t, Tween> _tweens;
    // Pulses of unregistered objects still springing back (they die when they end).
    std::unordered_map<std::uint64_t, Tween> _finishing;
    bool _animateIfTweening = false;
};

}  // namespace seaside
