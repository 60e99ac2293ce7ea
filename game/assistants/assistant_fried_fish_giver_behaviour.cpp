/*
 * Binds this kind's source station to the field name _cookingPlaceGiver.
 */
#include "game/assistants/assistant_fried_fish_giver_behaviour.h"

namespace seaside {

SEASIDE_REGISTER(AssistantFriedFishGiverBehaviour) { AssistantFriedFishGiverBehaviour::DescribeSource(t, "_cookingPlaceGiver"); }

}  // namespace seaside
