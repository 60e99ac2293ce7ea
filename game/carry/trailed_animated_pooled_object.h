#pragma once
// TrailedAnimatedPooledObject<T>: an animated pooled object that shows a trail exactly while one of
// its travel animations is alive: off and cleared when spawned and when a travel ends or is
// cancelled, on when a travel begins. The trail state is kept here for the draw list and tests;
// SetTrailState is where a trail renderer on the object follows it.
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
    }

private:
    bool _trailEnabled = false;
    int _trailClears = 0;
};

SEASIDE_CARRY_DESCRIBER(TrailedAnimatedPooledObject)
template <class T>
void TypeDescriber<TrailedAnimatedPooledObject<T>>::Describe(TypeBuilder<TrailedAnimatedPooledObject<T>>&) {}

}  // namespace seaside
