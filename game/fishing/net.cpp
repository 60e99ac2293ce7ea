/*
 * Keeps the list of caught fish and a latch that decides whether more may swim in. Reuse switches
 * the volume off and clears the latch, Open switches the volume on, and Close switches it off and
 * sets the latch. FishCaught parents a fish under the net, and GetFishes empties the list into a
 * stack.
 */
#include "game/fishing/net.h"

#include "engine/core/registry.h"
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweening.h"
#include "engine/tween/tweens.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"

namespace seaside {

void Net::Awake() {
    if (!_volume) _volume = GetComponent<Collider>();
    // Closed on the way out: the net opens two frames after it lands.
    if (Collider* volume = _volume.Get()) volume->SetEnabled(false);
}

// Clearing _closed is what makes another throw possible, since Open does nothing while it is set.
void Net::Reuse() {
    _closed = false;
    _fishes.clear();
    if (Collider* volume = _volume.Get()) volume->SetEnabled(false);
}

void Net::Open() {
    if (_closed) return;
    if (Collider* volume = _volume.Get()) volume->SetEnabled(true);
}

void Net::Close() {
    _closed = true;
    if (Collider* volume = _volume.Get()) volume->SetEnabled(false);
}

bool Net::IsOpen() const {
    const Collider* volume = _volume.Get();
    return !_closed && volume && volume->Enabled();
}

void Net::FishCaught(GameObject* object) {
    Fish* fish = object ? object->GetComponent<Fish>() : nullptr;
    if (!fish) return;
    if (static_cast<int>(_fishes.size()) >= _capacity) return;
    Transform& fishTransform = fish->GetTransform();
    // A catch sets the parent below, so a second report of the same fish also ends here.
    if (fishTransform.Parent()) return;  // in a net or on a stack already

    if (ParticleSystem* particle = _particle.Get()) particle->Play();
    fish->FishCaught();
    _fishes.push_back(fish);
    fishTransform.SetParent(&GetTransform(), /*keepWorldPose=*/true);

    // Gathered toward the rim, on the side of the net where the fish hangs.
    Vector3 side = fishTransform.LocalPosition();
    // From local (3, -2, 4) the height is dropped, the length is 5 and the direction (0.6, 0,
    // 0.8); with _offset 0.3 the fish moves to (0.18, 0, 0.24).
    side.y = 0;
    const float length = glm::length(side);
    // Straight above or below the net the length is near zero, and dividing by it would give no
    // usable direction.
    const Vector3 direction = length > 1e-5f ? side / length : Vec3::Forward;
    Tweens::LocalMove(fishTransform, direction * _offset, _gatherSpeed);
}

void Net::GetFishes(FishStack_Multi& stack, Gun* gun) {
    for (const Ref<Fish>& held : _fishes) {
        Fish* fish = held.Get();
        if (!fish) continue;
        FishObject* obj = fish->GetFishObject();
        if (!obj || FishStacks::Contains(stack, obj)) continue;
        if (gun) gun->RemoveFish(fish);
        fish->SetGun(nullptr);
        Tweening::Kill(fish->GetTransform());  // the gathering move, if still running
        stack.ReceiveObject(obj);
    }
    // Skipped fish are forgotten here too, so a second call hands over nothing.
    _fishes.clear();
}

SEASIDE_REGISTER(Net) {
    t.Field("_particle", &Net::_particle)
        .Field("_speed", &Net::_speed)
        .Field("_delay", &Net::_delay)
        .Field("_offset", &Net::_offset)
        .Field("_gatherSpeed", &Net::_gatherSpeed)
        .Field("_volume", &Net::_volume)
        .Method("FishCaught", &Net::FishCaught);
}

}  // namespace seaside
