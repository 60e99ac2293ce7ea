#include "game/stations/cooking_place.h"

#include "engine/core/registry.h"

namespace seaside {

void CookingPlace::SetCooking(bool cooking) {
    if (Animator* anim = _chefAnim.Get()) anim->SetBool("cooking", cooking);
}

SEASIDE_REGISTER(CookingPlace) {
    t.Implements<IFeedbackSource>()
        .Field("_friedFishType", &CookingPlace::_friedFishType).Field("_chefAnim", &CookingPlace::_chefAnim);
}
SEASIDE_REGISTER(CookingPlace_Receiver) { t.Field("_cookingPlace", &CookingPlace_Receiver::_cookingPlace); }
SEASIDE_REGISTER(CookingPlace_Giver) { t.Field("_cookingPlace", &CookingPlace_Giver::_cookingPlace); }

}  // namespace seaside
