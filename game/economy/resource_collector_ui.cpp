/*
 * Mirrors the IValueCollector found on the same object into a text, a material property and a
 * scale. Awake finds the collector, then Start subscribes four handlers to its events and draws
 * the first state; without a collector nothing is subscribed or drawn. Amount changes go to
 * ShowText and ShowFill, which read the collector afresh instead of using the event's value, while
 * the start, end and completion of collecting go through ScaleTo. Fill and scale each keep a
 * single tween, killed before the next change takes over.
 */
#include "game/economy/resource_collector_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material_tweens.h"
#include "engine/tween/tweens.h"

namespace seaside {

void ResourceCollectorUI::Awake() {
    _collector = GetComponent<IValueCollector>();
}

void ResourceCollectorUI::Start() {
    if (!_collector) return;
    _collector->OnCollectAmountChanged.Subscribe(this, &ResourceCollectorUI::HandleAmountChanged);
    _collector->OnCollectStarted.Subscribe(this, &ResourceCollectorUI::HandleCollectStarted);
    _collector->OnCollectEnded.Subscribe(this, &ResourceCollectorUI::HandleCollectEnded);
    _collector->OnCollectCompleted.Subscribe(this, &ResourceCollectorUI::HandleCollectCompleted);
    // Tells OnDestroy that there are handlers to remove; it stays false when Start found no
    // collector.
    _subscribed = true;
    ShowText();
    ShowFill(false);
}

void ResourceCollectorUI::OnDestroy() {
    _fillTween.Kill();
    _scaleTween.Kill();
    if (!_subscribed || !_collector) return;
    _collector->OnCollectAmountChanged.Unsubscribe(this, &ResourceCollectorUI::HandleAmountChanged);
    _collector->OnCollectStarted.Unsubscribe(this, &ResourceCollectorUI::HandleCollectStarted);
    _collector->OnCollectEnded.Unsubscribe(this, &ResourceCollectorUI::HandleCollectEnded);
    _collector->OnCollectCompleted.Unsubscribe(this, &ResourceCollectorUI::HandleCollectCompleted);
}

void ResourceCollectorUI::HandleAmountChanged(int) {
    ShowText();
    ShowFill(true);
}

void ResourceCollectorUI::HandleCollectStarted() {
    // Despite its name, _scaleUpTime is the easing curve; _scaleUpDuration sets the length.
    ScaleTo(_scale, _scaleUpDuration, _scaleUpTime);
}

void ResourceCollectorUI::HandleCollectEnded() {
    // Once the amount is complete the object must keep shrinking to 0: scaling here would kill
    // that tween and bring the object back to 1.
    if (!_collector->IsCollected()) ScaleTo(1.0f, _scaleDownDuration, _scaleDownEase);
}

void ResourceCollectorUI::HandleCollectCompleted() {
    ScaleTo(0.0f, _disappearDuration, _disappearEase);
}

void ResourceCollectorUI::ShowText() {
    if (Text* text = _remainingAmountText.Get()) text->SetText(std::to_string(_collector->RemainingValue()));
}

float ResourceCollectorUI::FillValue() const {
    const int needed = _collector->NeededValue();
    // Nothing needed counts as full, which also avoids a division by zero. The casts keep the
    // fraction: 30 of 120 gives 0.25, where integer division would give 0.
    return needed > 0 ? static_cast<float>(_collector->CurrentValue()) / static_cast<float>(needed) : 1.0f;
}

void ResourceCollectorUI::ShowFill(bool animate) {
    Renderer* renderer = _fillRenderer.Get();
    if (!renderer) return;
    // Stopped in both branches, because a tween still running would overwrite a value set
    // directly.
    _fillTween.Kill();
    if (animate && _fillDuration > 0.0f) {
        _fillTween = Tweens::MaterialFloat(*renderer, kFillProperty, FillValue(), _fillDuration);
    } else {
        renderer->GetMaterial().SetFloat(kFillProperty, FillValue());
    }
}

void ResourceCollectorUI::ScaleTo(float scale, float duration, Ease ease) {
    Transform* scaled = _collectingScaledObject.Get();
    if (!scaled) return;
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(*scaled, scale, duration).SetEase(ease);
}

SEASIDE_REGISTER(ResourceCollectorUI) {
    using U = ResourceCollectorUI;
    t.Field("_fillRenderer", &U::_fillRenderer)
        .Field("_remainingAmountText", &U::_remainingAmountText)
        .Field("_collectingScaledObject", &U::_collectingScaledObject)
        .Field("_fillDuration", &U::_fillDuration, FieldRange{0, 3600})
        .Field("_scale", &U::_scale)
        .Field("_scaleUpDuration", &U::_scaleUpDuration, FieldRange{0, 3600})
        .Field("_scaleUpTime", &U::_scaleUpTime)
        .Field("_scaleDownDuration", &U::_scaleDownDuration, FieldRange{0, 3600})
        .Field("_scaleDownEase", &U::_scaleDownEase)
        .Field("_disappearDuration", &U::_disappearDuration, FieldRange{0, 3600})
        .Field("_disappearEase", &U::_disappearEase);
}

SEASIDE_REGISTER(BuildingContainerConfigHelper) {
    t.Field("_buildingName", &BuildingContainerConfigHelper::_buildingName);
}

}  // namespace seaside
