#pragma once
// QuestClaimResourceHandler: a reward of an amount of one resource. An amount of 0 changes nothing
// and raises nothing.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/framework/resource.h"
#include "game/guidance/quests/i_quest_claim_handler.h"

namespace seaside {

class QuestClaimResourceHandler : public Object, public IQuestClaimHandler {
    SEASIDE_TYPE(QuestClaimResourceHandler, Object)

public:
    void Claim() override;

    const Resource* RewardResource() const { return _resource.Get(); }
    std::int32_t Amount() const { return _amount; }

private:
    Ref<Resource> _resource;
    std::int32_t _amount = 0;
};

// QuestClaimHandlerList: several rewards claimed together, in order (money and experience).
class QuestClaimHandlerList : public Object, public IQuestClaimHandler {
    SEASIDE_TYPE(QuestClaimHandlerList, Object)

public:
    void Claim() override;
    const std::vector<std::unique_ptr<IQuestClaimHandler>>& Handlers() const { return _handlers; }

private:
    std::vector<std::unique_ptr<IQuestClaimHandler>> _handlers;
};

}  // namespace seaside
