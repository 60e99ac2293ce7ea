/*
 * Ties the customer's events to the bubble: an order, a pick-up, the cash-out and the leave each
 * run one handler that changes the canvas, the icon or the count. The handlers reach the parts
 * through Refs and skip those that are not there. The customer has to be looked up before
 * Subscribe runs, as Awake does.
 */
#include "game/customers/order_ui.h"

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "game/customers/customer.h"

namespace seaside {

void Order_Ui::Awake() {
    _customer = GetComponent<Customer>();
    Hide();
    Subscribe();
}

void Order_Ui::OnDestroy() { Unsubscribe(); }

void Order_Ui::SetParts(GameObject* canvas, Image* image, Text* amountText, std::string cashoutIcon) {
    _canvas = canvas;
    _image = image;
    _amountText = amountText;
    _cashoutIcon = std::move(cashoutIcon);
    // Parts given after Awake missed its Hide, so the new canvas is hidden here.
    Hide();
}

void Order_Ui::Show(FishType* type) {
    Customer* customer = _customer.Get();
    if (customer) customer->SetTypeWant(type);
    if (GameObject* canvas = _canvas.Get()) canvas->SetActive(true);
    // A null type leaves the previous icon in place; the canvas and the count are still updated.
    if (Image* image = _image.Get(); image && type) image->SetSprite(type->Icon());
    UpdateText();
}

void Order_Ui::UpdateText() {
    const Customer* customer = _customer.Get();
    Text* text = _amountText.Get();
    if (!customer || !text) return;
    // A customer holding 1 of 3 wanted products reads "1 / 3".
    text->SetText(fmt::format("{0} / {1}", customer->CurrentProducts(), customer->WantedProductsAmount()));
}

void Order_Ui::ShowCashout() {
    if (GameObject* canvas = _canvas.Get()) canvas->SetActive(true);
    if (Image* image = _image.Get()) image->SetSprite(_cashoutIcon);
    if (Text* text = _amountText.Get()) text->GetGameObject().SetActive(false);
}

void Order_Ui::Hide() {
    if (GameObject* canvas = _canvas.Get()) canvas->SetActive(false);
}

void Order_Ui::Subscribe() {
    Customer* customer = _customer.Get();
    if (!customer) return;
    customer->OnOrder.Subscribe(this, &Order_Ui::Show);
    customer->OnPickUp.Subscribe(this, &Order_Ui::UpdateText);
    customer->OnCashout.Subscribe(this, &Order_Ui::ShowCashout);
    customer->OnLeave.Subscribe(this, &Order_Ui::Hide);
    // Kept apart from _customer so that Unsubscribe reaches the very customer that got the
    // handlers; it stays empty when there was none.
    _subscribed = customer;
}

void Order_Ui::Unsubscribe() {
    Customer* customer = _subscribed.Get();
    if (!customer) return;
    customer->OnOrder.Unsubscribe(this, &Order_Ui::Show);
    customer->OnPickUp.Unsubscribe(this, &Order_Ui::UpdateText);
    customer->OnCashout.Unsubscribe(this, &Order_Ui::ShowCashout);
    customer->OnLeave.Unsubscribe(this, &Order_Ui::Hide);
    _subscribed = {};
}

SEASIDE_REGISTER(Order_Ui) {
    t.Field("_canvas", &Order_Ui::_canvas)
        .Field("_image", &Order_Ui::_image)
        .Field("_cashoutIcon", &Order_Ui::_cashoutIcon)
        .Field("_amountText", &Order_Ui::_amountText);
}

}  // namespace seaside
