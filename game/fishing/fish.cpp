/*
 * Runs the catch progress of a pooled fish. A gun handed over through SetGun makes Update fill the
 * timer until FishCaught marks the catch, after which the gun is asked to shoot. FishCaught is
 * also open to other callers, and the caught flag lets its rewards and events through only the
 * first time. BeginLife resets all of this before the object swims again.
 */
#include "game/fishing/fish.h"

#include "engine/core/registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_spawner.h"
#include "game/fishing/gun.h"
#include "game/framework/gameplay_events.h"

namespace seaside {
namespace {
const std::string kNoKindName;  // what a fish without a kind reports as caught
}  // namespace

namespace {
const int kOnCaughtHash = Animator::StringToHash("onCaught");
}

FishObject* Fish::GetFishObject() const {
    if (FishObject* obj = _fishObject.Get()) return obj;
    return GetComponent<FishObject>();
}

FishType* Fish::Type() const {
    const FishObject* obj = GetFishObject();
    return obj ? obj->Type() : nullptr;
}

void Fish::SetGun(Gun* gun) {
    _gun = gun;
    if (gun && !_isCaught) OnTargeted.Raise();
}

void Fish::FishCaught() {
    if (_isCaught) return;
    // Set before anything is raised, so a listener that calls FishCaught again returns at the
    // check above and experience is paid once.
    _isCaught = true;
    GameplayEvents::Current().FishCaught.Raise(Type() ? Type()->Name() : kNoKindName);
    if (const FishType* type = Type()) type->AwardExperience();
    if (FishSpawner* spawner = _spawner.Get()) {
        // The link is dropped before the call, so nothing the spawner does in response can lead to
        // a second report.
        _spawner = {};
        spawner->FishCaughtFromThisSpawner();
    }
    OnCaught.Raise();
}

void Fish::BeginLife(Transform* distance, FishSpawner* spawner) {
    _distanceObject = distance;
    _spawner = spawner;
    _gun = {};
    _timer = 0;
    _distance = 0;
    _isCaught = false;
}

void Fish::Update() {
    Transform* distance = _distanceObject.Get();
    if (!distance) distance = GetTransform().Parent();
    // Written before the caught check below, or the animator would not get the true value after a
    // catch.
    if (const FishObject* obj = GetFishObject())
        if (Animator* anim = obj->Anim()) anim->SetBool(kOnCaughtHash, _isCaught);
    if (_isCaught) return;
    if (distance) _distance = glm::distance(GetTransform().Position(), distance->Position());

    const float dt = Time::DeltaTime();
    if (Gun* gun = _gun.Get()) {
        _timer += dt * gun->Multiplier();
        const FishType* type = Type();
        // With a CatchDuration of 2 and a multiplier of 4, this holds after 0.5 s.
        if (type && _timer >= type->CatchDuration()) {
            FishCaught();
            gun->Shoot(&GetTransform());
        }
    } else if (_timer > 0) {
        // The step is not clamped: the last one may end slightly below zero, where draining stops.
        _timer -= dt / 5.0f;
    }
}

SEASIDE_REGISTER(Fish) {
    t.Field("_fishObject", &Fish::_fishObject)
        .Field("_maxTravelDistance", &Fish::_maxTravelDistance)
        .Method("FishCaught", &Fish::FishCaught);
}

}  // namespace seaside
