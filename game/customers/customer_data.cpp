/*
 * Checks the payment's values and registers its two fields with their ranges.
 */
#include "game/customers/customer_data.h"

#include "engine/core/registry.h"

namespace seaside {

void CustomerData::CheckContent(ContentCheckReport& report) const {
    // Without banknotes the value is irrelevant, so 0 banknotes of value 0 pass.
    if (_objectAmount > 0 && _valuePerObject <= 0)
        report.Error("_valuePerObject must be above 0 when banknotes are paid");
}

SEASIDE_REGISTER(CustomerData) {
    t.Implements<IContentCheck>()
        .Field("_valuePerObject", &CustomerData::_valuePerObject, FieldRange{0, 1000000})
        .Field("_objectAmount", &CustomerData::_objectAmount, FieldRange{0, 1000});
}

}  // namespace seaside
