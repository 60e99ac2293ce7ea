#pragma once
// TrailedAnimatedPooledObject<T>: an animated pooled object that shows a trail exactly while one of
// its travel animations is alive: off and cleared when spawned and when a travel ends or is
// cancelled, on when a travel begins. The trail renderer (`trail`, on the object) follows that state;
// the state is also kept here for tests.
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"
#include "game/carry/animated_pooled_object.h"

namespace seaside {

template <class T>
class TrailedAnimatedPooledObject : public AnimatedPooledObject<T> {
    SEASIDE_CARRY_TYPE(TrailedAnimatedPooledObject, AnimatedPooledObject<T>)

public:
    void Spawn() override {
        AnimatedPooledObject<T>::Spawn();
        SetTrailState(false, /*clear=*/true);
    }
    void BeginAnimation(Tween animation, TweenCallback onComplete) override {
        AnimatedPooledObject<T>::BeginAnimation(animation, std::move(onComplete));
        SetTrailState(true, /*clear=*/false);
    }

    bool TrailEnabled() const { return _trailEnabled; }
    int TrailClears() const { return _trailClears; }

protected:
    void HandleAnimationKill() override {
        AnimatedPooledObject<T>::HandleAnimationKill();
        SetTrailState(false, /*clear=*/true);
    }
    virtual void SetTrailState(bool enabled, bool clear) {
        _trailEnabled = enabled;
        if (clear) ++_trailClears;
        if (TrailRenderer* renderer = trail.Get()) {
            if (clear) renderer->Clear();
            renderer->SetEnabled(enabled);
        }
    }

private:
    Ref<TrailRenderer> trail;
    bool _trailEnabled = false;
    int _trailClears = 0;
};

SEASIDE_CARRY_DESCRIBER(TrailedAnimatedPooledObject)
template <class T>
void TypeDescriber<TrailedAnimatedPooledObject<T>>::Describe(TypeBuilder<TrailedAnimatedPooledObject<T>>& t) {
    t.Field("trail", &TrailedAnimatedPooledObject<T>::trail);
}

}  // namespace seaside
