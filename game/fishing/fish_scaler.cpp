/*
 * Switches the model holder between its swimming scale and the carried scale. Awake records the
 * swimming scale, Start subscribes to the catch, and ScaleDown and BeginLife both start by killing
 * the tween they share.
 */
#include "game/fishing/fish_scaler.h"

#include "engine/core/registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/fishing/fish.h"

namespace seaside {

void FishScaler::Awake() { _swimmingScale = GetTransform().LocalScale(); }

void FishScaler::Start() {
    if (!_fish) {
        const Transform* parent = GetTransform().Parent();
        const Transform* owner = parent ? parent->Parent() : nullptr;
        if (owner) _fish = owner->GetComponent<Fish>();
    }
    Fish* fish = _fish.Get();
    if (!fish) return;
    // A fish caught before this point has already raised OnCaught, so the holder takes its final
    // size directly, without a tween.
    if (fish->IsCaught()) {
        GetTransform().SetLocalScale(Vector3(1.0f));
        return;
    }
    fish->OnCaught.Subscribe(this, &FishScaler::ScaleDown);
}

void FishScaler::OnDestroy() {
    if (Fish* fish = _fish.Get()) fish->OnCaught.Unsubscribe(this, &FishScaler::ScaleDown);
}

void FishScaler::BeginLife() {
    _scaleTween.Kill();
    _scaleTween = {};
    GetTransform().SetLocalScale(_swimmingScale);
}

void FishScaler::ScaleDown() {
    _scaleTween.Kill();
    // Starting from the full swimming scale gives the same shrink even if an earlier tween was cut
    // short.
    GetTransform().SetLocalScale(_swimmingScale);
    _scaleTween = Tweens::Scale(GetTransform(), Vector3(1.0f), kScaleDownSeconds);
}

SEASIDE_REGISTER(FishScaler) { t.Field("_fish", &FishScaler::_fish); }

}  // namespace seaside
