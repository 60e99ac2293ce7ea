#include "game/carry/money_object_picker.h"

#include <fmt/format.h>

#include "game/carry/carry_presentation.h"
#include "game/carry/money_ledger.h"

namespace seaside {

void MoneyObjectPicker::Awake() {
    _hasPickupEffect = CarryPresentation::HasEffect(_moneyPickupPlayableId);
    if (!_hasPickupEffect && !_moneyPickupPlayableId.empty())
        VeltoLogger::Warning("MoneyObjectPicker: no effect pool \"" + _moneyPickupPlayableId + "\"; pickups show no text",
                             this);
}

void MoneyObjectPicker::Pickup(const ObjectList& objects) {
    if (objects.empty()) return;
    int sum = 0;
    for (const Ref<MoneyObject>& note : objects)
        if (const MoneyObject* money = note.Get()) sum += money->Value();
    if (Resource* money = _moneyResource.Get()) {
        money->SetAmount(money->Amount() + sum);
        MoneyLedger::RecordCollected(sum);
    } else {
        VeltoLogger::Error("MoneyObjectPicker: no money resource; the picked money is lost", this);
    }
    if (_hasPickupEffect)
        CarryPresentation::PlayEffect(_moneyPickupPlayableId, GetTransform().Position(), fmt::format("+{0}", sum));
    PooledObjectPicker<MoneyObject>::Pickup(objects);
}

SEASIDE_REGISTER(MoneyObjectPicker) {
    t.Implements<IFeedbackSource>()
        .Field("_moneyResource", &MoneyObjectPicker::_moneyResource)
        .Field("_moneyPickupPlayableId", &MoneyObjectPicker::_moneyPickupPlayableId);
}

}  // namespace seaside
