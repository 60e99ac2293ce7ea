/*
 * Shows a canvas when the fish raises its targeted event and polls that fish every frame to fill
 * the bar. Showing is driven by the event, while hiding is left to Start and Update, so the canvas
 * stays up between events until Update finds a reason to hide it. The subscription made in Awake
 * is paired with the one removed in OnDestroy, and both use the same fish handle.
 */
#include "game/fishing/fish_ui.h"

#include "engine/core/registry.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_type.h"

namespace seaside {

void FishUi::Awake() {
    if (!_fish) _fish = GetComponent<Fish>();
    if (Fish* fish = _fish.Get()) fish->OnTargeted.Subscribe(this, &FishUi::Show);
}

void FishUi::OnDestroy() {
    if (Fish* fish = _fish.Get()) fish->OnTargeted.Unsubscribe(this, &FishUi::Show);
}

void FishUi::Start() { Hide(); }

bool FishUi::IsShown() const {
    const GameObject* canvas = _canvas.Get();
    return canvas && canvas->ActiveSelf();
}

void FishUi::Show() {
    const Fish* fish = _fish.Get();
    // The event may still arrive for a caught fish; without this check the canvas would flash
    // until the next Update.
    if (fish && fish->IsCaught()) return;
    if (GameObject* canvas = _canvas.Get(); canvas && !canvas->ActiveSelf()) canvas->SetActive(true);
}

void FishUi::Hide() {
    if (GameObject* canvas = _canvas.Get(); canvas && canvas->ActiveSelf()) canvas->SetActive(false);
}

void FishUi::Update() {
    const Fish* fish = _fish.Get();
    if (!fish) return;
    if (fish->IsCaught()) {
        Hide();
        return;
    }
    const FishType* kind = fish->Type();
    // A missing kind or a duration of zero gives 0 instead of a division by zero. A timer of 1.5
    // against a duration of 3 fills half the bar.
    const float fill = kind && kind->CatchDuration() > 0 ? fish->Timer() / kind->CatchDuration() : 0.0f;
    if (Image* bar = _progressBar.Get()) bar->SetFillAmount(fill);
    // Both tests are needed: a freshly targeted fish also has a fill of 0 and must keep its bar.
    if (!fish->GetGun() && fill <= 0) Hide();
}

SEASIDE_REGISTER(FishUi) {
    t.Field("_fish", &FishUi::_fish).Field("_canvas", &FishUi::_canvas).Field("_progressBar", &FishUi::_progressBar);
}

}  // namespace seaside
