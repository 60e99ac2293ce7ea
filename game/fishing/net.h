#pragma once
// Net: one thrown net. It catches the gun's target when it lands and, while its trigger volume is
// enabled, every free fish that swims into it, up to Capacity; caught fish hang under the net,
// gathered toward its rim. GetFishes hands them to a stack. The gun drives its flight.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace seaside {

class Fish;
class FishStack_Multi;
class GameObject;
class Gun;

class Net : public Component {
    SEASIDE_TYPE(Net, Component)

public:
    float Speed() const { return _speed; }
    float Delay() const { return _delay; }
    int Capacity() const { return _capacity; }
    void SetCapacity(int capacity) { _capacity = capacity; }
    const std::vector<Ref<Fish>>& Fishes() const { return _fishes; }

    // Catches one fish (its scene object): refused when full, or when the fish hangs somewhere
    // already (a net, a stack). A fish that was still free counts as caught from now on.
    void FishCaught(GameObject* fish);
    // Hands every held fish, in catch order, to the stack (skipping objects already on it) and
    // drops each from the gun's list.
    void GetFishes(FishStack_Multi& stack, Gun* gun);

    Collider* Volume() const { return _volume.Get(); }
    // Opens the volume (fish that touch the net are caught), unless the net has been closed.
    void Open();
    // Closes the volume for good: the net is on its way back.
    void Close();
    bool IsOpen() const;

    // Ready for another throw (the gun keeps thrown nets): closed on the way out as a new one is,
    // holding nothing.
    void Reuse();

    void Awake() override;

    void SetTiming(float speed, float delay) {
        _speed = speed;
        _delay = delay;
    }

private:
    Ref<ParticleSystem> _particle;
    float _speed = 0.5f;
    float _delay = 1.0f;
    float _offset = 0.3f;
    float _gatherSpeed = 0.2f;
    Ref<Collider> _volume;
    std::vector<Ref<Fish>> _fishes;
    int _capacity = 1;
    bool _closed = false;
};

}  // namespace seaside
