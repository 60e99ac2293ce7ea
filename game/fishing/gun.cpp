/*
 * Targets detected fish and throws a net at each one that asks for it. FishDetected fills a list,
 * Update hands this gun to the listed fish, and a fish whose catch timer is full calls back into
 * Shoot. ShootRoutine then takes one net through its flight out, its closing, its flight home and
 * its emptying into the boat stack. Throws can overlap, so each routine keeps its own net, while
 * _catching and _nets span all of them. Hidden nets go to _spareNets and are used again before a
 * new one is made.
 */
#include "game/fishing/gun.h"

#include "engine/core/registry.h"
#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/net.h"
#include "game/framework/velto_logger.h"

namespace seaside {

namespace {
constexpr float kJumpHeight = 2.2f;
constexpr float kNetLingerSeconds = 0.7f;  // a net is kept for a new throw this long after it is hidden
}  // namespace

float Gun::Multiplier() const { return _stats ? _stats->Multiplier() : _multiplier; }
int Gun::MaxDetection() const { return _stats ? _stats->MaxDetection() : _maxNets; }
// Without stats a net holds one fish.
int Gun::NetCapacity() const { return _stats ? _stats->NetCapacity() : 1; }

void Gun::FishDetected(GameObject* object) {
    Fish* fish = object ? object->GetComponent<Fish>() : nullptr;
    if (!fish || fish->IsCaught()) return;
    // A fish that arrives while the list is full is ignored, not queued: with a limit of 3, the
    // fourth has to be detected again after a place frees up.
    if (static_cast<int>(_fishes.size()) >= MaxDetection()) return;
    if (std::any_of(_fishes.begin(), _fishes.end(), [fish](const Ref<Fish>& f) { return f.Get() == fish; })) return;
    _fishes.push_back(fish);
}

void Gun::FishLeft(GameObject* object) {
    Fish* fish = object ? object->GetComponent<Fish>() : nullptr;
    if (!fish) return;
    // Another gun may have claimed the fish since, and its claim must survive this fish leaving
    // our range.
    if (fish->GetGun() == this) fish->SetGun(nullptr);
    RemoveFish(fish);
}

void Gun::RemoveFish(const Fish* fish) {
    auto found = std::find_if(_fishes.begin(), _fishes.end(), [fish](const Ref<Fish>& f) { return f.Get() == fish; });
    if (found != _fishes.end()) _fishes.erase(found);
}

void Gun::Update() {
    // Fish destroyed with their scene (or returned) drop out of the list.
    std::erase_if(_fishes, [](const Ref<Fish>& f) { return !f || !f->GetGameObject().ActiveInHierarchy(); });
    // Only the handing out pauses during a catch. A fish that already has this gun keeps it, and
    // its progress goes on.
    if (_fishes.empty() || IsCatching()) return;
    // Repeated every frame, so OnTargeted is raised every frame for a listed fish that is not
    // caught; its listeners must cope with repeats.
    for (const Ref<Fish>& fish : _fishes)
        if (Fish* f = fish.Get()) f->SetGun(this);
}

// Released fish begin to drain. The list is kept, so those still listed and active can be targeted
// again once the gun updates.
void Gun::OnDisable() {
    for (const Ref<Fish>& fish : _fishes)
        if (Fish* f = fish.Get(); f && f->GetGun() == this) f->SetGun(nullptr);
}

void Gun::Shoot(Transform* target) {
    if (!target) return;
    if (!GetGameObject().ActiveInHierarchy()) {
        VeltoLogger::Warning("Gun.Shoot: the gun is inactive; no net is thrown", this);
        return;
    }
    StartRoutine(ShootRoutine(target));
}

Net* Gun::TakeSpareNet(const Vector3& at) {
    // Takes the net stored last; entries whose net has been destroyed are dropped on the way.
    while (!_spareNets.empty()) {
        Net* net = _spareNets.back().Get();
        _spareNets.pop_back();
        if (!net) continue;
        net->Reuse();
        Transform& t = net->GetTransform();
        // The flight home left the net parented to the gun, so it is detached before being placed
        // in the world.
        t.SetParent(nullptr, /*keepWorldPose=*/false);
        t.SetPosition(at);
        t.SetRotation(Quat::Identity);
        net->GetGameObject().SetActive(true);
        return net;
    }
    return nullptr;
}

Net* Gun::MakeNet() {
    const Vector3 at = _netPoint ? _netPoint->Position() : GetTransform().Position();
    if (Net* spare = TakeSpareNet(at)) return spare;
    GameObject* made = nullptr;
    if (const Net* original = _net.Get()) {
        made = Instantiate(original->GetGameObject(), at, Quat::Identity);
        made->SetActive(true);
    } else if (!_netPrefab.empty()) {
        made = Content::InstantiatePrefab(_netPrefab);
    }
    Net* net = made ? made->GetComponent<Net>() : nullptr;
    if (!net) {
        VeltoLogger::Error("Gun has no net to throw!", this);
        // An object without a Net component is of no use here and would otherwise stay in the
        // scene.
        if (made) seaside::Destroy(made);
    }
    return net;
}

Routine Gun::ShootRoutine(Ref<Transform> target) {
    // A counter, not a flag, because throws can overlap; the early exit below has to give its
    // count back too.
    ++_catching;
    Net* made = MakeNet();
    if (!made) {
        --_catching;
        co_return;
    }
    // The net may be destroyed during the waits, so after them it is reached only through this
    // reference, checked each time.
    const Ref<Net> net(made);
    Transform& netTransform = made->GetTransform();
    _nets.push_back(&netTransform);
    made->SetCapacity(NetCapacity());
    netTransform.SetParent(nullptr, /*keepWorldPose=*/true);
    netTransform.SetPosition(_netPoint ? _netPoint->Position() : GetTransform().Position());
    netTransform.SetEulerAngles(Vector3(0.0f));

    const float speed = made->Speed();
    const float delay = made->Delay();
    if (Transform* aim = target.Get()) {
        const Ref<Gun> self(this);
        // The landing point is read once, so the net does not follow a target that moves. Speed
        // serves as the flight time in seconds.
        Tweens::Jump(netTransform, aim->Position(), kJumpHeight, 1, speed).OnComplete([self, net, target] {
            Net* n = net.Get();
            Gun* gun = self.Get();
            if (!n || !gun) return;
            if (Transform* t = target.Get()) n->FishCaught(&t->GetGameObject());
            if (gun->GetGameObject().ActiveInHierarchy()) gun->StartRoutine(gun->OpenNetRoutine(net));
        });
    }

    // With a Speed of 0.5 and a Delay of 1, the net lands at about 0.5 s, closes at 1.5 s, is
    // emptied and hidden at 2 s and becomes a spare at 2.7 s.
    co_await WaitForSeconds(speed + delay);
    if (Net* n = net.Get()) {
        n->Close();
        Transform& t = n->GetTransform();
        const Vector3 home = _netPoint ? _netPoint->Position() : GetTransform().Position();
        Tweens::Jump(t, home, kJumpHeight, 1, speed);
        t.SetParent(&GetTransform(), /*keepWorldPose=*/true);
    }
    // The count drops as the flight home starts, so this throw no longer counts as a catch while
    // its net is still in the air.
    --_catching;

    co_await WaitForSeconds(speed);
    if (Net* n = net.Get()) {
        if (FishStack_Multi* stack = _boatStack.Get()) n->GetFishes(*stack, this);
        else VeltoLogger::Error("Gun has no boat stack to fill!", this);
        n->GetGameObject().SetActive(false);
        std::erase_if(_nets, [n](const Ref<Transform>& t) { return !t || t.Get() == &n->GetTransform(); });
        // Kept for the next throw once it has lingered as long as a net used to before it went.
        Tweens::DelayedCall(kNetLingerSeconds, [self = Ref<Gun>(this), net] {
            Net* spare = net.Get();
            if (!spare) return;
            // With the gun gone there is no list left to take the net, so it is destroyed.
            if (Gun* gun = self.Get()) gun->_spareNets.push_back(spare);
            else seaside::Destroy(&spare->GetGameObject());
        });
    } else {
        // The net was destroyed on the way, so its entry can only be found as an empty reference.
        std::erase_if(_nets, [](const Ref<Transform>& t) { return !t; });
    }
}

Routine Gun::OpenNetRoutine(Ref<Net> net) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Checked again because the net may have gone during the two waits.
    if (Net* n = net.Get()) n->Open();
}

SEASIDE_REGISTER(Gun) {
    t.Field("_stats", &Gun::_stats)
        .Field("_boatStack", &Gun::_boatStack)
        .Field("_net", &Gun::_net)
        .Field("_netPrefab", &Gun::_netPrefab)
        .Field("_netPoint", &Gun::_netPoint)
        .Method("FishDetected", &Gun::FishDetected)
        .Method("FishLeft", &Gun::FishLeft);
}

}  // namespace seaside
