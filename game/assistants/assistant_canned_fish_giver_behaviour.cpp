/*
 * Binds this kind's source station to the field name _cannedFishGiver.
 */
#include "game/assistants/assistant_canned_fish_giver_behaviour.h"

namespace seaside {

SEASIDE_REGISTER(AssistantCannedFishGiverBehaviour) { AssistantCannedFishGiverBehaviour::DescribeSource(t, "_cannedFishGiver"); }

}  // namespace seaside
