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
    // A pulse still springing back from before would fight the new one, and the new one would
    // start from the scale it caught: the old one ends at its rest at once.
    if (auto finishing = _finishing.find(Key(transform)); finishing != _finishing.end()) {
        finishing->second.Kill(true);
        _finishing.erase(finishing);
    }
    _tweens.emplace(Key(transform), MakeTween(transform));
}

void SharedAnimationBase::UnregisterAnimatedObject(Transform& transform) {
    auto it = _tweens.find(Key(transform));
    if (it == _tweens.end()) return;
    // Only the entry goes. A pulse under way plays out, so the object springs back to where it
    // started; a kept tween that nothing will restart would stay alive for ever.
    Tween tween = it->second;
    _tweens.erase(it);
    std::erase_if(_finishing, [](const auto& entry) { return !entry.second.IsPlaying(); });
    if (tween.IsPlaying()) {
        tween.SetAutoKill(true);
        _finishing.emplace(Key(transform), tween);
    } else {
        tween.Kill();
    }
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
