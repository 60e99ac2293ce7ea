#pragma once
// Order_Ui: the bubble over a customer's head. Hidden at creation; it shows the ordered kind's icon
// and "{have} / {want}" when the customer orders, updates the count on every pick-up, shows the
// cash-out icon without the count once the order is complete, and hides when the customer leaves.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace seaside {

class Customer;
class FishType;

class Order_Ui : public Component {
    SEASIDE_TYPE(Order_Ui, Component)

public:
    void Awake() override;
    void OnDestroy() override;

    void SetParts(GameObject* canvas, Image* image, Text* amountText, std::string cashoutIcon);

private:
    void Show(FishType* type);
    void UpdateText();
    void ShowCashout();
    void Hide();
    void Subscribe();
    void Unsubscribe();

    Ref<GameObject> _canvas;
    Ref<Image> _image;
    std::string _cashoutIcon;
    Ref<Text> _amountText;
    Ref<Customer> _customer;
    Ref<Customer> _subscribed;
};

}  // namespace seaside
