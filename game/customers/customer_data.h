#pragma once
// CustomerData: what a customer pays at the cash desk, shared by customer templates: ObjectAmount
// banknotes of ValuePerObject each. The payment does not depend on what or how much was bought, but
// it grows with the shop: each raise whose unlockable is unlocked (tables, benches, the sign) adds
// its value to every banknote, so what the shop builds earns more from the same customers.
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/registry.h"

namespace seaside {

struct CustomerPaymentRaise {
    SEASIDE_RECORD(CustomerPaymentRaise)

public:
    std::string _unlockableId;
    int _valuePerObject = 0;  // added to each banknote once _unlockableId is unlocked
};

class CustomerData : public Asset, public IContentCheck {
    SEASIDE_TYPE(CustomerData, Asset)

public:
    // The authored value of a banknote, before any raise.
    int ValuePerObject() const { return _valuePerObject; }
    // The value of a banknote with the raises of the unlockables unlocked now (none without a manager).
    int CurrentValuePerObject() const;
    int ObjectAmount() const { return _objectAmount; }
    void SetPayment(int objectAmount, int valuePerObject) {
        _objectAmount = objectAmount;
        _valuePerObject = valuePerObject;
    }
    void SetRaises(std::vector<CustomerPaymentRaise> raises) { _raises = std::move(raises); }

    void CheckContent(ContentCheckReport& report) const override;

private:
    int _valuePerObject = 10;
    int _objectAmount = 5;
    std::vector<CustomerPaymentRaise> _raises;
};

}  // namespace seaside
