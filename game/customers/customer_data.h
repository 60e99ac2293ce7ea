#pragma once
// CustomerData: what a customer pays at the cash desk, shared by customer templates: ObjectAmount
// banknotes of ValuePerObject each. The payment does not depend on what or how much was bought.
#include "engine/content/content_check.h"
#include "engine/core/asset.h"

namespace seaside {

class CustomerData : public Asset, public IContentCheck {
    SEASIDE_TYPE(CustomerData, Asset)

public:
    int ValuePerObject() const { return _valuePerObject; }
    int ObjectAmount() const { return _objectAmount; }
    void SetPayment(int objectAmount, int valuePerObject) {
        _objectAmount = objectAmount;
        _valuePerObject = valuePerObject;
    }

    void CheckContent(ContentCheckReport& report) const override;

private:
    int _valuePerObject = 10;
    int _objectAmount = 5;
};

}  // namespace seaside
