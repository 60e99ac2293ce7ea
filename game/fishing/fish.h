#pragma once
// Fish: a swimming fish (on the fish template, beside its FishObject). While a gun targets it, its
// catch progress (Timer) grows by frame time × the gun's multiplier; at the kind's CatchDuration the
// fish is caught, raises OnCaught and asks the gun to shoot at it. Untargeted, progress drains at a
// fifth of the rate at which it fills at multiplier 1.
//
// Every spawn starts a new life (BeginLife): no progress, not caught, no gun, no spawner but the
// new one. OnCaught is raised once per life, however the fish was caught (its own progress or a
// net it swam into), and the spawner that made it hears of it exactly once.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace seaside {

class FishObject;
class FishSpawner;
class FishType;
class Gun;

class Fish : public Component {
    SEASIDE_TYPE(Fish, Component)

public:
    Event<> OnTargeted;
    Event<> OnCaught;

    FishObject* GetFishObject() const;
    FishType* Type() const;
    Transform* DistanceObject() const { return _distanceObject.Get(); }
    float Distance() const { return _distance; }
    float Timer() const { return _timer; }
    float MaxTravelDistance() const { return _maxTravelDistance; }
    bool IsCaught() const { return _isCaught; }
    // The flag alone: raises nothing.
    void SetIsCaught(bool caught) { _isCaught = caught; }

    Gun* GetGun() const { return _gun.Get(); }
    // Stores the gun; a gun given to a fish that is not caught raises OnTargeted.
    void SetGun(Gun* gun);

    // Marks the fish caught; the first time in a life, raises OnCaught and tells its spawner.
    void FishCaught();
    void Initialize(Transform* distance) { _distanceObject = distance; }

    // A new life for a pooled fish: progress, caught flag, gun and spawner start afresh.
    void BeginLife(Transform* distance, FishSpawner* spawner);

    void Update() override;

    void SetMaxTravelDistance(float distance) { _maxTravelDistance = distance; }

private:
    Ref<FishObject> _fishObject;
    float _maxTravelDistance = 10.0f;
    Ref<Gun> _gun;
    Ref<Transform> _distanceObject;
    float _distance = 0;
    float _timer = 0;
    bool _isCaught = false;
    Ref<FishSpawner> _spawner;  // the spawner of this life, cleared once told of the catch
};

}  // namespace seaside
