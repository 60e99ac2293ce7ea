#include "game/presentation/shared_animation_base.h"

#include "game/framework/velto_logger.h"

namespace seaside {

std::uint64_t SharedAnimationBase::Key(const Transform& transform) {
    const ObjectId id = transform.Id();
    return (std::uint64_t(id.slot) << 32) | id.generation;
}

Tween SharedAnimationBase::MakeTween(Transform& transform) {
    return CreateTween(transform).SetAutoKill(false).Pause();
}

void SharedAnimationBase::RegisterAnimatedObject(Transform& transform) {
    if (IsRegistered(transform)) return;
    _tweens.emplace(Key(transform), MakeTween(transform));
}

void SharedAnimationBase::UnregisterAnimatedObject(Transform& transform) {
    auto it = _tweens.find(Key(transform));
    if (it == _tweens.end()) return;
    it->second.Kill();  // nothing else will use it; a kept tween would stay alive for ever
    _tweens.erase(it);
}

bool SharedAnimationBase::IsRegistered(const Transform& transform) const {
    return _tweens.count(Key(transform)) != 0;
}

void SharedAnimationBase::Animate(Transform& transform) {
    auto it = _tweens.find(Key(transform));
    if (it == _tweens.end()) {
        VeltoLogger::Error("Animated object is not registered for animation!", &transform);
        return;
    }
    Tween& tween = it->second;
    // The asset outlives worlds; a tween that a world reset took away is made again.
    if (!tween.IsActive()) tween = MakeTween(transform);
    if (_animateIfTweening || !tween.IsPlaying()) tween.Restart();
}

SEASIDE_REGISTER(SharedAnimationBase) {
    t.Field("_animateIfTweening", &SharedAnimationBase::_animateIfTweening);
}

}  // namespace seaside
