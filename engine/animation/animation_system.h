#pragma once
// AnimationSystem: steps every enabled Animator once a frame, in the Animation slot, in the order
// they were enabled. Animators enabled during the step start in the next frame; animators disabled
// during it (by an animation event, say) are skipped from then on.
#include <cstddef>
#include <vector>

#include "engine/core/world.h"

namespace seaside {

class Animator;

class AnimationSystem {
public:
    static AnimationSystem& Get();  // the current world's

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Update(float deltaTime);
    std::size_t Count() const;

private:
    friend struct detail::TypedModuleBox<AnimationSystem>;
    AnimationSystem();
    void Compact();

    std::vector<Animator*> _animators;  // null where one left during a step
    bool _stepping = false;
    bool _holes = false;
};

}  // namespace seaside
