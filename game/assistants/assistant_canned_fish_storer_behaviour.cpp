/*
 * Registers the station input this kind delivers to as the field _cannedFishPlaceReceiver.
 */
#include "game/assistants/assistant_canned_fish_storer_behaviour.h"

namespace seaside {

SEASIDE_REGISTER(AssistantCannedFishStorerBehaviour) { AssistantCannedFishStorerBehaviour::DescribeDestination(t, "_cannedFishPlaceReceiver"); }

}  // namespace seaside
