#include "game/fishing/fish_life.h"

#include "engine/core/registry.h"
#include "engine/animation/animator.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_object.h"

namespace seaside::FishLife {

void Begin(Fish& fish, Transform* distance, FishSpawner* spawner) {
    fish.BeginLife(distance, spawner);
    if (FishObject* obj = fish.GetFishObject())
        if (Animator* anim = obj->Anim()) anim->SetBool("onCaught", false);
}

}  // namespace seaside::FishLife
