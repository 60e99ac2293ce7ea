/*
 * Keeps a list of borrowed animator pointers and steps it from a hook on the Animation phase; a
 * hook on the Reset phase empties it. A step can lead back into Add and Remove, so a removal
 * during the pass just blanks its slot, and Compact closes the gaps once the pass is over.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace seaside {

SEASIDE_WORLD_MODULE(AnimationSystem, WorldOrder::Animation);

AnimationSystem& AnimationSystem::Get() { return World::Current().Module<AnimationSystem>(); }

AnimationSystem::AnimationSystem() {
    Application::AddPhaseHook(FramePhase::Animation, [this] { Update(Time::DeltaTime()); });
    Application::AddPhaseHook(FramePhase::Reset, [this] {  // animators go with the world, unstepped
        _animators.clear();
        _holes = false;
    });
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    // Erasing here would shift later animators down under the running loop: with A, B, C, removing
    // B during its own step would move C into slot 1 and skip it.
    if (_stepping) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

void AnimationSystem::Update(float deltaTime) {
    _stepping = true;
    const std::size_t count = _animators.size();  // those added by events wait for the next frame
    // Indexing stays valid when an Add during a step makes the vector reallocate; iterators would
    // not.
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = _animators[i]) animator->Step(deltaTime);
    _stepping = false;
    if (_holes) Compact();
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::Compact() {
    std::erase(_animators, nullptr);
    _holes = false;
}

}  // namespace seaside
