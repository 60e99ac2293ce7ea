/*
 * Copies the stat asset's values to the boat's parts, once in Start and again through
 * ValueChanged, with SetStats serving both paths.
 */
#include "game/fishing/boat/boat_stat_initializer.h"

#include "engine/core/registry.h"

namespace seaside {

void BoatStatInitializer::Start() {
    BoatStatAsset* stat = _stat.Get();
    if (!stat) return;
    // Applied directly, so the boat does not wait for a change to get its values.
    SetStats(stat->Value());
    stat->ValueChanged.Subscribe(this, &BoatStatInitializer::SetStats);
    _subscribedStat.Reset(stat);
}

void BoatStatInitializer::OnDestroy() {
    // Uses the asset subscribed to, which may differ from _stat after a later Configure.
    if (BoatStatAsset* stat = _subscribedStat.Get())
        stat->ValueChanged.Unsubscribe(this, &BoatStatInitializer::SetStats);
    _subscribedStat.Reset();
}

void BoatStatInitializer::SetStats(BoatStat) {
    const BoatStatAsset* stat = _stat.Get();
    if (!stat) return;
    // Each target is optional, and a missing one does not hold back the others.
    if (CharacterControllerDirection* controller = _controller.Get())
        controller->SetBaseMoveSpeed(stat->Speed());
    if (FishStack_Multi* stack = _stack.Get()) stack->SetCapacity(stat->Capacity());
    if (BoatVision* vision = _vision.Get()) vision->SetRadius(stat->VisionRange());
}

SEASIDE_REGISTER(BoatStatInitializer) {
    t.Field("_stat", &BoatStatInitializer::_stat)
        .Field("_controller", &BoatStatInitializer::_controller)
        .Field("_stack", &BoatStatInitializer::_stack)
        .Field("_vision", &BoatStatInitializer::_vision);
}

}  // namespace seaside
