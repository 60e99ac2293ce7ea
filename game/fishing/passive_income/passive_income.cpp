/*
 * Runs two timers from Update: one brings fish from the shared pool onto this place's stack, the
 * other passes them on to a waiting carrier. Both work on the same stack, which is how a catch
 * reaches a carrier. StaffEntered and StaffExited keep the list that GiveFish chooses from, and
 * hand-overs are tried only while that list has entries.
 */
#include "game/fishing/passive_income/passive_income.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "game/fishing/fish.h"
#include "game/framework/list_extensions.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void PassiveIncome::Update() {
    const float dt = Time::DeltaTime();
    _timer += dt;
    _giveTimer += dt;
    const FishStack_Multi* stack = _stack.Get();
    // CatchFish uses _stack without testing it, so it relies on this check. It also restarts
    // _timer itself, and only once a kind and a pool are found; until then the catch is tried
    // again every frame.
    if (stack && _timer >= _interval && stack->ObjectCount() < stack->Capacity()) CatchFish();
    if (!_enteredStaffs.empty() && _giveTimer >= _giveInterval) {
        GiveFish();
        // Restarted even if nothing changed hands, so a failed try waits a full _giveInterval.
        // With nobody listed the timer runs on, and a newcomer need not wait for it to fill again.
        _giveTimer = 0;
    }
}

FishType* PassiveIncome::ChooseKind() const {
    const Ref<FishType> kind = ListExtensions::RandomWhere(
        _typesToCatch, [](const Ref<FishType>& t) { return t && t->IsUnlocked(); });
    return kind.Get();
}

void PassiveIncome::CatchFish() {
    FishType* kind = ChooseKind();
    if (!kind) {
        // The flag keeps the retry in each frame from logging each time.
        if (!_reportedNoKind) VeltoLogger::Warning("PassiveIncome has no unlocked kind to catch!", this);
        _reportedNoKind = true;
        return;
    }
    auto* pool = Fish_ObjectPool::GetPool();
    if (!pool) {
        VeltoLogger::Error("PassiveIncome found no fish pool!", this);
        return;
    }
    _reportedNoKind = false;
    _timer = 0;
    FishCaught.Raise();
    FishObject* fish = pool->GetObject();
    if (!fish) return;
    fish->SetType(kind);
    if (Fish* swimmer = fish->GetComponent<Fish>()) swimmer->SetIsCaught(true);
    if (auto* animator = fish->GetComponentInChildren<Animator>()) animator->SetBool("onCaught", true);
    // Placed before the stack receives it, so the fish starts out from the spawn point; without
    // one it stays where it is.
    if (const Transform* spawn = _fishSpawnPoint.Get()) fish->GetTransform().SetPosition(spawn->Position());
    _stack->ReceiveObject(fish);
}

void PassiveIncome::GiveFish() {
    const Ref<IFishCarrier> best = ListExtensions::ChooseBest(
        _enteredStaffs, [](const Ref<IFishCarrier>& s) { return s && s->HasSpaceOnStack(); },
        [](const Ref<IFishCarrier>& a, const Ref<IFishCarrier>& b) { return a->Priority() > b->Priority(); });
    IFishCarrier* staff = best.Get();
    FishStack_Multi* stack = _stack.Get();
    // The carrier's stack is tested before GetObject is called, so no fish is taken off without
    // somewhere to go.
    if (!staff || !stack || !staff->Stack()) return;
    if (FishObject* fish = stack->GetObject()) staff->Stack()->ReceiveObject(fish);
}

void PassiveIncome::StaffEntered(GameObject* object) {
    IFishCarrier* staff = object ? object->GetComponent<IFishCarrier>() : nullptr;
    if (!staff) return;
    const bool listed =
        std::ranges::any_of(_enteredStaffs, [staff](const Ref<IFishCarrier>& s) { return s.Get() == staff; });
    if (!listed) _enteredStaffs.emplace_back(staff);
}

// For an object that is no carrier, staff is null and only the dead handles are removed.
void PassiveIncome::StaffExited(GameObject* object) {
    IFishCarrier* staff = object ? object->GetComponent<IFishCarrier>() : nullptr;
    // Destroyed carriers go too: their handles read as none.
    std::erase_if(_enteredStaffs, [staff](const Ref<IFishCarrier>& s) { return !s || s.Get() == staff; });
}

SEASIDE_REGISTER_INTERFACE(IFishCarrier)

SEASIDE_REGISTER(PassiveIncome) {
    // An interval of 0 is within the range: its timer test then passes every frame, giving at most
    // one catch or hand-over per Update.
    t.Field("_typesToCatch", &PassiveIncome::_typesToCatch)
        .Field("_stack", &PassiveIncome::_stack)
        .Field("_fishSpawnPoint", &PassiveIncome::_fishSpawnPoint)
        .Field("_assistantPoint", &PassiveIncome::_assistantPoint)
        .Field("_interval", &PassiveIncome::_interval, FieldRange{0, 3600})
        .Field("_giveInterval", &PassiveIncome::_giveInterval, FieldRange{0, 3600})
        .Method("StaffEntered", &PassiveIncome::StaffEntered)
        .Method("StaffExited", &PassiveIncome::StaffExited)
        .Method("Unlocked", &PassiveIncome::Unlocked);
}

}  // namespace seaside
