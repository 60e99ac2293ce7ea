/*
 * Pays quest rewards: one handler adds its amount to a resource's balance, and a list passes the
 * claim on to each entry, which may itself be a list.
 */
#include "game/guidance/quests/quest_claim_resource_handler.h"

#include "game/framework/int_extensions.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void QuestClaimResourceHandler::Claim() {
    // Zero returns before the resource is looked up, so an empty reward with no resource logs no
    // error.
    if (_amount == 0) return;
    Resource* resource = _resource.Get();
    if (!resource) {
        VeltoLogger::Error("Quest reward has no resource: " + std::to_string(_amount) + " not paid", this);
        return;
    }
    resource->SetAmount(IntExtensions::SaturatingAdd(resource->Amount(), _amount));
}

void QuestClaimHandlerList::Claim() {
    // Empty entries are skipped, so the rewards after them are still paid.
    for (const auto& handler : _handlers)
        if (handler) handler->Claim();
}

SEASIDE_REGISTER_INTERFACE(IQuestClaimHandler)

SEASIDE_REGISTER(QuestClaimResourceHandler) {
    t.Implements<IQuestClaimHandler>()
        .Field("_resource", &QuestClaimResourceHandler::_resource)
        .Field("_amount", &QuestClaimResourceHandler::_amount);
}

SEASIDE_REGISTER(QuestClaimHandlerList) {
    t.Implements<IQuestClaimHandler>().Field("_handlers", &QuestClaimHandlerList::_handlers);
}

}  // namespace seaside
