/*
 * Turns a picked list of banknotes into one balance change, one MoneyCollected event and one text
 * effect, then passes the list on to the base picker. Awake has to run first, since it decides
 * whether the effect is played at all.
 */
#include "game/carry/money_object_picker.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/carry/carry_presentation.h"
#include "game/framework/gameplay_events.h"

namespace seaside {

void MoneyObjectPicker::Awake() {
    _hasPickupEffect = CarryPresentation::HasEffect(_moneyPickupPlayableId);
    if (!_hasPickupEffect && !_moneyPickupPlayableId.empty())
        VeltoLogger::Warning("MoneyObjectPicker: no effect pool \"" + _moneyPickupPlayableId + "\"; pickups show no text",
                             this);
}

void MoneyObjectPicker::Pickup(const ObjectList& objects) {
    if (objects.empty()) return;
    // Summed wide and added up to the largest balance: a pile of large banknotes never wraps it.
    std::int64_t wide = 0;
    // A reference that no longer resolves to a banknote adds nothing to the sum.
    for (const Ref<MoneyObject>& note : objects)
        if (const MoneyObject* money = note.Get()) wide += money->Value();
    const int sum = static_cast<int>(std::clamp<std::int64_t>(wide, INT_MIN, INT_MAX));
    if (Resource* money = _moneyResource.Get()) {
        // The balance adds the wide sum and is clamped once, so 2147483600 plus 100 stops at
        // 2147483647 instead of wrapping negative.
        money->SetAmount(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{money->Amount()} + wide, INT_MIN, INT_MAX)));
        GameplayEvents::Current().MoneyCollected.Raise(sum);
    } else {
        VeltoLogger::Error("MoneyObjectPicker: no money resource; the picked money is lost", this);
    }
    if (_hasPickupEffect)
        CarryPresentation::PlayEffect(_moneyPickupPlayableId, GetTransform().Position(), fmt::format("+{0}", sum));
    // Comes last, so the values are read before the base picker deals with the banknotes.
    PooledObjectPicker<MoneyObject>::Pickup(objects);
}

SEASIDE_REGISTER(MoneyObjectPicker) {
    t.Implements<IFeedbackSource>()
        .Field("_moneyResource", &MoneyObjectPicker::_moneyResource)
        .Field("_moneyPickupPlayableId", &MoneyObjectPicker::_moneyPickupPlayableId);
}

}  // namespace seaside
