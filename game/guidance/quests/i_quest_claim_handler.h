#pragma once
// IQuestClaimHandler: the reward a quest pays when it is claimed. Authored inside a quest as a
// record of a kind ({"type": "QuestClaimResourceHandler", "fields": {...}}), so a new kind of
// reward is a new registered type and nothing else changes.
#include "engine/core/registry.h"

namespace seaside {

class IQuestClaimHandler {
    SEASIDE_INTERFACE(IQuestClaimHandler)

public:
    virtual ~IQuestClaimHandler() = default;
    virtual void Claim() = 0;
};

}  // namespace seaside
