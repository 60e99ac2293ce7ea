/*
 * Shows one resource's icon and formatted amount, and punches the text's scale when the amount
 * changes. It listens only between OnEnable and OnDisable. The punch tween is built once in Start
 * and replayed by HandleAmountChanged until OnDestroy kills it.
 */
#include "game/economy/ui_resource_display.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/framework/number_formatter.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(UI_ResourceDisplay) {
    t.Field("_resource", &UI_ResourceDisplay::_resource)
        .Field("_iconImage", &UI_ResourceDisplay::_iconImage)
        .Field("_amountText", &UI_ResourceDisplay::_amountText)
        .Field("_numberFormat", &UI_ResourceDisplay::_numberFormat)
        .Field("_force", &UI_ResourceDisplay::_force)
        .Field("_duration", &UI_ResourceDisplay::_duration);
}

namespace {
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;
}  // namespace

void UI_ResourceDisplay::OnEnable() {
    Resource* resource = _resource.Get();
    if (!resource) {
        VeltoLogger::Error("UI_ResourceDisplay has no resource to show!", this);
        return;
    }
    resource->AmountChanged.Subscribe(this, &UI_ResourceDisplay::HandleAmountChanged);
    if (Image* icon = _iconImage.Get()) icon->SetSprite(resource->Icon());
    // Drawn on every enable, since changes made while disabled were not heard.
    ShowAmount(resource->Amount());
}

void UI_ResourceDisplay::Start() {
    Text* text = _amountText.Get();
    if (!text) return;
    // Auto-kill is off so the finished tween can be restarted for the next change, and pausing
    // keeps it from playing before one happens.
    _scaleTween =
        Tweens::PunchScale(text->GetTransform(), Vector3(_force), _duration, PunchVibrato, PunchElasticity)
            .SetAutoKill(false)
            .Pause();
}

void UI_ResourceDisplay::OnDisable() {
    if (Resource* resource = _resource.Get())
        resource->AmountChanged.Unsubscribe(this, &UI_ResourceDisplay::HandleAmountChanged);
}

void UI_ResourceDisplay::OnDestroy() {
    // With auto-kill off the tween doesn't end itself, so it is released here rather than in
    // OnDisable, which may be followed by another enable.
    _scaleTween.Kill();
}

void UI_ResourceDisplay::HandleAmountChanged(int amount) {
    ShowAmount(amount);
    _scaleTween.Restart();  // before the first frame there is no animation yet: only the text changes
}

void UI_ResourceDisplay::ShowAmount(int amount) {
    if (Text* text = _amountText.Get()) text->SetText(NumberFormatter::Format(amount, _numberFormat));
}

}  // namespace seaside
