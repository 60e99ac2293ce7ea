/*
 * Registers the station input this kind delivers to as the field _cookingPlaceReceiver.
 */
#include "game/assistants/assistant_raw_fish_giver_behaviour.h"

namespace seaside {

SEASIDE_REGISTER(AssistantRawFishGiverBehaviour) { AssistantRawFishGiverBehaviour::DescribeDestination(t, "_cookingPlaceReceiver"); }

}  // namespace seaside
