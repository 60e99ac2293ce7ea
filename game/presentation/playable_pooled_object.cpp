/*
 * Switches a pooled object between active and idle and counts down its lifetime in Update. The
 * _spawned flag ties these together: Spawn sets it, Despawn clears it, and both the countdown and
 * ReturnToPool do nothing while it is clear.
 */
#include "game/presentation/playable_pooled_object.h"

#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tweening.h"
#include "game/presentation/playable_object_pool.h"

namespace seaside {

void PlayablePooledObject::Spawn() {
    _spawned = true;
    GetGameObject().SetActive(true);
    ResetTime();
}

void PlayablePooledObject::Despawn() {
    _spawned = false;
    KillTweens();
    GetGameObject().SetActive(false);
}

void PlayablePooledObject::LogPlayed() const {
    const std::string& id = _pool ? _pool->Id() : GetGameObject().Name();
    AudioDevice::Current().Log().AddEffect(id, Time::TimeSinceStart(), GetTransform().Position());
}

void PlayablePooledObject::KillTweens() {
    Tweening::Kill(GetGameObject());  // the object's and its transform's tweens
}

void PlayablePooledObject::ReturnToPool() {
    if (!_spawned) return;  // already back: a second return would hand the object out twice
    // Release leads back to Despawn through the pool's onRelease callback, which clears the flag.
    if (_pool) _pool->Release(this);
    else Despawn();
}

void PlayablePooledObject::Update() {
    if (!_hasLifetime || !_spawned) return;
    _remainingTime -= Time::DeltaTime();
    // With a lifetime of 1 s and frames of 0.4 s, the object goes back on the third frame, at
    // about -0.2 s.
    if (_remainingTime <= 0) ReturnToPool();
}

SEASIDE_REGISTER(PlayablePooledObject) {
    t.Field("_hasLifetime", &PlayablePooledObject::_hasLifetime).Field("_lifeTime", &PlayablePooledObject::_lifeTime);
}

}  // namespace seaside
