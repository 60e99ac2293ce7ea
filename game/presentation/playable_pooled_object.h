#pragma once
// PlayablePooledObject: a short-lived effect (particles, a sound, a floating text) that lives in a
// pool of its id (PlayableManager) and returns there by itself when its lifetime runs out.
//
// Life: Create() once when the pool makes it; Spawn() each time it is taken (activates it, resets
// the countdown); the caller positions it and calls Play(); every frame while active the countdown
// runs (when _hasLifetime) and at 0 ReturnToPool() hands it back; Despawn() (the pool's release
// step) kills every tween the effect started, then deactivates it, so an old sequence can never
// move or fade the object after it was reused. Every play is in the play log (engine/audio).
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class PlayableObjectPool;

class PlayablePooledObject : public Component {
    SEASIDE_TYPE(PlayablePooledObject, Component)

public:
    virtual void Play() = 0;
    virtual void Create() { ResetTime(); }
    virtual void Spawn();
    virtual void Despawn();
    // Called by the pool before it destroys the object's scene object.
    virtual void Destroy() {}
    void ResetTime() { _remainingTime = _lifeTime; }
    // Back to its pool (or, without one, deactivated).
    void ReturnToPool();

    void SetPool(PlayableObjectPool* pool) { _pool = pool; }
    PlayableObjectPool* Pool() const { return _pool; }
    bool HasLifetime() const { return _hasLifetime; }
    float LifeTime() const { return _lifeTime; }
    float RemainingTime() const { return _remainingTime; }
    void SetLifeTime(bool hasLifetime, float seconds) {
        _hasLifetime = hasLifetime;
        _lifeTime = seconds;
    }
    // Taken from its pool and not yet returned.
    bool IsSpawned() const { return _spawned; }

    void Update() override;

protected:
    // Notes the play in the run's play log, under the pool's id (the object's name without a pool),
    // at the object's position. Each kind's Play() calls it once, before it plays.
    void LogPlayed() const;
    // Kills the tweens this effect started (its transform's, and those a kind keeps itself).
    virtual void KillTweens();

private:
    bool _hasLifetime = true;
    float _lifeTime = 1;
    float _remainingTime = 0;
    bool _spawned = false;
    PlayableObjectPool* _pool = nullptr;  // the manager's, which outlives every object it made
};

}  // namespace seaside
