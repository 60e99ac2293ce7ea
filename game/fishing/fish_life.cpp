/*
 * Resets the parts of a recycled fish in one pass, starting with the Fish itself. Parts that the
 * object lacks are skipped.
 */
#include "game/fishing/fish_life.h"

#include "engine/animation/animator.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_movement.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_scaler.h"
#include "game/fishing/fish_ui.h"

namespace seaside::FishLife {

void Begin(Fish& fish, Transform* distance, FishSpawner* spawner) {
    fish.BeginLife(distance, spawner);
    FishObject* obj = fish.GetFishObject();
    if (obj)
        if (Animator* anim = obj->Anim()) anim->SetBool("onCaught", false);
    // The movement records the local height here, so the position must already be set. Without a
    // kind it keeps the speeds it had.
    if (auto* movement = fish.GetComponent<FishMovement>()) movement->BeginLife(obj ? obj->Type() : nullptr);
    if (auto* scaler = fish.GetComponentInChildren<FishScaler>(true)) scaler->BeginLife();
    if (auto* ui = fish.GetComponent<FishUi>()) ui->Hide();
}

}  // namespace seaside::FishLife
