#pragma once
// MoneyObjectPicker: the player's picker of banknotes. A picked pile becomes one change of the money
// balance by its sum and one cash-pickup effect at the picker showing "+{0}" (the sum).
#include <string>

#include "engine/core/ref.h"
#include "game/carry/money_object.h"
#include "game/carry/pooled_object_picker.h"
#include "game/framework/resource.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

class MoneyObjectPicker : public PooledObjectPicker<MoneyObject>, public IFeedbackSource {
    SEASIDE_TYPE(MoneyObjectPicker, PooledObjectPicker<MoneyObject>)

public:
    void Awake() override;
    void Pickup(const ObjectList& objects) override;
    void DescribeFeedback(FeedbackUse& use) const override { use.Effect(_moneyPickupPlayableId); }

    void SetMoneyResource(Resource* resource) { _moneyResource = resource; }
    void SetPickupEffectId(std::string id) { _moneyPickupPlayableId = std::move(id); }

private:
    Ref<Resource> _moneyResource;
    std::string _moneyPickupPlayableId;
    bool _hasPickupEffect = false;
};

}  // namespace seaside
