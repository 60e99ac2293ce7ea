/*
 * Shows the model that fits the stat's level and moves the seated figure, the stack and the jump
 * point to suit. Start and HandleStatChanged both go through ChangeRoutine, which waits and then
 * calls Apply. Models, stack positions and player positions are parallel lists, so the same index
 * must mean the same model in each.
 */
#include "game/fishing/boat/boat_visual_changer.h"

#include "engine/core/registry.h"

namespace seaside {

void BoatVisualChanger::Configure(const Setup& setup) {
    _stat.Reset(setup.stat);
    // assign replaces the old contents, so a repeated Configure does not lengthen the lists, and
    // null entries keep their slots so that the indexes stay aligned.
    _models.assign(setup.models.begin(), setup.models.end());
    _stackPositions.assign(setup.stackPositions.begin(), setup.stackPositions.end());
    _playerPositions.assign(setup.playerPositions.begin(), setup.playerPositions.end());
    _playerVisual.Reset(setup.playerVisual);
    _stack.Reset(setup.stack);
    _jumpPoint.Reset(setup.jumpPoint);
}

void BoatVisualChanger::Start() {
    StartRoutine(ChangeRoutine(false));
    if (BoatStatAsset* stat = _stat.Get()) {
        stat->ValueChanged.Subscribe(this, &BoatVisualChanger::HandleStatChanged);
        _subscribedStat.Reset(stat);
    }
}

void BoatVisualChanger::OnDestroy() {
    if (BoatStatAsset* stat = _subscribedStat.Get())
        stat->ValueChanged.Unsubscribe(this, &BoatVisualChanger::HandleStatChanged);
    _subscribedStat.Reset();
}

void BoatVisualChanger::HandleStatChanged(BoatStat) {
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ChangeRoutine(true));
}

Routine BoatVisualChanger::ChangeRoutine(bool upgrade) {
    // An upgrade waits for both delays, 4 + 0.01 seconds, while the call from Start waits only for
    // the second.
    if (upgrade) co_await WaitForSeconds(UpgradeDelay);
    co_await WaitForSeconds(SettleDelay);
    // The level is read after the waits, so two upgrades in quick succession both apply the newest
    // level.
    if (const BoatStatAsset* stat = _stat.Get()) Apply(stat->Level());
}

void BoatVisualChanger::Apply(int level) {
    if (level >= 1 && level <= ModelCount) {
        // Level 2 picks index 1. The range test comes first because level 0 would wrap to a huge
        // unsigned index.
        const std::size_t chosen = static_cast<std::size_t>(level - 1);
        for (std::size_t i = 0; i < _models.size(); ++i)
            if (GameObject* model = _models[i].Get()) model->SetActive(i == chosen);
        // The lists are vectors and may be shorter than ModelCount, hence the size tests. A
        // missing marker leaves its object where it is.
        Transform* seat = chosen < _playerPositions.size() ? _playerPositions[chosen].Get() : nullptr;
        Transform* place = chosen < _stackPositions.size() ? _stackPositions[chosen].Get() : nullptr;
        if (Transform* visual = _playerVisual.Get(); visual && seat) visual->SetPosition(seat->Position());
        if (Transform* stack = _stack.Get(); stack && place) stack->SetPosition(place->Position());
    }
    // Comes after the seat move, so the jump point takes the figure's new position and not the one
    // on the previous model.
    Transform* visual = _playerVisual.Get();
    if (Transform* jump = _jumpPoint.Get(); jump && visual) jump->SetPosition(visual->Position());
}

SEASIDE_REGISTER(BoatVisualChanger) {
    t.Field("_stat", &BoatVisualChanger::_stat)
        .Field("_models", &BoatVisualChanger::_models)
        .Field("_stackPositions", &BoatVisualChanger::_stackPositions)
        .Field("_playerPositions", &BoatVisualChanger::_playerPositions)
        .Field("_playerVisual", &BoatVisualChanger::_playerVisual)
        .Field("_stack", &BoatVisualChanger::_stack)
        .Field("_jumpPoint", &BoatVisualChanger::_jumpPoint);
}

}  // namespace seaside
