/*
 * Plays a timed camera and animation sequence when the boat stat changes. HandleStatChanged starts
 * a ShowRoutine, which hands priority to the boat camera, waits, plays the animation, waits again
 * and hands priority back.
 */
#include "game/fishing/boat/boat_upgrade_listener.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace seaside {

void BoatUpgradeListener::Start() {
    if (BoatStatAsset* stat = _stat.Get()) {
        stat->ValueChanged.Subscribe(this, &BoatUpgradeListener::HandleStatChanged);
        _subscribedStat.Reset(stat);
    }
}

void BoatUpgradeListener::OnDestroy() {
    if (BoatStatAsset* stat = _subscribedStat.Get())
        stat->ValueChanged.Unsubscribe(this, &BoatUpgradeListener::HandleStatChanged);
    _subscribedStat.Reset();
}

void BoatUpgradeListener::HandleStatChanged(BoatStat) {
    // A change that comes while the object is inactive gets no show, then or later.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ShowRoutine());
}

Routine BoatUpgradeListener::ShowRoutine() {
    SetPriorities(0, ShowPriority);
    co_await WaitForSeconds(AnimationDelay);
    // Read after the delay, so the animation follows the level at that moment: if it rises from 2
    // to 3 during the wait, "boat3" is played.
    const BoatStatAsset* stat = _stat.Get();
    if (Animator* animator = _boatAnimator.Get(); animator && stat)
        animator->Play("boat" + std::to_string(stat->Level()));
    // This wait follows the first one, so with the default of 5 the main camera returns 6 seconds
    // after the change.
    co_await WaitForSeconds(_onCamDuration);
    SetPriorities(MainPriority, 0);
}

void BoatUpgradeListener::SetPriorities(int main, int boat) {
    if (VirtualCamera* camera = _mainCam.Get()) camera->SetPriority(main);
    if (VirtualCamera* camera = _boatCam.Get()) camera->SetPriority(boat);
}

SEASIDE_REGISTER(BoatUpgradeListener) {
    t.Field("_stat", &BoatUpgradeListener::_stat)
        .Field("_mainCam", &BoatUpgradeListener::_mainCam)
        .Field("_boatCam", &BoatUpgradeListener::_boatCam)
        .Field("_boatAnimator", &BoatUpgradeListener::_boatAnimator)
        .Field("_onCamDuration", &BoatUpgradeListener::_onCamDuration, FieldRange{0, 60});
}

}  // namespace seaside
