// Customers order more once the quest chain has moved on: their order stage is the chain's position.
#include "game/customers/order_stage.h"
#include "game/guidance/quests/quest_system.h"

namespace seaside {
namespace {
[[maybe_unused]] const bool kInstalled = (OrderStage::InstallReader(&QuestSystem::QuestIndex), true);
}  // namespace
}  // namespace seaside
