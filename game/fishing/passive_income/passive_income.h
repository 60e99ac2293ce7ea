#pragma once
// PassiveIncome: a fishing place with an automatic fisherman. While its object is active it catches
// a fish of one of its unlocked kinds every _interval seconds onto its own stack, up to the stack's
// Capacity (a full stack lets the timer run on, so the next catch comes in the first frame with
// room), and every _giveInterval seconds hands the top fish to the best carrier standing at it
// (room on its stack, then the higher priority, then the earlier arrival).
//
// A catch chooses the kind first: with none of _typesToCatch unlocked nothing is taken from the
// pool and nothing is raised (logged once until a catch succeeds again). Carriers are listed once
// each, as handles, however often their volume reports them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_type.h"
#include "game/fishing/i_fish_carrier.h"

namespace seaside {

class PassiveIncome : public Component {
    SEASIDE_TYPE(PassiveIncome, Component)

public:
    Event<> FishCaught;

    void Update() override;

    FishStack_Multi* Stack() const { return _stack.Get(); }
    Transform* AssistantPoint() const { return _assistantPoint.Get(); }
    bool IsUnlocked() const { return _isUnlocked; }
    const std::vector<Ref<IFishCarrier>>& EnteredStaffs() const { return _enteredStaffs; }

    // For wiring: the spot's trigger volume (an object with an IFishCarrier counts), the unlock event.
    void StaffEntered(GameObject* object);
    void StaffExited(GameObject* object);
    void Unlocked() { _isUnlocked = true; }

    void Configure(std::vector<Ref<FishType>> types, FishStack_Multi* stack, Transform* spawnPoint,
                   float interval, float giveInterval) {
        _typesToCatch = std::move(types);
        _stack.Reset(stack);
        _fishSpawnPoint.Reset(spawnPoint);
        _interval = interval;
        _giveInterval = giveInterval;
    }

private:
    void CatchFish();
    void GiveFish();
    FishType* ChooseKind() const;

    std::vector<Ref<FishType>> _typesToCatch;
    Ref<FishStack_Multi> _stack;
    Ref<Transform> _fishSpawnPoint;
    Ref<Transform> _assistantPoint;
    float _interval = 3.0f;
    float _giveInterval = 0.2f;

    std::vector<Ref<IFishCarrier>> _enteredStaffs;
    float _timer = 0;
    float _giveTimer = 0;
    bool _isUnlocked = false;
    bool _reportedNoKind = false;
};

}  // namespace seaside
