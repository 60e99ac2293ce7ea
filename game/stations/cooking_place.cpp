/*
 * One switch for the "cooking" flag of the cook's animator, shared by the hooks that begin, finish
 * and cut off a conversion; without an animator it does nothing.
 */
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
SEASIDE_REGISTER(CookingPlace_Receiver) { CookingPlace_Receiver::DescribeStation(t, "_cookingPlace"); }
SEASIDE_REGISTER(CookingPlace_Giver) { CookingPlace_Giver::DescribeStation(t, "_cookingPlace"); }

}  // namespace seaside
